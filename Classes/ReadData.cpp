/*
 * Supplies the 52 card numbers of a day's deal. It tries the JSON library first and falls back to
 * a deal computed from the date. Both routes fill the same member array, which readdata returns.
 */
#include "ReadData.h"

#include <cstdio>

#include "DailyDeal.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {
constexpr const char* kLibrary = "lib.json";

// A date key "YYYY-MM-DD" of a real calendar day.
bool parseDate(const std::string& key, int& y, int& m, int& d) {
  // The extra %c catches trailing text: "2017-3-05x" is also ten characters long, but it yields
  // four conversions instead of three and is refused.
  char tail = 0;
  if (key.size() != 10 || std::sscanf(key.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return false;
  if (m < 1 || m > 12 || d < 1) return false;
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // February gets 29 days in a leap year: 2000 qualifies through the 400 rule, 1900 does not.
  return d <= (m == 2 && leap ? 29 : kDays[m - 1]);
}
}  // namespace

ReadData::ReadData() {
  for (int i = 0; i < kCards; ++i) deal_[i] = i + 1;
}

int* ReadData::readdata(const std::string& key) {
  // A failed read leaves deal_ untouched. The returned pointer aims into this object, so it is
  // valid only while the object lives, and the next successful read or derive overwrites what it
  // shows.
  if (!read(key)) derive(key);
  return deal_;
}

bool ReadData::derive(const std::string& key) {
  int y = 0, m = 0, d = 0;
  if (!parseDate(key, y, m, d)) {
    eng::log("ReadData: %s is not a date; the ordered deck is dealt", key.c_str());
    return false;
  }
  const klondike::DerivedDeal derived = klondike::dealForDate(y, m, d);
  for (int i = 0; i < kCards; ++i) deal_[i] = derived.deal[static_cast<size_t>(i)];
  eng::log("ReadData: %s is dealt by the rule for dates past the library (deal %d%s)", key.c_str(), derived.tries,
           derived.fallback ? ", the fallback" : "");
  return true;
}

bool ReadData::read(const std::string& key) {
  return readFromText(eng::FileUtils::getInstance()->getStringFromFile(kLibrary), key);
}

bool ReadData::readFromText(const std::string& text, const std::string& key) {
  rapidjson::Document doc;
  std::string error;
  if (!eng::json::parse(doc, text, error) || !doc.IsObject()) {
    eng::log("ReadData: %s is missing or malformed (%s); no library deal for %s", kLibrary,
             error.empty() ? "not an object" : error.c_str(), key.c_str());
    return false;
  }
  const rapidjson::Value* member = eng::json::member(doc, key.c_str());
  if (!member) {
    eng::log("ReadData: %s has no deal for %s", kLibrary, key.c_str());
    return false;
  }
  const rapidjson::Value& cards = *member;
  if (!cards.IsArray()) {
    eng::log("ReadData: the deal for %s is not an array", key.c_str());
    return false;
  }
  // Checked whole before anything is copied: a short or repeated deal would leave cards out of the game.
  bool seen[kCards + 1] = {};
  bool whole = cards.Size() == static_cast<rapidjson::SizeType>(kCards);
  for (rapidjson::SizeType i = 0; whole && i < cards.Size(); ++i) {
    // The range tests come before the seen lookup, which the card number indexes directly; a value
    // such as 60 would otherwise reach past the array.
    whole = cards[i].IsInt() && cards[i].GetInt() >= 1 && cards[i].GetInt() <= kCards && !seen[cards[i].GetInt()];
    if (whole) seen[cards[i].GetInt()] = true;
  }
  // With 52 entries, all within 1-52 and none repeated, no card can be missing, so no separate
  // test is needed.
  if (!whole) {
    eng::log("ReadData: the deal for %s is not 52 distinct cards 1-52", key.c_str());
    return false;
  }
  for (int i = 0; i < kCards; ++i) deal_[i] = cards[static_cast<rapidjson::SizeType>(i)].GetInt();
  return true;
}
