#include "unlockAutoCollect.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "Command.h"
#include "DataManager.h"

namespace {
const char* const kLayout = "UI/unlockAutoCollect.lyt";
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
  eng::Node* root = eng::LayoutLoader::load(kLayout, visible);
  if (root == nullptr) {
    eng::log("unlockAutoCollect: the announcement layout is missing");
    return false;
  }
  addChild(root);
  AudioEngine::getInstance()->level_up();
  eng::Node* title = root->findChild("title");
  eng::Node* frame = root->findChild("kuang");
  if (title == nullptr || frame == nullptr) {
    eng::log("unlockAutoCollect: the announcement layout lacks \"title\" or \"kuang\"");
    return true;
  }
  const float w = visible.width, h = visible.height;
  // The title flies in, holds, leaves upwards; then the question pops in and its timeline loops.
  title->runAction(eng::Sequence::create(
      eng::MoveTo::create(0.3f, {w / 2, h / 2}), eng::DelayTime::create(1.5f), eng::MoveTo::create(0.15f, {w / 2, h}),
      eng::CallFunc::create([title, frame, root] {
        title->setVisible(false);
        frame->setVisible(true);
        frame->setScale(0.5f);
        frame->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, 1.1f), eng::ScaleTo::create(0.08f, 1.0f),
                                               eng::CallFunc::create([root] {
                                                 if (eng::Timeline* timeline = eng::LayoutLoader::loadTimeline(kLayout)) {
                                                   root->runAction(timeline);
                                                   timeline->gotoFrameAndPlay(0, true);
                                                 }
                                               }),
                                               nullptr));
      }),
      nullptr));
  if (auto* yes = dynamic_cast<eng::ui::Widget*>(frame->findChild("yes"))) {
    yes->addClickEventListener([this](eng::Ref*) {
      AudioEngine::getInstance()->button_ok();
      Command::getInstance()->setisautoFoundation(true);
      DataManager::getInstance()->setisAutoCollect(true);
      removeFromParentAndCleanup(true);
    });
  }
  if (auto* no = dynamic_cast<eng::ui::Widget*>(frame->findChild("no"))) {
    no->addClickEventListener([this](eng::Ref*) { close(); });
  }
  return true;
}

void unlockAutoCollect::close() {
  AudioEngine::getInstance()->button_close();
  removeFromParentAndCleanup(true);
}
