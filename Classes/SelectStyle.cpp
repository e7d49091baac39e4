/*
 * Lays card style pictures out as a fan around a fractional index and turns a drag into a change
 * of that index. Position, scale and drawing order all follow from an item's distance to the
 * index, so moving the index moves the whole fan. A release clamps the index to a whole item,
 * animates the fan there and schedules a callback that marks the item and passes its number to
 * Command. Pictures go in first and initIndex comes after them, because adding a picture sets the
 * index back to 0.
 */
#include "SelectStyle.h"

#include <cmath>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"

#include "Command.h"

namespace {
const char* const kMarkName = "chosen";
const char* const kMarkFrame = "8-xuanzhongkuang.png";
// Shared by the scheduled end of the snap and the unschedule in onTouchBegan; with different keys
// a new drag could not hold back the pending choice.
const char* const kSnapKey = "SelectStyle.snap";
// Finger travel that turns the carousel by one item, as a share of its width.
constexpr float kItemTravel = 0.125f;
}  // namespace

SelectStyle* SelectStyle::create(bool isBack) {
  auto* carousel = new SelectStyle();
  if (carousel->init(isBack)) {
    carousel->autorelease();
    return carousel;
  }
  // init failed before autorelease, so the object still belongs to this function and is deleted
  // directly.
  delete carousel;
  return nullptr;
}

bool SelectStyle::init(bool isBack) {
  if (!eng::Layer::init()) return false;
  isBack_ = isBack;
  index_ = 0;
  lastIndex_ = 0;
  currentItem_ = nullptr;
  setContentSize({kWidth, kHeight});
  setAnchorPoint({0.5f, 0.5f});
  eng::TouchListener* listener = eng::TouchListener::create();
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
  // A cancelled drag still settles on a whole item.
  listener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
  addTouchListener(listener);
  return true;
}

float SelectStyle::placement(float d, float spread) {
  // The product in single precision, the division in double: the fan's exact spacing.
  const float product = spread * d;
  // The offset flattens out with distance: for a spread of 237.5, d = 1 gives 237.5 / 3.5, about
  // 67.9, and d = 2 gives 475 / 4.5, about 105.6. It tends towards the spread far out, and the 2.5
  // keeps the divisor above zero at d = 0.
  return static_cast<float>(static_cast<double>(product) / (std::fabs(static_cast<double>(d)) + 2.5));
}

eng::Vec2 SelectStyle::itemPosition(float d) { return {kWidth / 2 + placement(d, kWidth / 2), kHeight / 2}; }

// Full size at d = 0, about 0.91 one item away, tending to 0.7 far out; the absolute value makes
// both sides shrink alike.
float SelectStyle::itemScale(float d) { return 1.0f - std::fabs(placement(d, 0.3f)); }

// Counting in hundredths of an item keeps the order right in mid-drag: d = 0.25 gives -25 and d =
// -0.75 gives -75, so the nearer item lies in front.
int SelectStyle::itemZOrder(float d) { return -static_cast<int>(std::fabs(100.0f * d)); }

void SelectStyle::addMenuItem(eng::Sprite* item) {
  if (item == nullptr) {
    eng::log("SelectStyle: a missing style picture is left out of the carousel");
    return;
  }
  item->setPosition({kWidth / 2, kHeight / 2});
  addChild(item);
  items_.push_back(item);
  reset();
}

void SelectStyle::reset() {
  index_ = 0;
  lastIndex_ = 0;
}

void SelectStyle::initIndex(int i) {
  index_ = static_cast<float>(i);
  lastIndex_ = static_cast<float>(i);
  updatePositionWithAnimation();
}

void SelectStyle::setIndex(int i) {
  lastIndex_ = index_;
  index_ = static_cast<float>(i);
}

eng::Sprite* SelectStyle::getCurrentItem() const {
  if (items_.empty()) return nullptr;
  // The cast drops the fraction, so 1.9 names item 1. The range check matters because a drag can
  // carry the index past either end.
  const long i = static_cast<long>(index_);
  if (i < 0 || i >= static_cast<long>(items_.size())) return nullptr;
  return items_[static_cast<size_t>(i)];
}

void SelectStyle::stopItems() {
  for (eng::Sprite* item : items_) item->stopAllActions();
}

void SelectStyle::updatePosition() {
  for (size_t i = 0; i < items_.size(); ++i) {
    const float d = static_cast<float>(i) - index_;
    eng::Sprite* item = items_[i];
    item->setLocalZOrder(itemZOrder(d));
    item->setPosition(itemPosition(d));
    item->setScale(itemScale(d));
  }
}

void SelectStyle::updatePositionWithAnimation() {
  // Moves left from an earlier snap would pull against the new ones, so they are stopped first.
  stopItems();
  for (size_t i = 0; i < items_.size(); ++i) {
    const float d = static_cast<float>(i) - index_;
    eng::Sprite* item = items_[i];
    item->setLocalZOrder(itemZOrder(d));
    item->runAction(eng::Spawn::create(eng::MoveTo::create(kSnapSeconds, itemPosition(d)),
                                       eng::ScaleTo::create(kSnapSeconds, itemScale(d)), nullptr));
  }
  // Uses the same duration as the moves, so the choice is reported when the fan has arrived.
  scheduleOnce([this](float dt) { actionEndCallBack(dt); }, kSnapSeconds, kSnapKey);
}

void SelectStyle::markChosen(eng::Sprite* chosen) {
  for (eng::Sprite* item : items_) {
    if (item != chosen && item->getChildByName(kMarkName) != nullptr) item->removeChildByName(kMarkName);
  }
  // Looking the frame up by name keeps a second snap onto the same item from adding another one.
  if (chosen == nullptr || chosen->getChildByName(kMarkName) != nullptr) return;
  // The style in use wears the table's highlight frame, so the middle of the fan reads as the choice.
  if (eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(kMarkFrame)) {
    const eng::Size size = chosen->getContentSize();
    mark->setPosition({size.width / 2, size.height / 2});
    chosen->addChild(mark, 1, kMarkName);
  }
}

// Runs after initIndex as well as after a drag, so the opening style is also marked and sent to
// Command.
void SelectStyle::actionEndCallBack(float) {
  currentItem_ = getCurrentItem();
  markChosen(currentItem_);
  if (currentItem_ == nullptr) return;
  const int chosen = static_cast<int>(index_);
  if (isBack_) {
    Command::getInstance()->updateBackSkin(chosen);
  } else {
    Command::getInstance()->updateFrontSkin(chosen);
  }
}

void SelectStyle::rectify() {
  float i = index_;
  const float last = items_.empty() ? 0.0f : static_cast<float>(items_.size() - 1);
  if (i < 0) i = 0;
  if (i > last) i = last;
  // Clamping comes before the cast: with five items 4.6 becomes 4, while 2.7 settles on 2.
  // setIndex keeps the unclamped drag position in lastIndex_.
  setIndex(static_cast<int>(i));
  updatePositionWithAnimation();
}

bool SelectStyle::onTouchBegan(eng::Touch* touch, eng::Event*) {
  // A new touch stops the snap where it is; the next release snaps from there.
  stopItems();
  const eng::Vec2 local = convertToNodeSpace(touch->getLocation());
  if (!eng::Rect(0, 0, kWidth, kHeight).containsPoint(local)) return false;
  // A drag in progress chooses nothing until it is released.
  unschedule(kSnapKey);
  markChosen(nullptr);
  return true;
}

void SelectStyle::onTouchMoved(eng::Touch* touch, eng::Event*) {
  const float dx = touch->getLocation().x - touch->getPreviousLocation().x;
  lastIndex_ = index_;
  // One item passes per 475 * 0.125 = 59.375 units of travel. Moving right lowers the index, which
  // shifts the fan right with the finger; the limits are applied only in rectify.
  index_ -= dx / (kWidth * kItemTravel);
  updatePosition();
}

void SelectStyle::onTouchEnded(eng::Touch*, eng::Event*) { rectify(); }
