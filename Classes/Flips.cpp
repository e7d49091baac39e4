#include "Flips.h"

#include <string>

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include "Command.h"
#include "Prop.h"
#include "prop_purchase.h"

namespace {
const char* const kNoticeName = "notice";
}

Flips* Flips::create(FlipMode mode) {
  auto* flips = new Flips();
  if (flips->init(mode)) {
    flips->autorelease();
    return flips;
  }
  delete flips;
  return nullptr;
}

bool Flips::init(FlipMode mode) {
  if (!eng::Node::init()) return false;
  mode_ = mode;
  flipnum_ = mode == DrawOne ? 0 : 2;
  setContentSize({80, 114});
  image_ = eng::Sprite::createWithSpriteFrameName("8-flips.png");
  if (image_ == nullptr) image_ = eng::Sprite::create();
  addChild(image_);
  number_ = eng::Label::createWithCharMap("2", "RES/number_1.png", 12, 19, '0');
  if (number_ != nullptr) {
    number_->setPosition(-30, 37);
    addChild(number_);
  }
  setTexture();
  listener_ = eng::TouchListener::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
  addTouchListener(listener_);
  return true;
}

int Flips::getFlipnum() { return flipnum_; }
void Flips::setFlipnum(int n) { flipnum_ = n; }

void Flips::setTexture() {
  if (flipnum_ == 0) {
    image_->setSpriteFrame("8-out_of_flips.png");
    if (number_ != nullptr) number_->setVisible(false);
  } else if (flipnum_ >= 1 && flipnum_ <= 9) {
    image_->setSpriteFrame("8-flips.png");
    if (number_ != nullptr) {
      number_->setString(std::to_string(flipnum_));
      number_->setVisible(true);
    }
  }
}

void Flips::addFlips() {
  if (flipnum_ > 8) return;
  ++flipnum_;
  setTexture();
}

void Flips::reDeal() {
  Command::getInstance()->reDeal();
  --flipnum_;
  setTexture();
  hide();
}

void Flips::show() { listener_->setEnabled(true); }
void Flips::hide() { listener_->setEnabled(false); }
bool Flips::isShown() const { return listener_->isEnabled(); }

void Flips::startNotice() {
  if (getChildByName(kNoticeName) != nullptr) return;
  eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName("8-xuanzhongkuang.png");
  if (mark == nullptr) mark = eng::Sprite::create();
  addChild(mark, 10, kNoticeName);
}

void Flips::stopNotice() {
  if (eng::Node* mark = getChildByName(kNoticeName)) removeChild(mark, true);
}

bool Flips::onTouchBegan(eng::Touch* touch, eng::Event*) {
  eng::Vec2 local = convertToNodeSpace(touch->getLocation());
  if (local.x < -40 || local.x > 40 || local.y < -77 || local.y > 37) return false;
  if (flipnum_ >= 1) {
    reDeal();
  } else if (getParent() != nullptr) {
    // No pass left: offer one for diamonds.
    if (prop_purchase* offer = prop_purchase::create(prop_moreflip)) getParent()->addChild(offer, 905);
  }
  return true;
}
