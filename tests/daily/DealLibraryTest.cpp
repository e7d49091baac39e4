// The daily deal library as the game reads it: a date's deal is the one the file holds under the date's
// text, the same on every read; a bad file or a bad entry is logged and the date gets its derived deal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include "DailyDeal.h"
#include "ReadData.h"

namespace {

// Compares decks as plain vectors copied out of a ReadData, with 1 to 52 in order standing for
// both a fresh and a failed read. The first test uses the engine's own resource setup after a
// reset, while BadLibrary points the shared FileUtils at a temporary folder and gathers log lines
// through a hook. Both changes outlive a fixture, so its TearDown has to undo them.
std::vector<int> deckOf(int* cards) { return std::vector<int>(cards, cards + ReadData::kCards); }

std::vector<int> orderedDeck() {
  std::vector<int> deck(ReadData::kCards);
  std::iota(deck.begin(), deck.end(), 1);
  return deck;
}

TEST(DealLibrary, ADateDealsWhatTheLibraryHoldsForItOnEveryRead) {
  eng::FileUtils::getInstance()->reset();
  ReadData first, second;
  EXPECT_EQ(deckOf(first.data()), orderedDeck()) << "a fresh deal is the ordered deck";
  ASSERT_TRUE(first.read("2026-12-24"));
  // A copy, so that later checks don't depend on the reader's own array.
  const std::vector<int> deal = deckOf(first.data());
  EXPECT_EQ(deckOf(second.readdata("2026-12-24")), deal);
  // The ordered deck is also what a failed read deals, so a real deal has to differ from it.
  EXPECT_NE(deal, orderedDeck());
  std::vector<int> sorted = deal;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, orderedDeck());
  ReadData other;
  EXPECT_NE(deckOf(other.readdata("2026-12-25")), deal);
}

class BadLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    root_ = std::filesystem::temp_directory_path() / ("daily_lib_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "res");
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(root_.string());
    files->clearSearchPaths();
    files->addSearchPath("res");
    eng::setLogHook([this](const std::string& line) { logs_.push_back(line); });
  }
  void TearDown() override {
    // The hook captures this fixture, so it must be gone before the fixture is destroyed.
    eng::setLogHook(nullptr);
    eng::FileUtils::getInstance()->reset();
    std::filesystem::remove_all(root_);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a read.
  void write(const std::string& text) { std::ofstream(root_ / "res" / "lib.json") << text; }
  bool loggedByReader() const {
    for (const std::string& l : logs_) {
      if (l.find("ReadData") != std::string::npos && l.find("2026-12-24") != std::string::npos) return true;
    }
    return false;
  }

  std::filesystem::path root_;
  std::vector<std::string> logs_;
};

// The suffix is raw JSON with its own comma: cards(51, ",53") gives 1 to 51 and then 53, the right
// length with one bad card.
std::string cards(int count, const std::string& last = "") {
  std::string list;
  for (int i = 1; i <= count; ++i) list += (i == 1 ? "" : ",") + std::to_string(i);
  return "[" + list + last + "]";
}

// Whatever is wrong with the library, the date still gets a deal: the one derived from it and proven winnable.
TEST_F(BadLibrary, DealsTheDateDerivedDealAndSaysWhy) {
  const klondike::DerivedDeal derived = klondike::dealForDate(2026, 12, 24);
  ASSERT_FALSE(derived.fallback);
  klondike::Position start;
  ASSERT_TRUE(klondike::Position::fromDeal(derived.deal.data(), start));
  ASSERT_EQ(klondike::Solver().solve(start).verdict, klondike::Verdict::Winnable);
  const std::vector<int> derivedDeck(derived.deal.begin(), derived.deal.end());
  struct Case {
    const char* what;
    std::string file;  // "" = no file at all
  };
  const std::string reversed = [] {
    std::string list;
    for (int i = 52; i >= 1; --i) list += (i == 52 ? "" : ",") + std::to_string(i);
    return "[" + list + "]";
  }();
  const Case cases[] = {
      {"no library", ""},
      {"not JSON", "{\"2026-12-24\": [1, 2,"},
      {"not an object", "[" + reversed + "]"},
      {"no deal for the date", "{\"2026-12-23\": " + reversed + "}"},
      {"not an array", "{\"2026-12-24\": 7}"},
      {"short", "{\"2026-12-24\": " + cards(51) + "}"},
      {"long", "{\"2026-12-24\": " + cards(52, ",1") + "}"},
      {"a card twice", "{\"2026-12-24\": " + cards(51, ",1") + "}"},
      {"a card out of range", "{\"2026-12-24\": " + cards(51, ",53") + "}"},
      {"not a number", "{\"2026-12-24\": " + cards(51, ",\"x\"") + "}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(root_ / "res" / "lib.json");
    if (!c.file.empty()) write(c.file);
    logs_.clear();
    ReadData deal;
    EXPECT_FALSE(deal.read("2026-12-24"));
    EXPECT_EQ(deckOf(deal.data()), orderedDeck());
    EXPECT_TRUE(loggedByReader());
    ReadData dealt;
    EXPECT_EQ(deckOf(dealt.readdata("2026-12-24")), derivedDeck);
  }
  write("{\"2026-12-24\": " + reversed + "}");
  ReadData good;
  EXPECT_TRUE(good.read("2026-12-24"));
  EXPECT_EQ(good.data()[0], 52);
  EXPECT_EQ(good.data()[51], 1);
  ReadData notADate;
  EXPECT_EQ(deckOf(notADate.readdata("2026-02-30")), orderedDeck());
}

// Past the library: a deal from the date alone, the same on every device, proven winnable within the budget,
// different from day to day and never the ordered deck.
TEST(DealLibrary, ADatePastTheLibraryGetsItsOwnProvenDeal) {
  eng::FileUtils::getInstance()->reset();
  std::vector<std::vector<int>> seen;
  for (const char* key : {"2041-01-01", "2041-01-02", "2019-12-31", "2100-02-28"}) {
    SCOPED_TRACE(key);
    ReadData a, b;
    EXPECT_FALSE(a.read(key));
    const std::vector<int> deal = deckOf(a.readdata(key));
    EXPECT_EQ(deckOf(b.readdata(key)), deal);
    EXPECT_NE(deal, orderedDeck());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), deal), seen.end());
    seen.push_back(deal);
    klondike::Position start;
    ASSERT_TRUE(klondike::Position::fromDeal(deal.data(), start));
    EXPECT_EQ(klondike::Solver().solve(start).verdict, klondike::Verdict::Winnable);
  }
  // Should the rule's tries all fail, the fixed deal is proven winnable, and so is every renaming of its suits.
  for (int renaming = 0; renaming < 8; ++renaming) {
    const klondike::Deal d = klondike::renameSuits(klondike::kFallbackDeal, renaming);
    EXPECT_EQ(klondike::solveDeal(d.data()).verdict, klondike::Verdict::Winnable) << renaming;
  }
}

}  // namespace
