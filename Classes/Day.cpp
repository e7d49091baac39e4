/*
 * Builds one calendar cell, answers taps on it and switches it between the plain and the picked
 * look. create runs init, which loads the date's stored result, lays out the number, picture and
 * badge, and reports the cell to DailyControl when its date is the current choice. A later tap
 * reports it again and ends in setSel. DailyControl works with plain pointers to cells, so the
 * destructor has it forget this one.
 */
#include "Day.h"

#include <cstdio>

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"

#include "AudioEngine.h"
#include "DailyControl.h"
#include "DataManager.h"
#include "GameConstants.h"

namespace {
const eng::Color4B kBlack{0, 0, 0, 255};
const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color4B kFuture{84, 71, 54, 255};
constexpr uint8_t kFutureOpacity = 90;
constexpr const char* kPlainFrame = "4-guoqutianshudi.png";
constexpr const char* kSelectedFrame = "4-dangtiantianshudi.png";
}  // namespace

Day* Day::create(YMD date, YMD today) {
  auto* day = new Day();
  if (day->init(date, today)) {
    day->autorelease();
    return day;
  }
  delete day;
  return nullptr;
}

Day::~Day() { DailyControl::getInstance()->forgetDay(this); }

// Both dates must be set before CanSel runs, because it compares the two members.
void Day::initData(YMD date, YMD today) {
  date_ = date;
  today_ = today;
  selectable_ = CanSel();
  const DayData data = DataManager::getInstance()->getDayData(date);
  solved_ = data.solved;
  crown_d_ = data.crown;
}

// A later field decides only when the earlier ones are equal. With today 1 Jan 2027, 31 Dec 2026
// passes on the year alone, though its month and day are larger; today itself passes through the
// <=.
bool Day::CanSel() const {
  if (date_.year != today_.year) return date_.year < today_.year;
  if (date_.month != today_.month) return date_.month < today_.month;
  return date_.day <= today_.day;
}

bool Day::init(YMD date, YMD today) {
  if (!eng::Node::init()) return false;
  initData(date, today);
  setContentSize({kWidth, kHeight});
  setAnchorPoint({0.5f, 0.5f});

  char text[16];
  std::snprintf(text, sizeof text, "%d", date.day);
  number_ = eng::Label::createWithTTF(text, "RES/text2.ttf", 32);
  if (number_ == nullptr) {
    eng::log("Day: the calendar font is missing");
    return false;
  }
  number_->setPosition({kWidth / 2 - 2, kHeight / 2 - 2});
  addChild(number_, 2);

  // A future day is finished here: it gets no picture, no badge and no touch listener, and it does
  // not become the selection even when DailyControl holds its date.
  if (!selectable_) {
    number_->setTextColor(kFuture);
    // Faded as well: a future day must not look like a playable one.
    number_->setOpacity(kFutureOpacity);
    return true;
  }
  number_->setTextColor(kBlack);
  background_ = eng::Sprite::createWithSpriteFrameName(kPlainFrame);
  if (background_ != nullptr) {
    background_->setPosition({kWidth / 2, kHeight / 2});
    addChild(background_, 1);
  }
  if (solved_) {
    if (eng::Sprite* badge =
            eng::Sprite::createWithSpriteFrameName(crown_d_ ? "4-huangguan1.png" : "4-jindutiaohuangguan.png")) {
      badge->setPosition({55, 40});
      addChild(badge, 3);
    }
  }

  DailyControl* control = DailyControl::getInstance();
  // Today's cell picks itself only while no date is chosen, that is with all three fields 0.
  // Otherwise the cell with the chosen date takes the selection, so newly built cells show it
  // again.
  const YMD selected = control->getCurSelYMD();
  const bool nothingSelected = selected.year == 0 && selected.month == 0 && selected.day == 0;
  if ((nothingSelected && dayIsToday()) || equalYmd(date_, selected)) {
    setSel();
    control->setCurSelYMD(date_);
    control->setCurSelDay(this);
  }
  listenForTaps();
  return true;
}

void Day::listenForTaps() {
  eng::TouchListener* listener = eng::TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
    const eng::Vec2 p = convertToNodeSpace(touch->getLocation());
    const eng::Rect cell{0, 0, getContentSize().width, getContentSize().height};
    // Returning false leaves the touch to whatever lies beneath. A cell still swelling or bouncing
    // refuses a new press.
    if (!cell.containsPoint(p) || getNumberOfRunningActions() > 0) return false;
    AudioEngine::getInstance()->button_ok();
    runAction(eng::ScaleTo::create(timing::kPressStep, 1.2f));
    return true;
  };
  listener->onTouchEnded = [this](eng::Touch*, eng::Event*) {
    // The swell may still be running when the finger lifts; without the stop, two scalings would
    // work against each other.
    stopAllActions();
    runAction(eng::Sequence::create({eng::ScaleTo::create(timing::kPressStep, 1.0f),
                                     eng::ScaleTo::create(timing::kPressStep, 1.1f),
                                     eng::ScaleTo::create(timing::kPressStep, 1.0f)}));
    DailyControl::getInstance()->setCurSelDay(this);
    // Comes last, so the cell ends in the picked look whatever DailyControl did to it just before.
    setSel();
  };
  listener->onTouchCancelled = [this](eng::Touch*, eng::Event*) {
    // A cancelled touch selects nothing and drops back to normal size without the bounce.
    stopAllActions();
    setScale(1.0f);
  };
  addTouchListener(listener);
}

void Day::setSel() {
  if (selected_) return;
  selected_ = true;
  if (number_ != nullptr) number_->setTextColor(kWhite);
  if (background_ != nullptr) background_->setSpriteFrame(kSelectedFrame);
}

void Day::cancleSel() {
  if (!selected_) return;
  if (number_ != nullptr) number_->setTextColor(kBlack);
  if (background_ != nullptr) background_->setSpriteFrame(kPlainFrame);
  selected_ = false;
}
