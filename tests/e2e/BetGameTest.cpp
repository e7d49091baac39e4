// A bet game from launch to payout: a fresh install at home, "play" pays the stake and deals, the game
// is played to the end by taps and drags, "collect" goes home and pays out, and a relaunched app still
// has the new balances.
#include "GameFixture.h"
#include "TablePlayer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/KeyValueStore.h"

#include "Flips.h"
#include "levelup.h"
#include "win.h"

namespace e2e {
namespace {

// Deals for stake 500 in draw-three from this seed fall in the band of 7 to 9 cards for the
// generator's greedy playout: a hard deal that still has a solution.
constexpr long kSeed = 12;

// The store writes of one whole bet game as the README's table gives them (0 when the row is missing).
uint64_t readmeStoreWrites() {
  std::ifstream readme(SOLITAIRE_SOURCE_DIR "/README.md");
  for (std::string line; std::getline(readme, line);) {
    if (line.find("| Store writes caused by one whole bet game") != 0) continue;
    const size_t figure = line.find('|', 1);
    return figure == std::string::npos ? 0 : std::strtoull(line.c_str() + figure + 1, nullptr, 10);
  }
  return 0;
}

class BetGame : public GameTest {
 protected:
  // Plays the planned moves until the collect button offers the rest; checks the board after each.
  void playToCollect() {
    Command* command = Command::getInstance();
    Board board = readBoard(command->getFlips()->getFlipnum());
    const std::vector<Move> plan = planWin(board);
    ASSERT_FALSE(plan.empty()) << "no winning line found for\n" << describe(board);
    TablePlayer player(app());
    for (const Move& move : plan) {
      if (command->getCollectbtn()->isVisible()) return;
      board = apply(board, move);
      player.perform(move);
      const Board real = readBoard(command->getFlips()->getFlipnum());
      ASSERT_EQ(real.key(), board.key()) << "after " << move.describe() << "\nexpected\n"
                                         << describe(board) << "found\n"
                                         << describe(real);
    }
    FAIL() << "the plan ended without the collect button";
  }
};

TEST_F(BetGame, FromAFreshInstallThroughAWonGameToThePayoutThatSurvivesARestart) {
  // A fresh install opens at home.
  ASSERT_NE(running<Start>(), nullptr);
  const uint64_t writesAtHome = eng::KeyValueStore::getInstance()->writeCount();
  numManager* economy = numManager::getInstance();
  EXPECT_EQ(economy->getcoin_num(), 2000);
  EXPECT_EQ(economy->getdiamon_num(), 100);
  EXPECT_EQ(economy->getLevelNum(), 1);
  EXPECT_EQ(running<Start>()->getBetnum(), 500);
  EXPECT_EQ(running<Start>()->getFlipMode(), DrawThree);
  EXPECT_EQ(text("coin_text"), numManager::format_coin_num(2000));
  EXPECT_EQ(text("diamon_text"), numManager::format_diamon_num(100));
  EXPECT_EQ(text("bet_text"), "500");
  EXPECT_EQ(text("each_text"), "25");
  EXPECT_TRUE(visible("sel_3"));
  EXPECT_FALSE(visible("sel_1"));
  EXPECT_FALSE(enabled("lose"));
  EXPECT_TRUE(enabled("add"));

  // "play" pays the stake and deals a game from the generator.
  Start::setNextDealSeed(kSeed);
  tapNode("play");
  ASSERT_NE(running<GameScene>(), nullptr);
  EXPECT_EQ(economy->getcoin_num(), 1500);
  EXPECT_EQ(DataManager::getInstance()->getSelectBetnum(), 500);
  EXPECT_EQ(Command::getInstance()->getFlipMode(), DrawThree);
  EXPECT_TRUE(visible("bet_image"));
  EXPECT_TRUE(visible("win_image"));
  EXPECT_FALSE(visible("date_image"));
  EXPECT_EQ(text("bet_num_text"), "500");
  app().advance(3.0f);  // the deal animation

  playToCollect();
  if (HasFatalFailure()) return;
  tapNode("Collect");
  app().advance(20.0f);  // every open card flies home
  ASSERT_TRUE(Command::getInstance()->canWin());

  // The win dialog carries the settlement: 52 cards at 25 coins with the full-house bonus of 50 %,
  // and the stake's experience with the same bonus.
  win* dialog = findLayer<win>(scene());
  ASSERT_NE(dialog, nullptr) << "no win dialog after the last card went home";
  const wininfo record = dialog->getInfo();
  EXPECT_EQ(record.mode, GameMode_Bet);
  EXPECT_EQ(record.coin, 52 * 25 * 3 / 2);
  EXPECT_EQ(record.exp, economy->getCurBetInfo().exp * 3 / 2);
  EXPECT_EQ(economy->getcoin_num(), 1500) << "nothing is paid before collect";

  tapNode("collect");
  ASSERT_NE(running<Start>(), nullptr);
  app().advance(10.0f);  // the counting animations and the experience award
  EXPECT_EQ(economy->getcoin_num(), 1500 + record.coin);
  EXPECT_EQ(text("coin_text"), numManager::format_coin_num(1500 + record.coin));

  // The award of 30 fills the 30 that level 2 needs: the level rises and its rewards wait in a dialog.
  const levelinfo level2 = economy->getLevelRow(2);
  ASSERT_EQ(level2.exp, record.exp) << "the level table changed; this check assumes an exact level-up";
  EXPECT_EQ(economy->getLevelNum(), 2);
  EXPECT_EQ(economy->getExp(), 0.0f);
  levelup* levelDialog = findLayer<levelup>(scene());
  ASSERT_NE(levelDialog, nullptr);
  EXPECT_EQ(levelDialog->getCoins(), level2.coin);
  EXPECT_EQ(levelDialog->getDiamonds(), level2.diamond);
  tapNode("levelup_root/collect");
  app().advance(3.0f);
  const long long coins = 1500 + record.coin + level2.coin;
  const long long diamonds = 100 + level2.diamond;
  EXPECT_EQ(economy->getcoin_num(), coins);
  EXPECT_EQ(economy->getdiamon_num(), diamonds);

  // Every write is a synced transaction: a game writes a few times per settled move, never per frame. The
  // README gives the figure this game makes; the two must not drift apart.
  const uint64_t gameWrites = eng::KeyValueStore::getInstance()->writeCount() - writesAtHome;
  RecordProperty("store_writes", std::to_string(gameWrites));
  std::printf("store writes from home through the game to the payout: %llu\n",
              static_cast<unsigned long long>(gameWrites));
  EXPECT_EQ(gameWrites, readmeStoreWrites()) << "the README's figure for the store writes of one bet game";

  // A relaunched app reads the same balances back from the store.
  restart();
  ASSERT_NE(running<Start>(), nullptr);
  economy = numManager::getInstance();
  EXPECT_EQ(economy->getcoin_num(), coins);
  EXPECT_EQ(economy->getdiamon_num(), diamonds);
  EXPECT_EQ(economy->getLevelNum(), 2);
  EXPECT_EQ(text("coin_text"), numManager::format_coin_num(coins));
  EXPECT_EQ(running<Start>()->getBetnum(), 500);
}

}  // namespace
}  // namespace e2e
