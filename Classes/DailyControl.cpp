#include "DailyControl.h"

#include "DataManager.h"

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

void DailyControl::selectDay(YMD date) {
  selDay_ = nullptr;
  selYMD_ = date;
  selDayData_ = DataManager::getInstance()->getDayData(date);
  selDayIsToday_ = date == DateUtils::getInstance()->getCurrentYMD();
}
