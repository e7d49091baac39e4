/*
 * Keeps the number of passes left through the stock and acts on taps at the stock's place. A tap
 * with a pass left goes to reDeal, which has Command turn the cards back and then counts the pass
 * off; with none left it opens the purchase offer. The picture follows the count only when
 * setTexture runs, so code that calls setFlipnum must call that too.
 */
#include "Flips.h"

#include <string>

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include "Command.h"
#include "GameScene.h"
#include "Prop.h"
#include "prop_purchase.h"

namespace {
const char* const kNoticeName = "notice";
const char* const kNoticeFrame = "8-xuanzhongkuang.png";
const char* const kPassesLeftFrame = "8-flips.png";
const char* const kNoPassFrame = "8-out_of_flips.png";
constexpr int kNoticeZ = 10;
// The counter stops here; setTexture shows a number for 1 to 9 only.
constexpr int kMaxFlips = 9;
// The tap area, in the widget's own space: the stock's place, reaching below the card.
constexpr float kTapLeft = -40, kTapBottom = -77, kTapWidth = 80, kTapHeight = 114;
}  // namespace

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
  // Drawing one card starts without a redeal, any other mode with two.
  flipnum_ = mode == DrawOne ? 0 : 2;
  setContentSize({80, 114});
  image_ = eng::Sprite::createWithSpriteFrameName(kPassesLeftFrame);
  if (image_ == nullptr) image_ = eng::Sprite::create();  // the counter still counts without its picture
  addChild(image_, 0, "image");
  number_ = eng::Label::createWithCharMap("2", "RES/number_1.png", 12, 19, '0');
  if (number_ != nullptr) {
    number_->setPosition(-30, 37);
    addChild(number_, 0, "number");
  } else {
    eng::log("Flips: digit atlas missing; the passes left are not shown");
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

// A count outside 0 to 9 leaves the picture and number as they were. image_ needs no check, since
// init puts an empty sprite in its place when the picture is missing; the number may be null.
void Flips::setTexture() {
  if (flipnum_ == 0) {
    image_->setSpriteFrame(kNoPassFrame);
    if (number_ != nullptr) number_->setVisible(false);
  } else if (flipnum_ >= 1 && flipnum_ <= kMaxFlips) {
    image_->setSpriteFrame(kPassesLeftFrame);
    if (number_ != nullptr) {
      number_->setString(std::to_string(flipnum_));
      number_->setVisible(true);
    }
  }
}

// At nine passes a further one is dropped without notice.
void Flips::addFlips() {
  if (flipnum_ >= kMaxFlips) return;
  ++flipnum_;
  setTexture();
}

// Needs at least one pass, which onTouchBegan checks before calling. Hiding at the end stops
// further taps from redealing until show is called again.
void Flips::reDeal() {
  Command::getInstance()->reDeal();
  --flipnum_;
  setTexture();
  hide();
}

// Showing and hiding switch only the taps on and off; the picture stays visible either way.
void Flips::show() { listener_->setEnabled(true); }
void Flips::hide() { listener_->setEnabled(false); }
bool Flips::isShown() const { return listener_->isEnabled(); }

void Flips::startNotice() {
  // The mark is found by its name, so a second call adds no second frame and stopNotice can remove
  // it without a stored pointer.
  if (getChildByName(kNoticeName) != nullptr) return;
  eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(kNoticeFrame);
  if (mark == nullptr) mark = eng::Sprite::create();
  addChild(mark, kNoticeZ, kNoticeName);
}

void Flips::stopNotice() {
  if (eng::Node* mark = getChildByName(kNoticeName)) removeChild(mark, true);
}

bool Flips::onTouchBegan(eng::Touch* touch, eng::Event*) {
  eng::Vec2 local = convertToNodeSpace(touch->getLocation());
  // The area spans x from -40 to 40 and y from -77 to 37 around the widget's origin. A touch
  // outside it is not claimed.
  if (local.x < kTapLeft || local.x > kTapLeft + kTapWidth || local.y < kTapBottom ||
      local.y > kTapBottom + kTapHeight) {
    return false;
  }
  if (flipnum_ >= 1) {
    reDeal();
  } else {
    offerExtraPass();
  }
  return true;
}

void Flips::offerExtraPass() {
  // Over the table's buttons, as every prop's offer: the counter itself lies in the scaled card table, under the
  // table's own buttons, which would draw over the offer and take the taps meant for it.
  eng::Node* parent = Command::getInstance()->getGameScene();
  if (parent == nullptr) parent = getParent();
  if (parent == nullptr) {
    eng::log("Flips: not on a table; no extra pass can be offered");
    return;
  }
  // One offer at a time, however fast the taps come.
  if (auto* open = dynamic_cast<prop_purchase*>(parent->getChildByName("prop_purchase"))) {
    // An open offer for another prop does not block this one.
    if (open->getType() == prop_moreflip) return;
  }
  if (prop_purchase* dialog = prop_purchase::create(prop_moreflip)) parent->addChild(dialog, Prop::kPurchaseZ);
}
