/*
 * Checks how the game reads its two data files: the balance tables held by numManager and the
 * reporting buckets held by InfoHelper. Damaged balance texts are made by editing one good text,
 * and each must leave empty tables that the rest of the economy can still work with. The shipped
 * files are then read for real and held to structural rules, such as growing costs and gapless
 * ranges, more than to single values.
 */
#include <climits>

#include "EconomyFixture.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/ui/LoadingBar.h"

TEST_F(EconomyTest, AnUnusableBalanceFileLeavesEmptyTablesAndOneLogLine) {
  numManager* num = numManager::getInstance();
  const std::string good = tables({});
  std::string missingRow = good;
  // Renaming the last stake keeps seventeen rows, so a check of the row count alone would not
  // notice that B17 is missing.
  missingRow.replace(missingRow.find("\"B17\""), 5, "\"B18\"");
  std::string shortRow = good;
  // The 21 characters are the row of level 75, which loses its fifth cell.
  shortRow.replace(shortRow.find("[1000,750,75,100,200]"), 21, "[1000,750,75,100]");
  std::string textCell = good;
  // The lowest stake becomes a quoted string; numeric text is not accepted as a number.
  textCell.replace(textCell.find("[500,10,"), 8, "[\"500\",10,");

  for (const std::string& bad : {std::string(""), std::string("{"), std::string("[]"), std::string("{\"Level\":{}}"),
                                 missingRow, shortRow, textCell}) {
    // Good tables are loaded before each bad text, so finding them empty proves that the failed
    // read cleared them and did not merely leave them alone.
    ASSERT_TRUE(num->readFromText(good));
    logs.clear();
    EXPECT_FALSE(num->readFromText(bad)) << bad.substr(0, 40);
    EXPECT_TRUE(num->getLevelTable().empty());
    EXPECT_TRUE(num->getBetTable().empty());
    ASSERT_EQ(logs.size(), 1u) << bad.substr(0, 40);
    EXPECT_NE(logs[0].find("data.json"), std::string::npos);
  }

  // Everything that reads the tables gets zeros and nothing divides by zero.
  num->setGameMode(GameMode_Bet);
  num->setBetNum(500);
  EXPECT_EQ(num->getCurBetInfo().undoPrice, 0);
  num->setwin_lable(nullptr);
  num->foundationAddSolitaire({0, 0});
  EXPECT_EQ(num->getEarnedCoins(), 0.0f);
  EXPECT_EQ(num->getGiftReward(), 0);
  EXPECT_EQ(num->getExpNeeded(), 0.0f);
  eng::ui::LoadingBar* bar = eng::ui::LoadingBar::create("");
  scene->addChild(bar);
  num->setexp_bar(bar);
  // With no level rows there is no requirement to divide by, and the bar stays at zero.
  EXPECT_EQ(bar->getPercent(), 0.0f);

  // A missing file is the same.
  eng::FileUtils::getInstance()->setResourceRoot("/nonexistent");
  logs.clear();
  num->read();
  EXPECT_TRUE(num->getLevelTable().empty());
  EXPECT_TRUE(logged("data.json is missing"));
}

TEST_F(EconomyTest, TheShippedBalanceFileHoldsTheLadderAndAGrowingLevelTable) {
  numManager* num = numManager::getInstance();
  num->read();
  ASSERT_EQ(num->getLevelTable().size(), 75u);
  ASSERT_EQ(num->getBetTable().size(), 17u);
  const int ladder[] = {500,    1500,   4000,   7000,    15000,   30000,   55000,   80000,   150000,
                        300000, 550000, 800000, 1500000, 2500000, 4000000, 7000000, 10000000};
  for (size_t i = 0; i < 17; ++i) {
    const betinfo& b = num->getBetTable()[i];
    EXPECT_EQ(b.bet, ladder[i]);
    EXPECT_GT(b.exp, 0);
    EXPECT_GT(b.addflipPrice, 0);
    EXPECT_GT(b.undoPrice, 0);
    EXPECT_GT(b.freecardPrice, 0);
    EXPECT_GT(b.shufflePrice, 0);
    if (i > 0) {
      // Neighbouring stakes may pay equal experience, while the level requirements below must
      // strictly grow.
      EXPECT_GE(b.exp, num->getBetTable()[i - 1].exp);
    }
  }
  // Starts at 2 because each row is compared with the one before it.
  for (int k = 2; k <= 75; ++k) {
    const levelinfo row = num->getLevelRow(k);
    EXPECT_GT(row.exp, num->getLevelRow(k - 1).exp) << k;
    EXPECT_GT(row.coin, 0) << k;
    EXPECT_GT(row.diamond, 0) << k;
  }
  // The gift range is checked from level 1 on; a minimum above the maximum would leave no valid
  // reward to draw.
  for (int k = 1; k <= 75; ++k) {
    EXPECT_GT(num->getLevelRow(k).giftMin, 0);
    EXPECT_LE(num->getLevelRow(k).giftMin, num->getLevelRow(k).giftMax);
  }
  // A new player can pay the lowest stake several times over.
  EXPECT_GE(num->getcoin_num() / num->getBetTable()[0].bet, 4);
}

TEST_F(EconomyTest, TheShippedBucketsCoverEveryBalanceOnce) {
  InfoHelper* info = InfoHelper::getInstance();
  info->readData();
  for (const std::vector<numInfo>* buckets : {&info->getCoinBuckets(), &info->getDiamondBuckets()}) {
    ASSERT_EQ(buckets->size(), 130u);
    EXPECT_EQ(buckets->front().min, 0);
    // The last bucket reaches the largest possible balance, so no amount can lie above the table.
    EXPECT_EQ(buckets->back().max, LLONG_MAX);
    for (size_t i = 0; i < buckets->size(); ++i) {
      EXPECT_LE((*buckets)[i].min, (*buckets)[i].max);
      EXPECT_FALSE((*buckets)[i].tag.empty());
      if (i > 0) {
        // Each range starts one past the end of the previous one, which rules out both gaps and
        // overlaps.
        EXPECT_EQ((*buckets)[i].min, (*buckets)[i - 1].max + 1) << i;
      }
    }
  }
  EXPECT_EQ(info->format_coin(2000), "2000-2499");
  EXPECT_EQ(info->format_diamond(100), "100-109");
  EXPECT_EQ(info->format_coin(LLONG_MAX), "630000000000000+");
}
