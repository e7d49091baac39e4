// The daily calendar: month lengths and weekdays, the month pages and their cells, the selection as the
// player pages and closes, the arrows that keep to this month and the last, and the progress bar.
#include <gtest/gtest.h>

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/LoadingBar.h"

#include "DataManager.h"
#include "DailyFixture.h"

namespace daily_test {
namespace {

// Checks the date arithmetic alone, then month pages built directly with a given today, then the
// calendar opened from the home screen and driven by taps. The page and screen tests run on
// DailyTest, which pins today to 24 December 2026. Results go into DataManager before the page
// that shows them is made. DailyControl gives access to the open calendar, its current page and
// the selected date, so cells are looked up afresh through it after paging instead of being kept
// from the earlier page.
TEST(Calendar, MonthLengthsWeekdaysAndNames) {
  struct Length {
    int year, month, days;
  };
  // The century years pin both halves of the leap rule: 2100 divides by 100 but not by 400 and
  // keeps 28 days, while 2000 divides by 400 and gets 29. Months 0 and 13 must answer 0 days.
  for (const Length& c :
       {Length{2016, 2, 29}, Length{2100, 2, 28}, Length{2000, 2, 29}, Length{2000, 3, 31}, Length{2026, 2, 28},
        Length{2026, 4, 30}, Length{2026, 11, 30}, Length{2026, 12, 31}, Length{2026, 0, 0}, Length{2026, 13, 0}}) {
    EXPECT_EQ(Month::daysofmonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  }
  struct Weekday {
    int year, month, day, weekday;
  };
  // Weekdays run from 0 for Sunday to 6 for Saturday. The 1 March dates of 2000 and 2100 follow
  // the February of a century year, where a wrong leap rule would shift the answer by a day.
  for (const Weekday& c :
       {Weekday{1901, 1, 1, 2}, Weekday{2017, 5, 1, 1}, Weekday{2022, 1, 1, 6}, Weekday{2026, 2, 1, 0},
        Weekday{2000, 3, 1, 3}, Weekday{2024, 2, 29, 4}, Weekday{2026, 12, 24, 4}, Weekday{2100, 3, 1, 1}}) {
    EXPECT_EQ(Month::GetWeekDay(c.year, c.month, c.day), c.weekday) << c.year << "-" << c.month << "-" << c.day;
  }
  EXPECT_EQ(Month::getMonthname(1), "January");
  EXPECT_EQ(Month::getMonthname(9), "September");
  EXPECT_EQ(Month::getMonthname(12), "December");
  EXPECT_EQ(Month::getMonthname(0), "");
  EXPECT_EQ(Month::getMonthname(13), "");
}

TEST_F(DailyTest, APageSetsEachDayUnderItsWeekdayAndCountsOnlyItsOwnWins) {
  struct Case {
    // Cells count from 1, so firstCell is the weekday of the 1st plus one and lastCell is
    // firstCell + days - 1. December 2026 starts on a Tuesday (2): 2 + 1 = 3, and 3 + 31 - 1 = 33.
    int year, month, firstCell, lastCell;
  };
  // Sunday the 1st starts at the first cell; Saturday the 1st of a long month needs cell 37.
  for (const Case& c : {Case{2026, 2, 1, 28}, Case{2022, 1, 7, 37}, Case{2016, 2, 2, 30}, Case{2026, 12, 3, 33}}) {
    Month* month = Month::create(c.year, c.month, {2026, 12, 24});
    ASSERT_NE(month, nullptr);
    eng::Node* grid = month->findChild("month");
    ASSERT_NE(grid, nullptr);
    const int days = Month::daysofmonth(c.year, c.month);
    EXPECT_EQ(month->getDaysOfMonth(), days);
    ASSERT_EQ(cellsOf(month).size(), static_cast<size_t>(days)) << c.year << "-" << c.month;
    // The grid holds nodes named by cell number, and a day must sit exactly where the node of its
    // cell does.
    EXPECT_EQ(cellOf(month, 1)->getPosition(), grid->getChildByName(std::to_string(c.firstCell))->getPosition());
    EXPECT_EQ(cellOf(month, days)->getPosition(), grid->getChildByName(std::to_string(c.lastCell))->getPosition());
    auto* name = dynamic_cast<eng::ui::Text*>(grid->getChildByName("month_text"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), Month::getMonthname(c.month));
  }

  // November 2026 must count 2: the 3rd and 4th are solved, with or without the second flag, and
  // the 5th is not. The wins in December 2026 and November 2025 would show a count that ignores
  // the month or the year.
  DataManager* store = DataManager::getInstance();
  store->setDayData({2026, 11, 3}, {true, true});
  store->setDayData({2026, 11, 4}, {true, false});
  store->setDayData({2026, 11, 5}, {false, false});
  store->setDayData({2026, 12, 1}, {true, true});
  store->setDayData({2025, 11, 6}, {true, true});
  EXPECT_EQ(Month::create(2026, 11, {2026, 12, 24})->getSovledDay(), 2);
  EXPECT_EQ(Month::create(2026, 12, {2026, 12, 24})->getSovledDay(), 1);
}

eng::Label* numberOf(Day* day) {
  for (eng::Node* child : day->getChildren()) {
    if (auto* label = dynamic_cast<eng::Label*>(child)) return label;
  }
  return nullptr;
}

// The cell's sprite at that drawing order: 1 the background, 3 the result badge.
eng::Sprite* spriteAt(Day* day, int z) {
  for (eng::Node* child : day->getChildren()) {
    auto* sprite = dynamic_cast<eng::Sprite*>(child);
    if (sprite != nullptr && child->getLocalZOrder() == z) return sprite;
  }
  return nullptr;
}

TEST_F(DailyTest, CellsShowTodayTheFutureTheirResultsAndOneSelection) {
  DataManager* store = DataManager::getInstance();
  store->setDayData({2026, 12, 3}, {true, true});   // won on the day
  store->setDayData({2026, 12, 5}, {true, false});  // won later
  ASSERT_NE(openCalendar(), nullptr);
  EXPECT_EQ(text("daily_root/month_text"), "December");

  Day* today = cell(24);
  ASSERT_NE(today, nullptr);
  EXPECT_TRUE(today->isSelectable());
  EXPECT_TRUE(today->isSel()) << "the first visit selects today";
  // Today's background and number colour depend on the selection: this frame with white while
  // selected, another frame with black once day 5 is picked below.
  EXPECT_TRUE(shows(spriteAt(today, 1), "4-dangtiantianshudi.png"));
  EXPECT_EQ(numberOf(today)->getTextColor(), eng::Color4B(255, 255, 255, 255));
  EXPECT_EQ(DailyControl::getInstance()->getCurSelYMD(), (YMD{2026, 12, 24}));
  EXPECT_TRUE(DailyControl::getInstance()->getSelDayIsToday());

  Day* tomorrow = cell(25);
  EXPECT_FALSE(tomorrow->isSelectable());
  EXPECT_EQ(spriteAt(tomorrow, 1), nullptr);
  EXPECT_EQ(numberOf(tomorrow)->getTextColor(), eng::Color4B(84, 71, 54, 255));
  tapCell(25);
  EXPECT_FALSE(tomorrow->isSel());
  EXPECT_TRUE(today->isSel()) << "a day to come cannot be picked";

  // Both days are solved, so the second flag alone decides which badge is shown; day 7 has no
  // stored result and gets none.
  EXPECT_TRUE(shows(spriteAt(cell(3), 3), "4-huangguan1.png"));
  EXPECT_TRUE(shows(spriteAt(cell(5), 3), "4-jindutiaohuangguan.png"));
  EXPECT_EQ(spriteAt(cell(7), 3), nullptr);

  tapCell(5);
  EXPECT_TRUE(cell(5)->isSel());
  EXPECT_FALSE(today->isSel());
  EXPECT_TRUE(shows(spriteAt(today, 1), "4-guoqutianshudi.png"));
  EXPECT_EQ(numberOf(today)->getTextColor(), eng::Color4B(0, 0, 0, 255));
  DailyControl* control = DailyControl::getInstance();
  EXPECT_EQ(control->getCurSelYMD(), (YMD{2026, 12, 5}));
  EXPECT_EQ(control->getSelDayData(), (DayData{true, false}));
  EXPECT_FALSE(control->getSelDayIsToday());
  EXPECT_FALSE(visible("daily_root/play"));
  EXPECT_TRUE(visible("daily_root/replay")) << "a won day is played again";
  tapCell(7);
  EXPECT_TRUE(visible("daily_root/play"));
  EXPECT_FALSE(visible("daily_root/replay"));
}

TEST_F(DailyTest, TheArrowsOfferThisMonthAndTheLastOnly) {
  struct Case {
    YMD today;
    int previousYear, previousMonth;
    const char* previousName;
  };
  for (const Case& c : {Case{{2026, 12, 24}, 2026, 11, "November"}, Case{{2027, 1, 15}, 2026, 12, "December"}}) {
    SCOPED_TRACE(c.previousName);
    setToday(c.today);
    // The selection outlives a closed calendar, and the calendar reopens on the selected day's
    // month. Without this reset the January case would open on December 2026, left selected by the
    // case before.
    DailyControl::resetInstance();
    Daily* calendar = openCalendar();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->getShownMonthNumber(), c.today.month);
    EXPECT_FALSE(enabled("daily_root/right"));
    EXPECT_TRUE(enabled("daily_root/left"));

    tapArrow("left");
    EXPECT_EQ(calendar->getShownYear(), c.previousYear);
    EXPECT_EQ(calendar->getShownMonthNumber(), c.previousMonth);
    EXPECT_EQ(text("daily_root/month_text"), c.previousName);
    EXPECT_FALSE(enabled("daily_root/left"));
    EXPECT_TRUE(enabled("daily_root/right"));
    tapArrow("left");  // disabled: stays
    EXPECT_EQ(calendar->getShownMonthNumber(), c.previousMonth);

    tapArrow("right");
    EXPECT_EQ(calendar->getShownYear(), c.today.year);
    EXPECT_EQ(calendar->getShownMonthNumber(), c.today.month);
    EXPECT_FALSE(enabled("daily_root/right"));
    // The next case opens the calendar from the home screen again, so this one has to be gone
    // first.
    tapNode("daily_root/close");
    app().step();
    EXPECT_EQ(DailyControl::getInstance()->getDaily(), nullptr);
  }
}

TEST_F(DailyTest, TheSelectionSurvivesPagingClosingAndReopening) {
  ASSERT_NE(openCalendar(), nullptr);
  tapArrow("left");
  tapCell(20);
  EXPECT_EQ(DailyControl::getInstance()->getCurSelYMD(), (YMD{2026, 11, 20}));
  tapArrow("right");
  EXPECT_FALSE(cell(24)->isSel()) << "the selection is on the other page";
  tapArrow("left");
  EXPECT_TRUE(cell(20)->isSel());

  app().tap({8, 8});  // the dimmed backdrop around the frame
  app().step();
  ASSERT_EQ(DailyControl::getInstance()->getDaily(), nullptr);
  Daily* again = openCalendar();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getShownMonthNumber(), 11) << "the selected day's month is shown";
  EXPECT_TRUE(cell(20)->isSel());
  EXPECT_FALSE(enabled("daily_root/left"));
  EXPECT_TRUE(enabled("daily_root/right"));
}

TEST_F(DailyTest, TheBarAndItsMarkersFollowTheShownMonth) {
  // Solved without the second flag still counts towards the bar.
  for (int d = 1; d <= 15; ++d) DataManager::getInstance()->setDayData({2026, 11, d}, {true, false});
  ASSERT_NE(openCalendar(), nullptr);
  auto* bar = dynamic_cast<eng::ui::LoadingBar*>(find("daily_root/LoadingBar"));
  ASSERT_NE(bar, nullptr);
  // The bar starts on December, where nothing is solved; the wins of November must not leak into
  // it.
  EXPECT_EQ(bar->getPercent(), 0.0f);
  EXPECT_EQ(text("daily_root/text_end"), "31");

  tapArrow("left");
  // 15 solved days out of 30 make 50 percent, read from the same bar node after paging.
  EXPECT_FLOAT_EQ(bar->getPercent(), 50.0f);
  // The markers stand at their day's share of the month's length. Both expected values fit 92 +
  // 404 * day / 30: day 10 gives 92 + 134.67 = 226.67 and day 20 gives 92 + 269.33 = 361.33. The
  // tolerance covers the rounding to two decimals.
  EXPECT_NEAR(find("daily_root/kuang/10")->getPositionX(), 226.67, 0.01);
  EXPECT_NEAR(find("daily_root/kuang/20")->getPositionX(), 361.33, 0.01);
  EXPECT_EQ(text("daily_root/text_end"), "30");
}

}  // namespace
}  // namespace daily_test
