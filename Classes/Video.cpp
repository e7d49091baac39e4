#include "Video.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "Command.h"
#include "InfoHelper.h"
#include "Store.h"

namespace {
constexpr int kStoreZ = 20;
}  // namespace

Video* Video::create(eng::Node* node) {
  auto* widget = new Video();
  if (widget->init(node)) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

bool Video::init(eng::Node* node) {
  if (node == nullptr) {
    eng::log("Video: the home layout has no \"video\" node");
    return false;
  }
  if (!eng::Node::init()) return false;
  node_ = node;
  node_->retain();
  node_->setVisible(true);
  if (auto* entry = dynamic_cast<eng::ui::Widget*>(node_)) {
    entry->setTouchEnabled(true);
    entry->addClickEventListener([](eng::Ref*) {
      AudioEngine::getInstance()->button_ok();
      InfoHelper::getInstance()->ShopEnter(ShopEnterType::diamon);
      eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
      if (scene == nullptr) return;
      if (Store* store = Store::create()) scene->addChild(store, kStoreZ);
    });
  }
  Command::getInstance()->setVideo(this);
  return true;
}

Video::~Video() {
  Command::getInstance()->setVideo(nullptr);
  if (node_ != nullptr) node_->release();
}
