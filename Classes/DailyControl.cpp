/*
 * Holds the selected date, its result and, while one is shown, its Day cell, and passes a new
 * selection on to the open Daily.
 */
#include "DailyControl.h"

#include "Daily.h"
#include "DataManager.h"
#include "Day.h"

namespace {
DailyControl* g_instance = nullptr;
}

DailyControl* DailyControl::getInstance() {
  if (g_instance == nullptr) g_instance = new DailyControl();
  return g_instance;
}

void DailyControl::resetInstance() {
  delete g_instance;
  g_instance = nullptr;
}

// No cell belongs to this selection, so the old pointer is dropped.
void DailyControl::selectDay(YMD date) {
  selDay_ = nullptr;
  selYMD_ = date;
  selDayData_ = DataManager::getInstance()->getDayData(date);
  selDayIsToday_ = date == DateUtils::getInstance()->getCurrentYMD();
}

void DailyControl::setCurSelDay(Day* day) {
  if (daily_ == nullptr || day == nullptr) return;
  // The old cell is reset just within one month: going from 5 March to 9 March resets the 5th,
  // going to 9 February does not.
  if (selDay_ != nullptr && selDay_ != day) {
    const YMD old = selDay_->getYMD(), now = day->getYMD();
    if (old.year == now.year && old.month == now.month && old.day != now.day) selDay_->cancleSel();
  }
  selDay_ = day;
  selYMD_ = day->getYMD();
  selDayIsToday_ = day->dayIsToday();
  selDayData_ = DayData{day->getSolved(), day->getCrown_d()};
  daily_->setBtn_play(!selDayData_.solved);
}

void DailyControl::forgetDay(Day* day) {
  if (selDay_ == day) selDay_ = nullptr;
}
