/*
 * Runs the timed gift on the home layout's panel: a sprite without a picture takes the taps, while
 * the boxes, badge and countdown it drives belong to the panel. init() finds those nodes, starts
 * the minute tick and calls update(), which loads the stored state and credits the minutes away.
 * Later changes go through format_giftnum(), which picks the visible box and stores the count. A
 * tap runs from the listener through clickEvent() to claim(), and the destructor saves the
 * countdown for the next visit.
 */
#include "gift.h"

#include <cstdio>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "engine/ui/Widget.h"

#include "AudioEngine.h"
#include "Command.h"
#include "DataManager.h"
#include "DateUtils.h"
#include "InfoHelper.h"
#include "bonus.h"
#include "numManager.h"
#include "GameConstants.h"

namespace {
constexpr int kTickTag = 0x61f7;  // the minute tick on the panel, stopped when the widget goes
}

gift* gift::create(eng::Node* panel) {
  auto* widget = new gift();
  if (widget->init(panel)) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

gift::gift() { Command::getInstance()->setGift(this); }

gift::~gift() {
  save();
  // The next home screen's gift may have registered already.
  if (Command::getInstance()->getGift() == this) Command::getInstance()->setGift(nullptr);
  if (panel_ != nullptr) {
    // The tick captures this widget but runs on the panel, so it must be stopped here or it would
    // call a deleted object.
    panel_->stopAllActionsByTag(kTickTag);
    panel_->release();
  }
}

bool gift::init(eng::Node* panel) {
  if (panel == nullptr) {
    eng::log("gift: the home layout has no \"gift\" panel");
    return false;
  }
  if (!eng::Sprite::init()) return false;
  libao1_ = panel->getChildByName("libao1");
  libao2_ = panel->getChildByName("libao2");
  if (libao1_ == nullptr || libao2_ == nullptr) {
    eng::log("gift: the \"gift\" panel lacks its boxes \"libao1\" and \"libao2\"");
    return false;
  }
  panel_ = panel;
  panel_->retain();
  box_ = libao1_;
  setContentSize(box_->getContentSize());
  setPosition(panel->getPosition());

  listener_ = eng::TouchListener::create();
  listener_->setSwallowTouches(false);
  listener_->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
    // A box still animating refuses the press, so quick repeated taps cannot queue several claims.
    const eng::Vec2 local = box_->convertToNodeSpace(touch->getLocation());
    // The box and its badge: the whole picture a player sees.
    if (!eng::ui::pressArea(box_).containsPoint(local) || box_->getNumberOfRunningActions() > 0) return false;
    box_->runAction(eng::ScaleTo::create(timing::kPressStep, 1.2f));
    return true;
  };
  listener_->onTouchEnded = [this](eng::Touch*, eng::Event*) {
    // The claim waits for the end of the bounce, because it may swap the box being animated.
    box_->runAction(eng::Sequence::create(
        eng::ScaleTo::create(timing::kPressStep, 1.0f), eng::ScaleTo::create(timing::kPressStep, 1.1f),
        eng::ScaleTo::create(timing::kPressStep, 1.0f), eng::CallFunc::create([this] { clickEvent(); }), nullptr));
  };
  addTouchListener(listener_);

  if (eng::Node* time = panel->getChildByName("time")) {
    time_ = time;
    time_text_ = time->getChildByName("time_text");
  }
  if (eng::Node* hong = libao1_->getChildByName("hong")) num_text_ = hong->getChildByName("num_text");
  bonus_ = panel->getChildByName("bonus");
  if (time_text_ == nullptr || num_text_ == nullptr || bonus_ == nullptr)
    eng::log("gift: the \"gift\" panel lacks some of \"time_text\", \"num_text\" and \"bonus\"; they stay blank");

  eng::Action* tick = eng::RepeatForever::create(eng::Sequence::create(
      eng::DelayTime::create(kTickSeconds), eng::CallFunc::create([this] { losegifttime(); }), nullptr));
  tick->setTag(kTickTag);
  panel_->runAction(tick);
  // Comes last: it writes to the nodes found above.
  update();
  return true;
}

void gift::update() {
  DataManager* data = DataManager::getInstance();
  lastSaveTime_ = data->getgiftsec();
  timer_.set(data->getgiftnum(), data->getgiftTime());
  // The stored count and countdown must be in the timer before the minutes away are credited to
  // them.
  updatedata(RewardTimer::elapsedMinutes(DateUtils::getInstance()->getMillSecond(), lastSaveTime_));
}

void gift::save() {
  DataManager* data = DataManager::getInstance();
  // Stamp, countdown and count belong together: update() measures the minutes away from this stamp
  // and credits them to this countdown.
  data->setgiftsec();
  data->setgiftTime(timer_.countdown());
  data->setgiftnum(timer_.count());
}

void gift::losegifttime() {
  if (timer_.full()) return;
  timer_.tick();
  updatedata();
}

void gift::updatedata() {
  format_gifttime(timer_.countdown());
  format_giftnum(timer_.count());
}

void gift::updatedata(int minutes) {
  // A full box gains nothing from time away, and its countdown reads a whole period, "4h 0m".
  if (timer_.full()) {
    format_gifttime(kPeriodMinutes);
    format_giftnum(timer_.count());
    return;
  }
  timer_.credit(minutes);
  updatedata();
}

void gift::clickEvent() {
  AudioEngine::getInstance()->button_ok();
  // With no gift waiting, a tap only makes its sound.
  if (timer_.count() < 1) return;
  // The gift used and its reward owed are saved together.
  DataManager::getInstance()->transaction([this] { claim(); });
  InfoHelper::getInstance()->Bonus();
}

void gift::claim() {
  // Must be read before the count drops. Going from 2 gifts to 1 starts a countdown of 240
  // minutes; going from 1 to 0 keeps what is left, say 90.
  const bool wasFull = timer_.full();
  timer_.setCount(timer_.count() - 1);
  // The countdown starts only when a full box is opened; taking the second gift leaves it running.
  if (wasFull) {
    if (bonus_ != nullptr) bonus_->setVisible(false);
    if (time_ != nullptr) time_->setVisible(true);
    timer_.setCountdown(kPeriodMinutes);
    format_gifttime(timer_.countdown());
  }
  format_giftnum(timer_.count());
  if (getParent() != nullptr) {
    if (bonus* reward = bonus::create(bonus_coin, numManager::getInstance()->getGiftReward()))
      getParent()->addChild(reward);
  } else {
    eng::log("gift: a claimed gift has no screen to show its reward on");
  }
}

void gift::format_gifttime(int minutes) {
  char text[32];
  // For example, 95 minutes read "1h 35m".
  std::snprintf(text, sizeof text, "%dh %dm", minutes / 60, minutes % 60);
  numManager::setNodeText(time_text_, text);
}

void gift::format_giftnum(int n) {
  // A full box always shows the waiting gifts, also when the time away filled it from empty at once.
  box_ = n >= 1 ? libao1_ : libao2_;
  // With 1 gift, libao1 and the countdown show; with 2, the bonus node replaces the countdown;
  // with 0, libao2 shows. The badge number sits inside libao1 and hides with it.
  libao1_->setVisible(n >= 1);
  libao2_->setVisible(n < 1);
  if (time_ != nullptr) time_->setVisible(n < kMostGifts);
  if (bonus_ != nullptr) bonus_->setVisible(n >= kMostGifts);
  numManager::setNodeText(num_text_, std::to_string(n));
  DataManager::getInstance()->setgiftnum(n);
}
