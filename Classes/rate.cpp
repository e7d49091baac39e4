/*
 * Builds the question and the thanks from one layout and moves from one to the other by switching
 * visibility. The tap on "ok" sets the flag that shuts off both question buttons, stores the
 * answer, opens the store and leaves a delayed action that calls rateover. "collect" pays out only
 * while the thanks is visible, and only once.
 */
#include "rate.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "DataManager.h"
#include "DialogHelpers.h"
#include "InfoHelper.h"
#include "PopIn.h"
#include "SDKManager.h"
#include "StoreLinks.h"
#include "numManager.h"

namespace {
constexpr const char* kWho = "rate";

// Does nothing when the root is null, the name is not found or the node is no widget.
void setTouchable(eng::Node* root, const char* name, bool on) {
  if (auto* widget = dynamic_cast<eng::ui::Widget*>(root != nullptr ? root->findChild(name) : nullptr))
    widget->setTouchEnabled(on);
}
}  // namespace

rate* rate::create() {
  auto* dialog = new rate();
  if (dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool rate::init() {
  if (!eng::Layer::init()) return false;
  setName("rate");
  eng::Node* root = dialogs::loadInto(this, "UI/rate.lyt", kWho);
  if (root == nullptr) return false;
  rate_ = dialogs::child(root, "rate", kWho);
  rateOver_ = dialogs::child(root, "rate_over", kWho);
  if (rate_ == nullptr || rateOver_ == nullptr) return false;
  rateOver_->setVisible(false);
  InfoHelper::getInstance()->Rate(RateType::popup);
  popIn(rate_);

  dialogs::onClick(rate_, "later", kWho, [this] {
    if (rated_) return;
    dialogs::closeDialog(this);
  });
  dialogs::onClick(rate_, "ok", kWho, [this] {
    if (rated_) return;
    // Set before anything else, so a second tap on "ok" or a late "later" returns at its own check
    // even if its button could not be switched off.
    rated_ = true;
    AudioEngine::getInstance()->button_ok();
    // The question stays up, its buttons still, until the player is back from the store.
    setTouchable(rate_, "later", false);
    setTouchable(rate_, "ok", false);
    DataManager::getInstance()->setRated(true);
    SDKManager::getInstance()->gotoURL(StoreLinks::ownStorePage());
    rate_->runAction(eng::Sequence::create(eng::DelayTime::create(kThanksDelaySeconds), eng::CallFunc::create([this] {
                                             rateover();
                                             InfoHelper::getInstance()->Rate(RateType::rate);
                                           }),
                                           nullptr));
  });
  dialogs::onClick(rateOver_, "collect", kWho, [this] {
    if (collected_ || !rateOver_->isVisible()) return;
    collected_ = true;
    AudioEngine::getInstance()->button_ok();
    retain();  // the reward is paid after the dialog has left the scene
    dialogs::dismiss(this);
    numManager::getInstance()->addDiamon(kRewardDiamonds, false);
    // Gives back the hold taken above. The dialog may be destroyed here, so no member may be
    // touched afterwards.
    release();
  });
  return true;
}

void rate::rateover() {
  if (rate_ == nullptr || rateOver_ == nullptr) return;
  rate_->setVisible(false);
  rateOver_->setVisible(true);
  popIn(rateOver_);
}
