#pragma once
// One month page of the daily calendar: the month's name over a grid of six weeks, Sunday first, with a
// cell for each day of the month.
#include <string>

#include "engine/Node.h"

#include "DateUtils.h"

class Month : public eng::Node {
 public:
  static Month* create(int year, int month, YMD today);
  ~Month() override;

  static int daysofmonth(int year, int month);
  static int GetWeekDay(int year, int month, int day);  // 0 Sunday .. 6 Saturday
  static std::string getMonthname(int month);
  static bool isLeapYear(int year);

  int getSovledDay() const { return sovledDay_; }
  int getDaysOfMonth() const { return daysOfMonth_; }

 protected:
  Month() = default;
  bool init(int year, int month, YMD today);

 private:
  int sovledDay_ = 0;
  int daysOfMonth_ = 0;
};
