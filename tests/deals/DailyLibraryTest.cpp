// The daily deal library made at build time: one well-formed, winnable draw-three deal for every date
// from 2020-01-01 to 2040-12-31, and the same deal for a date on every build.

#include "DealCheck.h"
#include "ReferencePlayout.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string libraryPath() {
  const char* root = std::getenv("SOLITAIRE_RESOURCE_ROOT");
  return std::string(root != nullptr ? root : SOLITAIRE_BUILD_DIR) + "/res/lib.json";
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Every date of the range in order, in the text form "YYYY-MM-DD".
std::vector<std::string> allDates() {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::vector<std::string> dates;
  char text[40];
  for (int y = 2020; y <= 2040; ++y) {
    for (int m = 1; m <= 12; ++m) {
      const int days = m == 2 && isLeap(y) ? 29 : kDays[m - 1];
      for (int d = 1; d <= days; ++d) {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
        dates.emplace_back(text);
      }
    }
  }
  return dates;
}

class DailyLibrary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(libraryPath());
    std::stringstream text;
    text << in.rdbuf();
    doc_.Parse(text.str().c_str());
  }
  static rapidjson::Document doc_;
};

rapidjson::Document DailyLibrary::doc_;

TEST_F(DailyLibrary, OneWinnableDealPerDate) {
  ASSERT_FALSE(doc_.HasParseError()) << libraryPath();
  ASSERT_TRUE(doc_.IsObject());
  const std::vector<std::string> dates = allDates();
  ASSERT_EQ(dates.size(), 7671u);
  ASSERT_EQ(doc_.MemberCount(), dates.size());
  size_t i = 0;
  const rapidjson::Document& doc = doc_;
  for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it, ++i) {
    const std::string key = it->name.GetString();
    ASSERT_EQ(key, dates[i]) << "dates out of order or missing";
    const rapidjson::Value& value = it->value;
    ASSERT_TRUE(value.IsArray()) << key;
    ASSERT_EQ(value.Size(), 52u) << key;
    int deal[52];
    for (rapidjson::SizeType k = 0; k < 52; ++k) {
      ASSERT_TRUE(value[k].IsInt()) << key;
      deal[k] = value[k].GetInt();
    }
    ASSERT_EQ(dealcheck::permutationError(deal), "") << key;
    ASSERT_EQ(reference::Playout::play(deal, true), 52) << key << " is not won in draw-three";
  }
}

TEST_F(DailyLibrary, DealsAreFixedByTheDate) {
  ASSERT_TRUE(doc_.IsObject() && doc_.HasMember("2020-01-01") && doc_.HasMember("2020-01-02"));
  // Pinned: players who open the same day must always have been given this deck.
  const int newYear2020[52] = {
      19, 40, 34, 22, 23, 11, 16, 26, 31, 14, 17, 1,  36, 38, 35, 4,  9,  8, 46, 5,  44, 27, 21, 15, 42, 51,
      25, 2,  49, 43, 29, 28, 41, 33, 20, 7,  39, 18, 48, 45, 10, 37, 13, 6, 47, 50, 32, 24, 30, 12, 3,  52,
  };
  const rapidjson::Value& deal = doc_["2020-01-01"];
  ASSERT_TRUE(deal.IsArray());
  for (rapidjson::SizeType k = 0; k < 52; ++k) EXPECT_EQ(deal[k].GetInt(), newYear2020[k]) << k;
  // Neighbouring dates are different games.
  int same = 0;
  for (rapidjson::SizeType k = 0; k < 52; ++k) same += doc_["2020-01-02"][k].GetInt() == deal[k].GetInt();
  EXPECT_LT(same, 20);
}

}  // namespace
