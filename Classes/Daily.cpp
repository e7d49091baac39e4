/*
 * Builds the calendar layer from a layout, keeps the year and month on show and swaps in a fresh
 * page whenever an arrow steps them. init() finds the widgets, registers the layer with
 * DailyControl and opens the selected day's month, or today's when nothing is selected. The
 * selected date itself lives in DailyControl, so startSelectedDay() can build the day's table and
 * switch scenes without an open calendar.
 */
#include "Daily.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include "AudioEngine.h"
#include "Command.h"
#include "DailyControl.h"
#include "DataManager.h"
#include "DialogHelpers.h"
#include "GameScene.h"
#include "Month.h"
#include "ReadData.h"

namespace {
constexpr float kPageX = 269;
constexpr float kPageY = 440;
constexpr int kPageZ = 4;

// Null when the child is absent or of another type; init() goes on regardless, so each use of such
// a widget tests the pointer first.
template <class T>
T* named(eng::Node* root, const char* name) {
  auto* node = dynamic_cast<T*>(root->findChild(name));
  if (node == nullptr) eng::log("Daily: the calendar layout has no usable node \"%s\"", name);
  return node;
}
}  // namespace

// getFirstYMD() stores today's date when none is saved yet, so creating the calendar can write to
// the store.
Daily::Daily() : first_(DataManager::getInstance()->getFirstYMD()) {}

// Clears the registration only while it is still this layer's: a newer calendar may have
// registered before this one is destroyed.
Daily::~Daily() {
  DailyControl* control = DailyControl::getInstance();
  if (control->getDaily() == this) control->setDaily(nullptr);
}

Daily* Daily::create() {
  auto* layer = new Daily();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

bool Daily::init() {
  if (!eng::Layer::init()) return false;
  DailyControl* control = DailyControl::getInstance();
  eng::Node* root = eng::LayoutLoader::load("Daily/daily.lyt", eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) {
    eng::log("Daily: the calendar layout is missing");
    return false;
  }
  frame_ = root->findChild("kuang");
  if (frame_ == nullptr) {
    eng::log("Daily: the calendar layout has no frame \"kuang\"");
    return false;
  }
  addChild(root);
  // Registered before showPage() because DailyControl ignores selections while no calendar is
  // open; the buttons are also looked up first, so that setBtn_play() has them if a cell selects
  // itself while the page is built.
  control->setDaily(this);
  left_ = named<eng::ui::Button>(frame_, "left");
  right_ = named<eng::ui::Button>(frame_, "right");
  play_ = named<eng::ui::Button>(frame_, "play");
  replay_ = named<eng::ui::Button>(frame_, "replay");
  bar_ = named<eng::ui::LoadingBar>(frame_, "LoadingBar");
  marker10_ = named<eng::Node>(frame_, "10");
  marker20_ = named<eng::Node>(frame_, "20");
  textEnd_ = named<eng::ui::Text>(frame_, "text_end");

  today_ = DateUtils::getInstance()->getCurrentYMD();
  const YMD selected = control->getCurSelYMD();
  // Year 0 means that no day is selected.
  const YMD shown = selected.year != 0 ? selected : today_;
  year_ = shown.year;
  monthNum_ = shown.month;
  showPage();
  checkEnable();

  AudioEngine* sound = AudioEngine::getInstance();
  dialogs::onClick(root, "XX", "Daily", [this] { close(); });
  dialogs::onClick(frame_, "close", "Daily", [this] { close(); });
  for (const char* name : {"play", "replay"}) {
    dialogs::onClick(frame_, name, "Daily", [this, sound] {
      sound->button_ok();
      play();
    });
  }
  dialogs::onClick(frame_, "left", "Daily", [this, sound] {
    sound->button_ok();
    page(false);
  });
  dialogs::onClick(frame_, "right", "Daily", [this, sound] {
    sound->button_ok();
    page(true);
  });
  return true;
}

// month_ is nulled before the new page is built, so a failed build leaves no pointer to the
// removed page; the bar then keeps its previous values.
void Daily::showPage() {
  if (month_ != nullptr) {
    month_->removeFromParentAndCleanup(true);
    month_ = nullptr;
  }
  month_ = Month::create(year_, monthNum_, today_);
  if (month_ == nullptr) {
    eng::log("Daily: the page of %d-%02d could not be built", year_, monthNum_);
    return;
  }
  month_->setPosition({kPageX, kPageY});
  frame_->addChild(month_, kPageZ);
  updateLoadbarAndDay();
}

void Daily::page(bool forward) {
  // The arrows are disabled at the ends, but a tap that slips through must not leave the two months.
  if ((forward && right_ != nullptr && !right_->isEnabled()) || (!forward && left_ != nullptr && !left_->isEnabled())) {
    eng::log("Daily: no month that way; the calendar stays");
    return;
  }
  if (forward) {
    addMonth();
  } else {
    loseMonth();
  }
  showPage();
}

// Changes only the numbers and the arrows; page() rebuilds the page afterwards. From 12/2024 the
// month becomes 13 and wraps to 1/2025.
void Daily::addMonth() {
  if (++monthNum_ > 12) {
    monthNum_ = 1;
    ++year_;
  }
  checkEnable();
}

void Daily::loseMonth() {
  if (--monthNum_ < 1) {
    monthNum_ = 12;
    --year_;
  }
  checkEnable();
}

// Both ends are counted from the today_ read in init(). With today in January 2025, the previous
// month is 12/2024.
void Daily::checkEnable() {
  const int prevYear = today_.month == 1 ? today_.year - 1 : today_.year;
  const int prevMonth = today_.month == 1 ? 12 : today_.month - 1;
  const bool current = year_ == today_.year && monthNum_ == today_.month;
  const bool previous = year_ == prevYear && monthNum_ == prevMonth;
  if (right_ != nullptr) right_->setEnabled(!current);
  if (left_ != nullptr) left_->setEnabled(!previous);
}

// Doubles keep the divisions fractional. With 12 of 30 days solved the bar stands at 40 percent,
// and the markers land at x = 226.7 (10 / 30 * 404 + 92) and 361.3 (20 / 30 * 404 + 92).
void Daily::updateLoadbarAndDay() {
  if (month_ == nullptr) return;
  const double solved = month_->getSovledDay();
  const double days = month_->getDaysOfMonth();
  if (days <= 0) return;
  if (bar_ != nullptr) bar_->setPercent(static_cast<float>(solved / days * 100));
  if (marker10_ != nullptr) marker10_->setPositionX(static_cast<float>(10 / days * kBarWidth + kBarLeft));
  if (marker20_ != nullptr) marker20_->setPositionX(static_cast<float>(20 / days * kBarWidth + kBarLeft));
  if (textEnd_ != nullptr) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f", days);
    textEnd_->setString(text);
  }
}

void Daily::setBtn_play(bool playable) {
  if (play_ != nullptr) play_->setVisible(playable);
  if (replay_ != nullptr) replay_->setVisible(!playable);
}

void Daily::play() { startSelectedDay(); }

bool Daily::startSelectedDay() {
  const YMD date = DailyControl::getInstance()->getCurSelYMD();
  if (date.year == 0) {
    eng::log("Daily: no day is selected; nothing to play");
    return false;
  }
  char info[32];
  std::snprintf(info, sizeof info, "%02d-%02d-%02d", date.year, date.month, date.day);
  // The draw mode goes to the shared Command before the scene is built, and stays draw-three even
  // if the build fails.
  Command::getInstance()->setFlipMode(DrawThree);
  ReadData deal;
  eng::Scene* table =
      GameScene::createScene(deal.readdata(DateUtils::getInstance()->YMD_tostr(date)), GameMode_Daily, info, 0);
  if (table == nullptr) {
    eng::log("Daily: the table of %s could not be built", info);
    return false;
  }
  eng::Director::getInstance()->replaceScene(table);
  return true;
}

void Daily::close() { dialogs::closeDialog(this); }
