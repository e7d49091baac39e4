/*
 * Shows a short tutorial over the table, one text bubble and one bobbing arrow per step.
 * showStep() is the one place that changes the step: it fills the bubble and moves the arrow to
 * the spot target() finds. The buttons and the player's own actions, reported through
 * onPlayerAction(), both lead there, and after the last step to dismiss(). That stores the done
 * flag, which createIfNeeded() checks before building anything.
 */
#include "guide.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"

#include "AudioEngine.h"
#include "Command.h"
#include "DataManager.h"
#include "DialogHelpers.h"
#include "Foundation.h"
#include "GameScene.h"
#include "PopIn.h"
#include "Solitaire.h"
#include "Table.h"
#include "Waste.h"
#include "numManager.h"

namespace {
constexpr const char* kWho = "guide";
constexpr float kBob = 14;
constexpr float kBobSeconds = 0.4f;
constexpr float kPointerGap = 50;  // between the arrow's tip area and the card's edge

struct Step {
  const char* title;
  const char* text;
};
// Indexed by step; the cases in target() must follow the same order.
constexpr Step kStepTexts[guide::kSteps] = {
    {"Draw", "Tap the stock to draw cards. When it is empty, tap it again to turn the drawn cards back over."},
    {"Move",
     "Drag or tap a card to put it on a card one rank higher of the other colour. Only a king fills an "
     "empty column."},
    {"Bring them home", "Build each suit here from ace to king. Bring all 52 cards home to win!"},
};
}  // namespace

guide* guide::createIfNeeded() {
  if (DataManager::getInstance()->getGuideDone()) return nullptr;
  auto* layer = new guide();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  // A failed build leaves the done flag unset, so a later call tries again.
  delete layer;
  return nullptr;
}

bool guide::init() {
  if (!eng::Layer::init()) return false;
  setName("guide");
  eng::Node* root = dialogs::loadInto(this, "UI/guide.lyt", kWho);
  if (root == nullptr) return false;
  eng::Node* bubble = dialogs::child(root, "bubble", kWho);
  if (bubble == nullptr) return false;
  title_ = bubble->findChild("guide_title");
  text_ = bubble->findChild("guide_text");
  counter_ = bubble->findChild("guide_step");
  nextButton_ = bubble->findChild("guide_next");
  dialogs::onClick(bubble, "guide_next", kWho, [this] { next(); });
  dialogs::onClick(bubble, "guide_skip", kWho, [this] {
    AudioEngine::getInstance()->button_close();
    dismiss();
  });
  // Without its picture the guide still works, only with no arrow.
  pointer_ = eng::Sprite::createWithSpriteFrameName("ui/pointer.png");
  if (pointer_ != nullptr) addChild(pointer_, 1);
  // Needs the nodes and the pointer set above.
  showStep(0);
  return true;
}

eng::Vec2 guide::target(int step, bool& fromBelow) const {
  Command* c = Command::getInstance();
  // Piles and cards lie in the table's own space, scaled to fit the screen; the pointer points on the screen.
  GameScene* scene = c->getGameScene();
  eng::Node* table = scene != nullptr ? scene->getCardTable() : nullptr;
  auto onScreen = [table](eng::Vec2 p) { return table != nullptr ? table->convertToWorldSpace(p) : p; };
  fromBelow = true;
  switch (step) {
    case 0:
      if (Waste* stock = c->getWaste()) return onScreen(stock->getZone());
      // A missing pile, an empty table or an incomplete set of foundations falls through to the
      // middle of the layer.
      break;
    case 1: {
      // The top card of the first column that has one: the card a first move most often starts from.
      for (Table* column : c->tables()) {
        if (column != nullptr && column->top() != nullptr) return onScreen(column->top()->getOripos());
      }
      break;
    }
    default: {
      std::vector<Foundation*> homes = c->foundations();
      if (homes.size() == 4 && homes[1] != nullptr && homes[2] != nullptr) {
        // The last step points midway between the second and third foundations: at x 300 and 400
        // the arrow aims at 350.
        const eng::Vec2 a = homes[1]->getZone(), b = homes[2]->getZone();
        return onScreen({(a.x + b.x) / 2, a.y});
      }
      break;
    }
  }
  return {getContentSize().width / 2, getContentSize().height / 2};
}

void guide::showStep(int step) {
  step_ = step;
  // The index is not checked, so `step` must lie in 0 to kSteps - 1; the callers test step_ + 1 <
  // kSteps first.
  const Step& s = kStepTexts[step];
  if (title_ != nullptr) numManager::setNodeText(title_, s.title);
  if (text_ != nullptr) numManager::setNodeText(text_, s.text);
  if (counter_ != nullptr) numManager::setNodeText(counter_, std::to_string(step + 1) + " / " + std::to_string(kSteps));
  if (auto* button = dynamic_cast<eng::ui::Button*>(nextButton_)) {
    button->setTitleText(step + 1 == kSteps ? "Got it" : "Next");
  }
  if (pointer_ == nullptr) return;
  bool fromBelow = true;
  const eng::Vec2 at = target(step, fromBelow);
  // The old bob repeats forever and would go on moving the pointer along with the new one.
  pointer_->stopAllActions();
  // The arrow stands under the place and points up at it, bobbing.
  pointer_->setRotation(fromBelow ? 180 : 0);
  // Half a card below the target's centre is the card's edge; the gap keeps the arrow clear of it.
  pointer_->setPosition({at.x, at.y - Solitaire::kHeight / 2 - kPointerGap});
  // Equal moves up and down bring the arrow back to its place every 0.8 seconds.
  pointer_->runAction(eng::RepeatForever::create(eng::Sequence::create(
      eng::MoveBy::create(kBobSeconds, {0, kBob}), eng::MoveBy::create(kBobSeconds, {0, -kBob}), nullptr)));
}

void guide::onPlayerAction(bool draw) {
  if (dismissed_) return;
  // Traced: a move at step 0 changes nothing, a draw shows step 1, the next action shows step 2
  // and the one after that ends the guide.
  if (step_ == 0 && !draw) return;  // the first step asks for a draw; a move waits for the second
  if (step_ + 1 < kSteps) {
    showStep(step_ + 1);
  } else {
    dismiss();
  }
}

void guide::next() {
  AudioEngine::getInstance()->button_ok();
  if (step_ + 1 < kSteps) {
    showStep(step_ + 1);
  } else {
    dismiss();
  }
}

void guide::dismiss() {
  if (dismissed_) return;
  dismissed_ = true;
  DataManager::getInstance()->setGuideDone(true);
  // Stays the last statement, since the layer may not outlive its removal.
  removeFromParentAndCleanup(true);
}
