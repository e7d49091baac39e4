#include "DateUtils.h"

#include <climits>
#include <cstdio>

#include "engine/Log.h"

namespace {

// Reads the leading decimal digits of a part; a part without them reads 0. Saturates instead of overflowing.
int leadingInt(const std::string& part) {
  long long v = 0;
  for (char c : part) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    // Checked after each digit, so v never grows far past INT_MAX and the next multiplication
    // cannot overflow.
    if (v > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(v);
}

}  // namespace

DateUtils* DateUtils::getInstance() {
  static DateUtils* instance = new DateUtils();
  return instance;
}

// Day, month and year cannot be mistaken for one another, whatever order a player is used to.
std::string DateUtils::YMD_toDisplay(const YMD& date) const {
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (date.month < 1 || date.month > 12) return "";
  char text[40];
  std::snprintf(text, sizeof text, "%d %s %d", date.day, kMonths[date.month - 1], date.year);
  return text;
}

// 7 March 2024 becomes "2024-03-07". The padding is part of the store key.
std::string DateUtils::YMD_tostr(const YMD& date) const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", date.year, date.month, date.day);
  return buf;
}

// "2024-03-07" gives 2024, 3 and 7. Parts after the third are ignored, and month and day are not
// checked against a calendar.
YMD DateUtils::strto_YMD(const std::string& text) const {
  std::vector<std::string> parts = split(text, "-");
  if (parts.size() < 3) {
    eng::log("DateUtils: malformed date text \"%s\", read as unset", text.c_str());
    return YMD{};
  }
  return YMD{leadingInt(parts[0]), leadingInt(parts[1]), leadingInt(parts[2])};
}

std::string DateUtils::DayData_tostr(const DayData& data) const {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%d,%d", data.solved ? 1 : 0, data.crown ? 1 : 0);
  return buf;
}

DayData DateUtils::strto_DayData(const std::string& text) const {
  std::vector<std::string> parts = split(text, ",");
  if (parts.size() < 2) {
    eng::log("DateUtils: malformed day record \"%s\", read as not played", text.c_str());
    return DayData{};
  }
  return DayData{leadingInt(parts[0]) != 0, leadingInt(parts[1]) != 0};
}

std::vector<std::string> DateUtils::split(const std::string& text, const std::string& separator) const {
  std::vector<std::string> parts;
  if (separator.empty()) {
    parts.push_back(text);
    return parts;
  }
  // The appended separator closes the last part, so "a-" gives "a" and "" and an empty text gives one empty part.
  const std::string walk = text + separator;
  std::size_t from = 0;
  for (std::size_t at = walk.find(separator); at != std::string::npos; at = walk.find(separator, from)) {
    parts.push_back(walk.substr(from, at - from));
    from = at + separator.size();
  }
  return parts;
}

std::time_t DateUtils::now() const { return fixedTime_ != 0 ? fixedTime_ : std::time(nullptr); }

YMD DateUtils::getCurrentYMD() const {
  const std::time_t t = now();
  std::tm local{};
  localtime_r(&t, &local);
  // The tm fields count years from 1900 and months from 0.
  return YMD{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

double DateUtils::getMillSecond() const { return static_cast<double>(now()); }
