#include "Store.h"

#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"

#include "DialogHelpers.h"
#include "Command.h"

Store* Store::create() {
  auto* layer = new Store();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

Store::Store() {
  Command::getInstance()->saveData();
  Command::getInstance()->setStore(this);
}

Store::~Store() {
  Command::getInstance()->setStore(nullptr);
  Command::getInstance()->updateVideo();
}

bool Store::init() {
  if (!eng::Layer::init()) return false;
  eng::Node* root = eng::LayoutLoader::load("UI/store.lyt", eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) {
    eng::log("Store: the store layout is missing");
    return false;
  }
  addChild(root);
  // The backdrop "XX" and the panel's "close" both close the store.
  auto* backdrop = dynamic_cast<eng::ui::Widget*>(root->findChild("XX"));
  eng::Node* panel = root->findChild("store");
  auto* closeButton = panel != nullptr ? dynamic_cast<eng::ui::Widget*>(panel->findChild("close")) : nullptr;
  for (eng::ui::Widget* closer : {backdrop, closeButton}) {
    if (closer == nullptr) continue;
    closer->setTouchEnabled(true);
    closer->addClickEventListener([this](eng::Ref*) { close(); });
  }
  return true;
}

void Store::close() { dialogs::closeDialog(this); }
