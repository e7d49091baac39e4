// One table scene replacing another: the old game's end is reported for the old game, once, and the new game
// keeps its piles, its bookkeeping and its own end report.
#include <numeric>
#include <vector>

#include "tests/dialogs/DialogFixture.h"

namespace {

using TableTeardown = dialogs_test::DialogTest;

std::vector<std::string> betWins() {
  std::vector<std::string> out;
  for (const auto& r : AnalyticsRecorder::getInstance().ofKind("event"))
    if (r.id == "00BetWin") out.push_back(r.attributes.at("bet_win"));
  return out;
}

TEST_F(TableTeardown, ANewTableReportsTheOldGamesEndAndKeepsItsOwnGame) {
  startBet();  // stake 500
  ASSERT_TRUE(betWins().empty());
  const int oldHome = numManager::getInstance()->getfoundationSolitaireNum();

  std::vector<int> deal(52);
  std::iota(deal.begin(), deal.end(), 1);
  eng::Director::getInstance()->replaceScene(GameScene::createScene(deal.data(), GameMode_Bet, "", 1500));
  app().step();
  app().advance(3.0f);
  GameScene* table = running<GameScene>();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Command::getInstance()->getGameScene(), table);
  EXPECT_EQ(betWins(), (std::vector<std::string>{"500_" + std::to_string(oldHome)})) << "the old game, once";
  // The new game is whole: its piles, its stake and its coins-earned counter.
  ASSERT_NE(Command::getInstance()->getWaste(), nullptr);
  EXPECT_EQ(Command::getInstance()->getTable7()->size(), 7u);
  EXPECT_EQ(numManager::getInstance()->getGameMode(), GameMode_Bet);
  EXPECT_EQ(numManager::getInstance()->getCurBetInfo().bet, 1500);

  // Leaving the new game reports its own end.
  const int newHome = numManager::getInstance()->getfoundationSolitaireNum();
  eng::Director::getInstance()->replaceScene(Start::createScene(wininfo{}));
  app().step();
  EXPECT_EQ(betWins(), (std::vector<std::string>{"500_" + std::to_string(oldHome), "1500_" + std::to_string(newHome)}));
}

}  // namespace
