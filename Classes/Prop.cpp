/*
 * Turns a layout node into a button that spends free uses first and then offers a purchase. A
 * finished touch goes through click to the event method for the prop's type, which acts through
 * Command or Back once useFree has paid for it and otherwise opens the dialog. The count, badge
 * and plus mark change together in showCount. Without a layout node the sprite itself takes the
 * touches.
 */
#include "Prop.h"

#include <cstdio>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "Back.h"
#include "Command.h"
#include "Solitaire.h"
#include "numManager.h"
#include "prop_purchase.h"
#include "GameConstants.h"

// A failed init deletes the half-made prop and returns null. A good one is autoreleased, so it
// must be added to a parent or retained to live on.
Prop* Prop::create(eng::Node* node, prop_purchase_type type) {
  auto* prop = new Prop();
  if (prop->init(node, type)) {
    prop->autorelease();
    return prop;
  }
  delete prop;
  return nullptr;
}

Prop::~Prop() {
  if (node_ != nullptr) node_->release();
}

bool Prop::init(eng::Node* node, prop_purchase_type type) {
  if (!eng::Sprite::init()) return false;
  // The enum's fourth value, prop_moreflip, is refused here: canAct answers for it, but no table
  // button has that type.
  if (type < prop_shuffle || type > prop_undo) {
    eng::log("Prop: no table prop of type %d", static_cast<int>(type));
    return false;
  }
  type_ = type;
  freeNum_ = type == prop_undo ? kFreeUndos : 0;
  node_ = node;
  if (node_ != nullptr) {
    node_->retain();  // the layout may drop the node before the table lets the prop go
    setContentSize(node_->getContentSize());
    setPosition(node_->getPosition());
    hong_ = node_->findChild("hong");
    add_ = node_->findChild("add");
    if (hong_ != nullptr) numText_ = hong_->findChild("prop_num");
    if (hong_ == nullptr || add_ == nullptr || numText_ == nullptr)
      eng::log("Prop: layout node \"%s\" lacks \"hong\", \"add\" or \"hong/prop_num\"", node_->getName().c_str());
  }
  showCount();
  listener_ = eng::TouchListener::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
  listener_->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
  addTouchListener(listener_);
  return true;
}

void Prop::showCount() {
  const bool left = freeNum_ > 0;
  if (hong_ != nullptr) hong_->setVisible(left);
  if (add_ != nullptr) add_->setVisible(!left);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", freeNum_);
  numManager::setNodeText(numText_, buf);
}

bool Prop::onTouchBegan(eng::Touch* touch, eng::Event*) {
  eng::Node* target = node_ != nullptr ? node_ : this;
  const eng::Vec2 local = target->convertToNodeSpace(touch->getLocation());
  // The prop's picture with its count badge or plus mark.
  const eng::Rect area = eng::ui::pressArea(target);
  // A bounce still running means the last touch has not settled yet.
  if (!area.containsPoint(local) || target->getNumberOfRunningActions() > 0) return false;
  // Returning true claims the touch, so onTouchEnded follows and brings the picture back from 1.2.
  target->runAction(eng::ScaleTo::create(timing::kPressStep, 1.2f));
  return true;
}

void Prop::onTouchEnded(eng::Touch*, eng::Event*) {
  eng::Node* target = node_ != nullptr ? node_ : this;
  // While this bounce runs, onTouchBegan refuses new touches, so a quick double tap clicks once.
  // The click below does not wait for the bounce.
  target->runAction(eng::Sequence::create(eng::ScaleTo::create(timing::kPressStep, 1.0f),
                                          eng::ScaleTo::create(timing::kPressStep, 1.1f),
                                          eng::ScaleTo::create(timing::kPressStep, 1.0f), nullptr));
  click();
}

void Prop::click() {
  switch (type_) {
    case prop_shuffle:
      shuffleEvent();
      break;
    case prop_freecard:
      freeEvent();
      break;
    case prop_undo:
      UndoEvent();
      break;
    default:
      break;
  }
}

void Prop::setFreeNum(int32_t n) {
  freeNum_ = n;
  showCount();
}

// The use is taken before the caller acts: with 1 left it returns true, the count drops to 0 and
// the plus mark replaces the badge.
bool Prop::useFree() {
  if (freeNum_ <= 0) return false;
  --freeNum_;
  showCount();
  return true;
}

void Prop::openPurchase() {
  AudioEngine::getInstance()->button_ok();
  eng::Node* parent = getParent();
  // The dialog becomes a sibling of the prop, so a prop that has no parent has nowhere to open it.
  if (parent == nullptr) {
    eng::log("Prop: prop %d is not on a table, no purchase dialog", static_cast<int>(type_));
    return;
  }
  if (prop_purchase* dialog = prop_purchase::create(type_)) parent->addChild(dialog, kPurchaseZ);
}

bool Prop::canAct(prop_purchase_type type) {
  switch (type) {
    case prop_shuffle:
      return Command::getInstance()->canShuffle();
    case prop_freecard:
      return Command::getInstance()->canFreeCard();
    case prop_undo:
      return Back::getInstance()->getBackVecSize() > 0;
    case prop_moreflip:
      return Command::getInstance()->canRedeal();
  }
  return false;
}

void Prop::refuse(eng::Node* node) {
  // The sound plays even without a node; only the shake needs one.
  AudioEngine::getInstance()->nomove();
  if (node == nullptr) return;
  node->runAction(Solitaire::shakeAction());
}

void Prop::UndoEvent() {
  if (useFree()) {
    Back::getInstance()->back();
    AudioEngine::getInstance()->button_prop();
    return;
  }
  if (Back::getInstance()->getBackVecSize() == 0) return;  // nothing to take back: nothing to sell
  openPurchase();
}

void Prop::freeEvent() {
  // Tested before useFree, so a refused touch costs no free use and opens no dialog.
  if (!canAct(prop_freecard)) {
    refuse(node_);
    return;
  }
  if (useFree()) {
    Command::getInstance()->free_card();
    AudioEngine::getInstance()->button_prop();
    return;
  }
  openPurchase();
}

void Prop::shuffleEvent() {
  if (!canAct(prop_shuffle)) {
    refuse(node_);
    return;
  }
  if (useFree()) {
    Command::getInstance()->shuffle();
    AudioEngine::getInstance()->button_prop();
    return;
  }
  openPurchase();
}

// Only the listener is switched: the picture, the count and the free uses stay as they are.
void Prop::setEnable(bool enabled) { listener_->setEnabled(enabled); }

bool Prop::isEnable() const { return listener_->isEnabled(); }
