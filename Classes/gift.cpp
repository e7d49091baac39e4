#include "gift.h"

#include "engine/Log.h"

#include "Command.h"

gift* gift::create(eng::Node* node) {
  auto* widget = new gift();
  if (widget->init(node)) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

bool gift::init(eng::Node* node) {
  if (node == nullptr) {
    eng::log("gift: the home layout has no \"gift\" node");
    return false;
  }
  if (!eng::Node::init()) return false;
  node_ = node;
  node_->retain();
  node_->setVisible(true);
  Command::getInstance()->setGift(this);
  return true;
}

gift::~gift() {
  Command::getInstance()->setGift(nullptr);
  if (node_ != nullptr) node_->release();
}
