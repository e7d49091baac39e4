// An experience award paid on the home screen is stored whole when it starts: leaving the home screen while the
// bar still fills, or a kill at any write from the payout to the level-up dialog's collect, loses nothing and
// pays nothing twice.
#include "tests/dialogs/DialogFixture.h"
#include "tests/e2e/KillAtEveryWrite.h"

#include "SavedGame.h"
#include "levelup.h"

namespace {

using ExperienceAward = dialogs_test::DialogTest;

// 80 experience from level 1: level 2 at 30 (its row pays 1,000 coins and 10 diamonds), then 50 towards level 3.
wininfo eightyExperience() {
  wininfo record;
  record.mode = GameMode_Bet;
  record.coin = 100;
  record.exp = 80;
  return record;
}

struct Stored {
  long long coins, diamonds;
  int level;
  float exp;
  int owedCoins, owedDiamonds;
  bool resultKept;
};

Stored stored() {
  DataManager* data = DataManager::getInstance();
  Stored s{data->getCoinnum(),
           data->getDiamonnum(),
           data->getLevelnum(),
           data->getExp(),
           0,
           0,
           !data->getPendingResult().empty()};
  data->getLevelReward(s.owedCoins, s.owedDiamonds);
  return s;
}

TEST_F(ExperienceAward, LeavingTheHomeScreenDuringTheAwardKeepsItsLevelAndItsRewards) {
  ASSERT_EQ(numManager::getInstance()->getLevelRow(2).coin, 1000);
  const Stored before = stored();
  eng::Director::getInstance()->replaceScene(Start::createScene(eightyExperience()));
  app().step();
  app().advance(0.3f);
  tapNode("play");  // the bar is still filling
  ASSERT_NE(running<GameScene>(), nullptr);
  const Stored during = stored();
  EXPECT_EQ(during.level, 2);
  EXPECT_NEAR(during.exp, 50.0f, 0.01f);
  EXPECT_EQ(during.owedCoins, 1000);
  EXPECT_EQ(during.owedDiamonds, 10);
  EXPECT_EQ(during.coins, before.coins + 100 - 500) << "the game's coins paid, the next stake taken";

  // The next home screen offers the level-up that the first one had no time to show; collect pays it once.
  eng::Director::getInstance()->replaceScene(Start::createScene(wininfo{}));
  app().step();
  app().advance(0.5f);
  levelup* dialog = one<levelup>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getCoins(), 1000);
  EXPECT_EQ(dialog->getDiamonds(), 10);
  tapNode("collect");
  app().advance(1.0f);
  EXPECT_EQ(one<levelup>(), nullptr);
  const Stored after = stored();
  EXPECT_EQ(after.coins, during.coins + 1000);
  EXPECT_EQ(after.diamonds, before.diamonds + 10);
  EXPECT_EQ(after.owedCoins, 0);
  EXPECT_EQ(numManager::getInstance()->getcoin_num(), after.coins);
  // Nothing more is owed: a later home screen offers nothing.
  restart();
  app().advance(0.5f);
  EXPECT_EQ(one<levelup>(), nullptr);
  EXPECT_EQ(stored().coins, after.coins);
}

TEST_F(ExperienceAward, AKillAtAnyWriteFromThePayoutToTheLevelUpCollectLeavesTheBalancesInStep) {
  const wininfo record = eightyExperience();
  SavedGame::keepResult(SavedGame::Result{record, 20});  // as the win dialog leaves it
  const Stored s0 = stored();
  ASSERT_TRUE(s0.resultKept);
  int states[3] = {0, 0, 0};
  e2e::killAtEveryWrite(
      [this, record] {
        eng::Director::getInstance()->replaceScene(Start::createScene(record));
        app().step();
        app().advance(2.0f);  // the whole award
        tapNode("collect");
        app().advance(1.0f);
      },
      [&](int) {
        const Stored s = stored();
        if (s.resultKept) {  // nothing paid yet
          EXPECT_EQ(s.coins, s0.coins);
          EXPECT_EQ(s.level, 1);
          EXPECT_EQ(s.exp, s0.exp);
          EXPECT_EQ(s.owedCoins, 0);
          ++states[0];
        } else if (s.owedCoins > 0) {  // paid, the level-up's rewards owed
          EXPECT_EQ(s.coins, s0.coins + 100);
          EXPECT_EQ(s.diamonds, s0.diamonds);
          EXPECT_EQ(s.level, 2);
          EXPECT_NEAR(s.exp, 50.0f, 0.01f);
          EXPECT_EQ(s.owedCoins, 1000);
          EXPECT_EQ(s.owedDiamonds, 10);
          ++states[1];
        } else {  // all paid
          EXPECT_EQ(s.coins, s0.coins + 100 + 1000);
          EXPECT_EQ(s.diamonds, s0.diamonds + 10);
          EXPECT_EQ(s.level, 2);
          EXPECT_EQ(s.owedDiamonds, 0);
          ++states[2];
        }
      });
  EXPECT_GT(states[0], 0);
  EXPECT_GT(states[2], 0);
}

}  // namespace
