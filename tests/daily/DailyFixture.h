#pragma once
// The real game on the headless engine with the clock pinned to a known day, and what the daily tests
// need on top of it: the calendar opened from the home screen, its cells by day, taps on them.
#include "GameSingletons.h"
#include <ctime>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "tests/e2e/GameFixture.h"

#include "Daily.h"
#include "DailyControl.h"
#include "DateUtils.h"
#include "Day.h"
#include "Month.h"

namespace daily_test {

// Noon of that day in the local time zone, so that "today" is that day wherever the tests run.
inline std::time_t localNoon(int year, int month, int day) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = 12;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

inline std::vector<Day*> cellsOf(Month* page) {
  std::vector<Day*> cells;
  if (page == nullptr) return cells;
  eng::Node* grid = page->findChild("month");
  if (grid == nullptr) return cells;
  for (eng::Node* child : grid->getChildren()) {
    if (auto* d = dynamic_cast<Day*>(child)) cells.push_back(d);
  }
  return cells;
}

inline Day* cellOf(Month* page, int day) {
  for (Day* d : cellsOf(page)) {
    if (d->getYMD().day == day) return d;
  }
  return nullptr;
}

// The frame a sprite shows is the one the cache holds under that name.
inline bool shows(eng::Sprite* sprite, const std::string& frame) {
  return sprite != nullptr &&
         sprite->getSpriteFrame() == eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
}

class DailyTest : public e2e::GameTest {
 protected:
  void SetUp() override {
    test_support::resetGameSingletons();
    e2e::GameTest::SetUp();
    setToday({2026, 12, 24});
  }

  void TearDown() override {
    e2e::GameTest::TearDown();
    DateUtils::getInstance()->setFixedTime(0);
    test_support::resetGameSingletons();
  }

  void setToday(YMD day) { DateUtils::getInstance()->setFixedTime(localNoon(day.year, day.month, day.day)); }

  // The home screen's daily button, as the player taps it.
  Daily* openCalendar() {
    if (running<Start>() == nullptr) return nullptr;
    tapNode("daily");
    app().advance(0.2f);
    return DailyControl::getInstance()->getDaily();
  }

  Month* page() const { return DailyControl::getInstance()->getMonth(); }
  Day* cell(int day) const { return cellOf(page(), day); }

  void tapCell(int day) {
    Day* d = cell(day);
    ASSERT_NE(d, nullptr) << "no cell for day " << day;
    app().tap(d->convertToWorldSpace({Day::kWidth / 2, Day::kHeight / 2}));
    app().advance(0.2f);  // the press and the bounce
  }

  void tapArrow(const std::string& name) {
    tapNode("daily_root/" + name);
    app().step();
  }
};

}  // namespace daily_test
