#include "exit_notice.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"

exit_notice* exit_notice::create() {
  auto* dialog = new exit_notice();
  if (dialog->init()) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool exit_notice::init() {
  if (!eng::Layer::init()) return false;
  eng::Node* root = eng::LayoutLoader::load("UI/exit_notice.lyt", eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) {
    eng::log("exit_notice: the notice layout is missing");
    return false;
  }
  addChild(root);
  eng::Node* panel = root->findChild("exit");
  if (panel == nullptr) {
    eng::log("exit_notice: the notice layout has no panel \"exit\"");
    return true;
  }
  panel->setScale(0.5f);
  panel->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, 1.1f), eng::ScaleTo::create(0.08f, 1.0f), nullptr));
  if (auto* ok = dynamic_cast<eng::ui::Widget*>(panel->findChild("ok"))) {
    ok->addClickEventListener([this](eng::Ref*) { close(); });
  }
  return true;
}

void exit_notice::close() {
  AudioEngine::getInstance()->button_close();
  removeFromParentAndCleanup(true);
}
