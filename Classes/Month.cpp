/*
 * Builds one calendar page from a layout and does the date arithmetic it needs. The weekday of the
 * 1st gives the offset into the layout's numbered places, each day gets a Day cell at its place,
 * and solved cells are counted on the way. The page registers itself with DailyControl while it is
 * built and withdraws in its destructor.
 */
#include "Month.h"

#include <string>

#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

#include "DailyControl.h"
#include "Day.h"

namespace {
constexpr int kCommonYear[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace

Month* Month::create(int year, int month, YMD today) {
  auto* page = new Month();
  if (page->init(year, month, today)) {
    page->autorelease();
    return page;
  }
  delete page;
  return nullptr;
}

Month::~Month() {
  DailyControl* control = DailyControl::getInstance();
  // A newer page may have registered before this one is destroyed; the check keeps its entry from
  // being wiped.
  if (control->getMonth() == this) control->setMonth(nullptr);
}

bool Month::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int Month::daysofmonth(int year, int month) {
  // Zero days for a month outside 1 to 12 means that init creates no cells.
  if (month < 1 || month > 12) return 0;
  if (month == 2 && isLeapYear(year)) return 29;
  return kCommonYear[month - 1];
}

int Month::GetWeekDay(int year, int month, int day) {
  // Days since 31 December 1900 (a Monday), so that 1 January 1901, a Tuesday, gives 2.
  long n = day;
  // Whole months before this one are added at their common-year length; the current year's leap
  // day follows only from March on.
  for (int m = 1; m < month && m <= 12; ++m) n += kCommonYear[m - 1];
  if (month > 2 && isLeapYear(year)) ++n;
  n += 365L * (year - 1901);
  for (int y = 1901; y < year; ++y) {
    if (isLeapYear(y)) ++n;
  }
  // For 1 March 2024, n is 1 + 59 + 1 + 365 * 123 + 30 = 44986, and 44987 % 7 = 5, a Friday.
  // Adding 7 before the second remainder keeps a negative n within 0 to 6.
  return static_cast<int>(((n + 1) % 7 + 7) % 7);
}

std::string Month::getMonthname(int month) {
  static const char* const kNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
  if (month < 1 || month > 12) return "";
  return kNames[month - 1];
}

bool Month::init(int year, int month, YMD today) {
  if (!eng::Node::init()) return false;
  DailyControl::getInstance()->setMonth(this);
  setAnchorPoint({0.5f, 0.5f});
  eng::Node* root = eng::LayoutLoader::load("Daily/month.lyt", eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) return false;  // the loader has said why
  addChild(root);
  eng::Node* grid = root->findChild("month");
  if (grid == nullptr) {
    eng::log("Month: the page layout has no grid \"month\"");
    return false;
  }
  auto* name = dynamic_cast<eng::ui::Text*>(grid->getChildByName("month_text"));
  if (name != nullptr) name->setString(getMonthname(month));
  // The year beside the month's name, the pair centred where the name stands, so that December and the
  // January after it cannot be taken for the same year.
  if (auto* yearText = dynamic_cast<eng::ui::Text*>(grid->getChildByName("year_text")); yearText && name) {
    yearText->setString(std::to_string(year));
    constexpr float kGap = 14;
    const float nameW = name->getContentSize().width, yearW = yearText->getContentSize().width;
    // With the name at x 300, a name 100 wide and a year 60 wide, the pair spans 174 from 213: the
    // name moves to 263 and the year to 357.
    const float left = name->getPositionX() - (nameW + kGap + yearW) / 2;
    name->setPositionX(left + nameW / 2);
    yearText->setPositionX(left + nameW + kGap + yearW / 2);
  }

  daysOfMonth_ = daysofmonth(year, month);
  const int first = GetWeekDay(year, month, 1);
  for (int d = 1; d <= daysOfMonth_; ++d) {
    // Places are numbered from 1 at the first Sunday: a 1st on Friday (5) goes to "6", and a 31st
    // after a Saturday start reaches "37".
    eng::Node* place = grid->getChildByName(std::to_string(d + first));
    if (place == nullptr) {
      eng::log("Month: the page layout has no cell \"%d\"; day %d is left out", d + first, d);
      continue;
    }
    Day* cell = Day::create({year, month, d}, today);
    if (cell == nullptr) continue;
    cell->setPosition(place->getPosition());
    grid->addChild(cell);
    if (cell->getSolved()) ++sovledDay_;
  }
  return true;
}
