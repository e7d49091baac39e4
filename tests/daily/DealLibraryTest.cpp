// The daily deal library as the game reads it: a date's deal is the one the file holds under the date's
// text, the same on every read; a bad file or a bad entry deals the ordered deck and says why.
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

TEST_F(BadLibrary, DealsTheOrderedDeckAndSaysWhy) {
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
    // Removing a file that isn't there is no error, which the first case relies on.
    std::filesystem::remove(root_ / "res" / "lib.json");
    if (!c.file.empty()) write(c.file);
    // Otherwise a line logged for an earlier case would satisfy this one.
    logs_.clear();
    ReadData deal;
    EXPECT_FALSE(deal.read("2026-12-24"));
    EXPECT_EQ(deckOf(deal.data()), orderedDeck());
    EXPECT_TRUE(loggedByReader());
  }
  // A good file under the same name must still be read after all the failures.
  write("{\"2026-12-24\": " + reversed + "}");
  ReadData good;
  EXPECT_TRUE(good.read("2026-12-24"));
  EXPECT_EQ(good.data()[0], 52);
  EXPECT_EQ(good.data()[51], 1);
}

}  // namespace
