// The daily deal library as shipped: one deal for every date from 2020-01-01 to 2040-12-31, each with a winning
// line, graded through the week, pinned so that no build changes a day's deal.

#include "DailyDeal.h"
#include "DealCheck.h"
#include "Klondike.h"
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

// The environment variable is read at run time and wins over the build directory fixed at compile
// time, so one binary can check either resource tree.
std::string libraryPath() {
  const char* root = std::getenv("SOLITAIRE_RESOURCE_ROOT");
  return std::string(root != nullptr ? root : SOLITAIRE_BUILD_DIR) + "/res/lib.json";
}

// Within 2020 to 2040 this gives six leap years: 2020, 2024, 2028, 2032, 2036 and 2040.
bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Every date of the range in order, in the text form "YYYY-MM-DD".
std::vector<std::string> allDates() {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::vector<std::string> dates;
  // A date needs 11 bytes with its terminator; 40 also holds three ints at full width, 3 * 11
  // digits and signs plus two dashes and the terminator, 36 in all.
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

// The library is parsed once for the whole suite and shared through the static document, so a test
// that changed it would affect those after it.
class DailyLibrary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(libraryPath());
    std::stringstream text;
    text << in.rdbuf();
    // Parse reports failure through HasParseError() instead of throwing; an unreadable file leaves
    // empty text, which is a parse error too.
    doc_.Parse(text.str().c_str());
  }
  static rapidjson::Document doc_;
};

rapidjson::Document DailyLibrary::doc_;

std::string sourceFile(const char* name) { return std::string(SOLITAIRE_SOURCE_DIR) + "/tools/dailylib/" + name; }

// Binary mode keeps the bytes as stored, which both the checksum and the byte-for-byte comparison
// rely on.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A newline at the end of the file adds no extra empty line, so the number of lines can be
// compared directly with the number of dates.
std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The library is fixed data: a new one is a deliberate change of this number (tools/dailylib/LIBRARY.md).
constexpr uint64_t kPinnedLibrary = 0x4390a97842975976ULL;

// 64-bit FNV-1a: xor first, then multiply, wrapping modulo 2^64. The unsigned char matters, since
// a sign-extended byte above 127 would flip the upper bits of the hash.
uint64_t fnv1a(const std::string& bytes) {
  uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

TEST_F(DailyLibrary, OneDealPerDateWithItsWinningLine) {
  ASSERT_FALSE(doc_.HasParseError()) << libraryPath();
  ASSERT_TRUE(doc_.IsObject());
  const std::vector<std::string> dates = allDates();
  // 21 years * 365 days + 6 leap days = 7671.
  ASSERT_EQ(dates.size(), 7671u);
  ASSERT_EQ(doc_.MemberCount(), dates.size());
  const std::vector<std::string> lines = linesOf(sourceFile("lib-solutions.txt"));
  ASSERT_EQ(lines.size(), dates.size());
  size_t i = 0;
  const rapidjson::Document& doc = doc_;
  // Members come in file order, so index i ties together the date, the library entry and the
  // solution line. With equal counts, a missing, repeated or misplaced date fails the key
  // comparison.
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
    // Ten characters of date and a tab make 11. This must hold before substr(11) below, which
    // throws on a shorter line.
    ASSERT_EQ(lines[i].substr(0, 11), key + "\t");
    std::vector<klondike::Move> line;
    ASSERT_TRUE(klondike::parseMoves(lines[i].substr(11), line)) << lines[i];
    // Checked here with the solver's own rules; the daily tests replay every line on the game's table.
    klondike::Position p;
    ASSERT_TRUE(klondike::Position::fromDeal(deal, p));
    // Each move changes p, so a move is judged in the position its predecessors left.
    for (const klondike::Move& m : line) ASSERT_TRUE(klondike::applyMove(p, m)) << key << " " << klondike::toText(m);
    ASSERT_TRUE(p.won()) << key;
  }
}

TEST_F(DailyLibrary, IsPinnedAndShippedAsCommitted) {
  const std::string committed = readAll(sourceFile("lib.json"));
  EXPECT_EQ(fnv1a(committed), kPinnedLibrary)
      << std::hex << fnv1a(committed) << ": lib.json changed; a new library needs a new pinned checksum";
  EXPECT_TRUE(readAll(libraryPath()) == committed) << "the build must ship the committed library unchanged";
}

// Difficulty rises through each week, Monday to Sunday, and the greedy playout wins at most half the days.
TEST_F(DailyLibrary, WeeklyRhythmOfDifficultyAndFewGreedyWins) {
  const std::vector<std::string> grades = linesOf(sourceFile("lib-grades.txt"));
  ASSERT_EQ(grades.size(), 7671u);
  int greedyWins = 0;
  double previous = -1;
  int mondays = 0;
  for (const std::string& row : grades) {
    int y = 0, m = 0, d = 0, greedy = 0;
    double difficulty = 0;
    unsigned long long positions = 0;
    // All six columns must parse; positions is read only to prove that its column is there.
    ASSERT_EQ(std::sscanf(row.c_str(), "%d-%d-%d\t%lf\t%d\t%llu", &y, &m, &d, &difficulty, &greedy, &positions), 6)
        << row;
    // Day 0 starts a new week and is not compared with the day before; its difficulty still
    // becomes the bound for day 1.
    const int weekday = klondike::weekday(klondike::dayNumber(y, m, d));
    if (weekday == 0) {
      ++mondays;
    } else {
      EXPECT_GE(difficulty, previous) << row << " is easier than the day before it in its week";
    }
    previous = difficulty;
    char key[16];
    std::snprintf(key, sizeof key, "%04d-%02d-%02d", y, m, d);
    int deal[52];
    const rapidjson::Value& value = doc_[key];
    for (rapidjson::SizeType k = 0; k < 52; ++k) deal[k] = value[k].GetInt();
    // The grade column holds the number of cards home in draw three, so 52 means a win.
    ASSERT_EQ(reference::Playout::play(deal, true), greedy) << row;
    greedyWins += greedy == 52;
  }
  EXPECT_GT(mondays, 1000);
  // Doubling avoids a fraction: 3835 wins pass (7670), 3836 do not (7672).
  EXPECT_LE(greedyWins * 2, 7671);
}

}  // namespace
