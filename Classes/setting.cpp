#include "setting.h"

#include <functional>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "Command.h"
#include "DataManager.h"

setting* setting::create(bool withAutoCollect) {
  auto* dialog = new setting();
  if (dialog->init(withAutoCollect)) {
    dialog->autorelease();
    return dialog;
  }
  delete dialog;
  return nullptr;
}

bool setting::init(bool withAutoCollect) {
  if (!eng::Layer::init()) return false;
  eng::Node* root = eng::LayoutLoader::load(withAutoCollect ? "UI/set_1.lyt" : "UI/set_2.lyt",
                                            eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) {
    eng::log("setting: the settings layout is missing");
    return false;
  }
  addChild(root);
  if (auto* backdrop = dynamic_cast<eng::ui::Widget*>(root->findChild("XX"))) {
    backdrop->addClickEventListener([this](eng::Ref*) { close(); });
  }
  panel_ = root->findChild("setting");
  if (panel_ == nullptr) {
    eng::log("setting: the settings layout has no panel \"setting\"");
    return true;
  }
  if (auto* closeButton = dynamic_cast<eng::ui::Widget*>(panel_->findChild("close"))) {
    closeButton->addClickEventListener([this](eng::Ref*) { close(); });
  }
  panel_->setScale(0.5f);
  panel_->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, 1.1f), eng::ScaleTo::create(0.08f, 1.0f), nullptr));
  initUI(withAutoCollect);
  return true;
}

void setting::initUI(bool withAutoCollect) {
  // A row is a node with the button "btn" and the tick "sel", whose visibility is the switch.
  auto row = [this](const char* name, bool forceShown, bool shown, std::function<void(bool)> apply) {
    eng::Node* node = panel_->findChild(name);
    eng::Node* sel = node != nullptr ? node->findChild("sel") : nullptr;
    auto* btn = node != nullptr ? dynamic_cast<eng::ui::Widget*>(node->findChild("btn")) : nullptr;
    if (sel == nullptr || btn == nullptr) {
      eng::log("setting: the option row \"%s\" is missing", name);
      return;
    }
    if (forceShown) sel->setVisible(shown);
    btn->addClickEventListener([sel, apply](eng::Ref*) {
      const bool on = !sel->isVisible();
      sel->setVisible(on);
      apply(on);
    });
  };
  AudioEngine* sound = AudioEngine::getInstance();
  DataManager* store = DataManager::getInstance();
  // Sound, music and notifications are only ever hidden at opening; the layout shows them.
  row("sound", !sound->getEffectEnable(), false, [sound](bool on) { sound->setEffectEnable(on); });
  row("music", !sound->getMusicEnable(), false, [sound](bool on) { sound->setMusicEnable(on); });
  row("lefthand", store->getisLeft(), true, [](bool) { Command::getInstance()->changHandMode(); });
  row("messagepush", !store->getMessagePush(), false, [store](bool on) { store->setMessagePush(on); });
  if (withAutoCollect) {
    row("autocollect", store->getisAutoCollect(), true, [store](bool on) {
      store->setisAutoCollect(on);
      Command::getInstance()->setisautoFoundation(on);
    });
  }
}

void setting::close() {
  AudioEngine::getInstance()->button_close();
  removeFromParentAndCleanup(true);
}
