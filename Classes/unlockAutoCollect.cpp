/*
 * Chains two animations and then waits for an answer: when the title's run ends, its callback
 * reveals the question, and once that has settled, a second callback starts the glow. "yes"
 * switches collection on and dismisses the dialog; "no" closes it and changes neither setting.
 */
#include "unlockAutoCollect.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Timeline.h"

#include "AudioEngine.h"
#include "Command.h"
#include "DataManager.h"
#include "DialogHelpers.h"
#include "GameConstants.h"

namespace {
const char* const kLayout = "UI/unlockAutoCollect.lyt";
// The question pops in like every dialog panel, and its glow starts once it has settled.
constexpr float kPopFrom = 0.5f;
// The scale runs from 0.5 up to 1.1 and back to 1.0.
constexpr float kPopOvershoot = 1.1f;
}  // namespace

unlockAutoCollect* unlockAutoCollect::create() {
  auto* dialog = new unlockAutoCollect();
  if (dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool unlockAutoCollect::init() {
  if (!eng::Layer::init()) return false;
  const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
  eng::Node* root = dialogs::loadInto(this, kLayout, "unlockAutoCollect");
  if (root == nullptr) return false;
  AudioEngine::getInstance()->level_up();
  eng::Node* title = dialogs::child(root, "title", "unlockAutoCollect");
  eng::Node* frame = dialogs::child(root, "kuang", "unlockAutoCollect");
  // Without the question the announcement could never be closed.
  if (frame == nullptr) return false;
  dialogs::onClick(frame, "yes", "unlockAutoCollect", [this] {
    AudioEngine::getInstance()->button_ok();
    // Sets the same pair as the "autocollect" switch in the settings dialog, so the two places
    // agree.
    Command::getInstance()->setisautoFoundation(true);
    DataManager::getInstance()->setisAutoCollect(true);
    dialogs::dismiss(this);
  });
  dialogs::onClick(frame, "no", "unlockAutoCollect", [this] { close(); });

  // Captures both pointers by value, because the title's callback runs this after init has
  // returned.
  auto reveal = [frame, root] {
    frame->setVisible(true);
    frame->setScale(kPopFrom);
    frame->runAction(eng::Sequence::create(eng::ScaleTo::create(timing::kPopUp, kPopOvershoot),
                                           eng::ScaleTo::create(timing::kPopSettle, 1.0f),
                                           eng::CallFunc::create([root] {
                                             if (eng::Timeline* glow = eng::LayoutLoader::loadTimeline(kLayout)) {
                                               root->runAction(glow);
                                               glow->gotoFrameAndPlay(0, true);
                                             }
                                           }),
                                           nullptr));
  };
  // A layout without the title goes straight to the question.
  if (title == nullptr) {
    reveal();
    return true;
  }
  const float w = visible.width, h = visible.height;
  // The title goes from its place in the layout to the centre, then up to the top edge, 0.3 + 1.5
  // + 0.15 = 1.95 s in all before the question. On a 1080 by 1920 view the stops are (540, 960)
  // and (540, 1920).
  title->runAction(eng::Sequence::create(
      eng::MoveTo::create(kTitleInSeconds, {w / 2, h / 2}), eng::DelayTime::create(kTitleHoldSeconds),
      eng::MoveTo::create(kTitleOutSeconds, {w / 2, h}), eng::CallFunc::create([title, reveal] {
        title->setVisible(false);
        reveal();
      }),
      nullptr));
  return true;
}

void unlockAutoCollect::close() { dialogs::closeDialog(this); }
