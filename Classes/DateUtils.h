#pragma once

#include <ctime>
#include <string>
#include <vector>

// A calendar date; year 0 means "never set".
struct YMD {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const YMD&) const = default;
};

// The player's result for one daily-challenge day.
struct DayData {
  bool solved = false;
  bool crown = false;  // won on that very day
  bool operator==(const DayData&) const = default;
};

// Calendar dates and their text forms. The text of a date is also the store key of that day's result.
class DateUtils {
 public:
  static DateUtils* getInstance();

  std::string YMD_tostr(const YMD& date) const;
  // For people: "1 Jan 2027" (empty for a month out of range).
  std::string YMD_toDisplay(const YMD& date) const;
  YMD strto_YMD(const std::string& text) const;
  std::string DayData_tostr(const DayData& data) const;
  DayData strto_DayData(const std::string& text) const;
  std::vector<std::string> split(const std::string& text, const std::string& separator) const;

  YMD getCurrentYMD() const;     // local time zone
  double getMillSecond() const;  // whole seconds since the epoch

  // Tests pin the clock so that "today" and "now" are known; 0 returns to the system clock.
  void setFixedTime(std::time_t t) { fixedTime_ = t; }

 private:
  DateUtils() = default;
  std::time_t now() const;
  std::time_t fixedTime_ = 0;
};
