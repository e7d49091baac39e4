#include "Prop.h"

#include "engine/Log.h"

#include "Back.h"
#include "Command.h"

Prop* Prop::create(eng::Node* node, prop_purchase_type type) {
  auto* prop = new Prop();
  if (prop->init(node, type)) {
    prop->autorelease();
    return prop;
  }
  delete prop;
  return nullptr;
}

bool Prop::init(eng::Node* node, prop_purchase_type type) {
  if (!eng::Sprite::init()) return false;
  node_ = node;
  type_ = type;
  if (node_ != nullptr) {
    setContentSize(node_->getContentSize());
    setPosition(node_->getPosition());
  }
  listener_ = eng::TouchListener::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
  listener_->onTouchEnded = [this](eng::Touch*, eng::Event*) { click(); };
  addTouchListener(listener_);
  return true;
}

void Prop::click() {
  switch (type_) {
    case prop_undo:
      Back::getInstance()->back();
      break;
    case prop_shuffle:
      Command::getInstance()->shuffle();
      break;
    default:
      eng::log("Prop: prop %d has no action yet", static_cast<int>(type_));
      break;
  }
}

void Prop::setEnable(bool enabled) { listener_->setEnabled(enabled); }

bool Prop::isEnable() const { return listener_->isEnabled(); }

bool Prop::onTouchBegan(eng::Touch* touch, eng::Event*) {
  eng::Node* target = node_ != nullptr ? node_ : this;
  eng::Vec2 local = target->convertToNodeSpace(touch->getLocation());
  eng::Size size = target->getContentSize();
  return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}
