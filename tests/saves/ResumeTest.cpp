// A game in progress survives the app: played by taps for a while (draws, redeals, moves with the automatic moves
// they cause, a bought free card, undos), the store copied as a killed app would leave it, and a second app
// launched on the copy returns to the same table, card for card, with the same balances and an undo that still
// goes back to the deal.
#include <filesystem>
#include <string>

#include "board/BoardInvariant.h"
#include "e2e/GameFixture.h"
#include "e2e/TablePlayer.h"

#include "Back.h"
#include "Flips.h"
#include "Prop.h"
#include "DailyControl.h"
#include "SavedGame.h"

namespace saves {
namespace {

using e2e::Board;
using e2e::Move;
using e2e::TablePlayer;

constexpr long kSeed = 12;

// The table without the time played: what the controller holds now.
std::string table() {
  SavedGame game = SavedGame::capture();
  game.seconds = 0;
  return game.encode();
}

Board board() { return e2e::readBoard(Command::getInstance()->getFlips()->getFlipnum()); }

class Resume : public e2e::GameTest {
 protected:
  void startBetGame() {
    Start::setNextDealSeed(kSeed);
    tapNode("play");
    ASSERT_NE(running<GameScene>(), nullptr);
    app().advance(3.0f);
  }

  // One step of a simple player: a move between piles when there is one, else the stock.
  bool playOne(TablePlayer& player, int step) {
    const std::vector<Move> moves = e2e::candidateMoves(board());
    if (moves.empty()) return false;
    std::vector<Move> table;
    for (const Move& m : moves) {
      if (m.kind != Move::Draw && m.kind != Move::Redeal) table.push_back(m);
    }
    // Now and then the stock even when a card could move, so that the stock goes round.
    const bool stock = table.empty() || step % 3 == 0;
    player.perform(stock ? moves.back() : table.front());
    return true;
  }

  void undo(TablePlayer& player) {
    Prop* button = Back::getInstance()->getBackBtn();
    ASSERT_NE(button, nullptr);
    // An automatic chain being taken back keeps the button off until its player move is undone too.
    for (int frame = 0; frame < 120 && !button->isEnable(); ++frame) app().step();
    ASSERT_TRUE(button->isEnable());
    const bool free = button->getFreeNum() > 0;
    tapNode("revoke");
    if (!free) tapNode("use");
    player.settle();
  }

  static void copyStore(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const char* file : {"store.db", "store.db-wal"}) {
      if (fs::exists(from + file)) fs::copy_file(from + file, to + file, fs::copy_options::overwrite_existing);
    }
  }
};

TEST_F(Resume, ASecondAppOnACopyOfTheStoreReturnsToTheSameTableAndUndoesBackToTheDeal) {
  DataManager::getInstance()->setisAutoCollect(true);
  DataManager::getInstance()->setDiamonnum(1000);
  restart();
  startBetGame();
  const Board dealt = board();
  TablePlayer player(app());
  tapNode("shuffle");  // bought: the face-down cards take new identities, which undo must give back
  tapNode("use");
  player.settle();
  bool redealt = false;
  for (int step = 0; step < 60; ++step) {
    const Board before = board();
    if (!playOne(player, step)) break;
    if (before.stock.empty() && !before.hand.empty()) redealt = true;
  }
  ASSERT_TRUE(redealt);
  tapNode("freecard");
  tapNode("use");
  player.settle();
  for (int i = 0; i < 3; ++i) undo(player);

  bool automatic = false;
  for (const backinfo& record : Back::getInstance()->getHistory()) automatic |= record.isAuto;
  ASSERT_TRUE(automatic) << "no automatic move was made";
  ASSERT_GT(InfoHelper::getInstance()->getPropCounts()[1], 0) << "the free card was used";
  ASSERT_FALSE(SavedGame::capture().memories.empty()) << "the shuffled cards remember who they were";
  const std::string before = table();
  const Board beforeBoard = board();
  const long long coins = numManager::getInstance()->getcoin_num();
  const long long diamonds = numManager::getInstance()->getdiamon_num();
  const std::string earned = text("win_num_text");
  const int freeUndos = Back::getInstance()->getBackBtn()->getFreeNum();

  // The copy is taken while the first app still runs, as a kill would leave the files.
  dataDir = testDir() + "copy/";
  copyStore(testDir(), dataDir);
  restart();

  ASSERT_NE(running<GameScene>(), nullptr) << "the app returns to the table";
  EXPECT_TRUE(board::BoardInvariant(true)) << "the cards lie in place at once, without a deal";
  EXPECT_EQ(table(), before);
  EXPECT_EQ(board().key(), beforeBoard.key()) << e2e::describe(board()) << "\nexpected\n" << e2e::describe(beforeBoard);
  EXPECT_EQ(numManager::getInstance()->getcoin_num(), coins);
  EXPECT_EQ(numManager::getInstance()->getdiamon_num(), diamonds);
  EXPECT_EQ(text("win_num_text"), earned);
  EXPECT_EQ(Back::getInstance()->getBackBtn()->getFreeNum(), freeUndos);
  EXPECT_FALSE(logged("SavedGame:"));

  TablePlayer again(app());
  for (int i = 0; Back::getInstance()->getBackVecSize() > 0; ++i) {
    ASSERT_LT(i, 400) << "undo does not reach the deal";
    undo(again);
  }
  EXPECT_EQ(board().key(), dealt.key()) << e2e::describe(board()) << "\nexpected\n" << e2e::describe(dealt);
  EXPECT_TRUE(board::BoardInvariant(true));
  EXPECT_EQ(text("win_num_text"), "0");
}

TEST_F(Resume, ADailyChallengeResumesOnItsDayAndLeavingItForgetsIt) {
  DailyControl::getInstance()->selectDay({2026, 3, 7});
  int deal[52];
  for (int i = 0; i < 52; ++i) deal[i] = 52 - i;
  Command::getInstance()->setFlipMode(DrawThree);
  eng::Director::getInstance()->replaceScene(GameScene::createScene(deal, GameMode_Daily, "2026-03-07", 0));
  app().step();
  app().advance(3.0f);
  TablePlayer player(app());
  player.perform(Move{Move::Draw});
  player.perform(Move{Move::Draw});
  const std::string before = table();

  DailyControl::resetInstance();  // a new process has no selection
  restart();
  ASSERT_NE(running<GameScene>(), nullptr);
  EXPECT_EQ(numManager::getInstance()->getGameMode(), GameMode_Daily);
  EXPECT_EQ(DailyControl::getInstance()->getCurSelYMD(), (YMD{2026, 3, 7})) << "the win is settled on its day";
  EXPECT_EQ(text("date_text"), "7 Mar 2026");
  EXPECT_EQ(Command::getInstance()->getFlipMode(), DrawThree);
  EXPECT_EQ(table(), before);

  tapNode("exit");
  tapNode("yes");
  app().advance(0.5f);
  ASSERT_NE(running<Start>(), nullptr);
  EXPECT_EQ(DataManager::getInstance()->getSavedGame(), "") << "a game left is not resumed";
  restart();
  EXPECT_NE(running<Start>(), nullptr);
  DailyControl::resetInstance();
}

TEST_F(Resume, GoingToTheBackgroundKeepsTheTimePlayedSinceTheLastAction) {
  startBetGame();
  TablePlayer player(app());
  player.perform(Move{Move::Draw});
  SavedGame saved;
  ASSERT_TRUE(SavedGame::load(saved));
  const double atDraw = saved.seconds;
  app().advance(20.0f);
  ASSERT_TRUE(SavedGame::load(saved));
  EXPECT_DOUBLE_EQ(saved.seconds, atDraw) << "no write while nothing happens";
  app().enterBackground();
  ASSERT_TRUE(SavedGame::load(saved));
  EXPECT_GE(saved.seconds, atDraw + 19.9);
  restart();  // the system ends the app while it is away
  ASSERT_NE(running<GameScene>(), nullptr);
  EXPECT_GE(SavedGame::capture().seconds, atDraw + 19.9);
}

}  // namespace
}  // namespace saves
