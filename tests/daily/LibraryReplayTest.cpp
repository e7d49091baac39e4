// Every winning line of the daily library, played on the game's own table: each deal is dealt by the table
// scene in daily mode and each move is carried out by the controller, allowed only as the game's move rules and
// touch handling allow it (a card its foundation takes is not moved to a column by a tap or a drag; redeals go
// through the pass counter, which has two). Every line must end with all 52 cards home.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "tests/e2e/GameFixture.h"

#include "Command.h"
#include "DailyControl.h"
#include "Flips.h"
#include "Foundation.h"
#include "GameScene.h"
#include "Hand.h"
#include "Klondike.h"
#include "Solitaire.h"
#include "Table.h"
#include "Waste.h"

namespace {

template <class List, class Item>
bool holds(const List& list, Item item) {
  for (auto* x : list)
    if (x == item) return true;
  return false;
}

// One move of the notation through the controller; empty when it was carried out, else why it was refused.
std::string play(const klondike::Move& m) {
  Command* c = Command::getInstance();
  const std::vector<Table*> columns = c->tables();
  const std::vector<Foundation*> homes = c->foundations();
  auto toColumn = [&](Solitaire* card, int to, bool top) -> std::string {
    if (card == nullptr || card->getStatus() != FaceUp) return "no face-up card to move";
    if (top && !c->canGoFoundation(card->getIndex()).empty()) return "a tap or drag sends this card home";
    if (to < 1 || to > 7 || !holds(c->canGoTable(card->getIndex()), columns[static_cast<size_t>(to - 1)]))
      return "the column does not take it";
    c->moveTo(card, columns[static_cast<size_t>(to - 1)], false);
    return "";
  };
  auto home = [&](Solitaire* card) -> std::string {
    if (card == nullptr) return "no card";
    const std::vector<Foundation*> f = c->canGoFoundation(card->getIndex());
    if (f.empty()) return "no foundation takes it";
    c->moveTo(card, f.front(), false);
    return "";
  };
  switch (m.kind) {
    case klondike::Move::Draw:
      if (c->getWaste()->empty()) return "the stock is empty";
      c->deal(c->getWaste()->top());
      return "";
    case klondike::Move::Redeal:
      if (!c->getWaste()->empty() || c->getHand()->empty()) return "no redeal now";
      if (c->getFlips()->getFlipnum() < 1) return "no pass left";
      c->getFlips()->reDeal();
      return "";
    case klondike::Move::WasteToFoundation:
      return home(c->getHand()->top());
    case klondike::Move::WasteToColumn:
      return toColumn(c->getHand()->top(), m.to, true);
    case klondike::Move::ColumnToFoundation:
      return home(columns[static_cast<size_t>(m.from - 1)]->top());
    case klondike::Move::ColumnToColumn: {
      Table* from = columns[static_cast<size_t>(m.from - 1)];
      if (m.count < 1 || static_cast<size_t>(m.count) > from->size()) return "not that many cards";
      return toColumn(from->getVector()->at(from->size() - static_cast<size_t>(m.count)), m.to, m.count == 1);
    }
    case klondike::Move::FoundationToColumn:
      for (Foundation* f : homes) {
        if (!f->empty() && klondike::suitOf(f->top()->getIndex()) == m.from) return toColumn(f->top(), m.to, true);
      }
      return "no foundation of that suit";
  }
  return "unknown move";
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The table saves the game after every settled move; on a memory file system those syncs cost nothing, and
// thousands of games are played here.
class LibraryReplay : public e2e::GameTest {
 protected:
  void SetUp() override {
    if (std::filesystem::is_directory("/dev/shm")) {
      dataDir = "/dev/shm/solitaire-replay-" + std::to_string(::getpid());
      std::filesystem::create_directories(dataDir);
    }
    e2e::GameTest::SetUp();
  }
  void TearDown() override {
    e2e::GameTest::TearDown();
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
  }
};

TEST_F(LibraryReplay, EveryWinningLineWinsOnTheGamesTable) {
  rapidjson::Document lib;
  lib.Parse(readAll(std::string(SOLITAIRE_BUILD_DIR) + "/res/lib.json").c_str());
  ASSERT_TRUE(lib.IsObject());
  std::ifstream lines(std::string(SOLITAIRE_SOURCE_DIR) + "/tools/dailylib/lib-solutions.txt");
  DailyControl::getInstance()->selectDay({2026, 3, 7});
  // The sanitizer builds are several times slower: they replay every seventh date.
#if defined(__SANITIZE_ADDRESS__)
  const int every = 7;
#else
  const int every = 1;
#endif
  int played = 0;
  int row = 0;
  for (std::string text; std::getline(lines, text); ++row) {
    if (row % every != 0) continue;
    const std::string date = text.substr(0, 10);
    SCOPED_TRACE(date);
    ASSERT_TRUE(lib.HasMember(date.c_str()));
    int deal[52];
    for (rapidjson::SizeType k = 0; k < 52; ++k) deal[k] = lib[date.c_str()][k].GetInt();
    std::vector<klondike::Move> line;
    ASSERT_TRUE(klondike::parseMoves(text.substr(11), line));

    Command::getInstance()->setFlipMode(DrawThree);
    eng::Director::getInstance()->replaceScene(GameScene::createScene(deal, GameMode_Daily, date, 0));
    app().step();
    app().advance(1.5f);  // the deal turns the column tops up at its end
    Command* c = Command::getInstance();
    for (size_t i = 0; i < line.size(); ++i) {
      const std::string refused = play(line[i]);
      ASSERT_EQ(refused, "") << "move " << i + 1 << " " << klondike::toText(line[i]);
      // Redealt cards take their places in the stock as they land.
      if (line[i].kind == klondike::Move::Redeal) app().advance(1.5f);
    }
    ASSERT_TRUE(c->canWin()) << "the line ends before every card is home";
    ++played;
  }
  EXPECT_EQ(played, (7671 + every - 1) / every);
  DailyControl::resetInstance();
}

}  // namespace
