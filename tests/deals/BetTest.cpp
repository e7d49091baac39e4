// The bet ladder, the bands each tier draws, and the bet game's deal: band, attempts, accepted deal.

#include "BetLadder.h"
#include "DealCheck.h"
#include "ReferencePlayout.h"
#include "SeleteBet.h"
#include "Start.h"
#include "alpha.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(BetLadder, StepsUpAndDownAndStopsAtTheEnds) {
  struct Case {
    int stake, up, down;
  };
  const Case cases[] = {
      {500, 1500, 0}, {1500, 4000, 500}, {80000, 150000, 55000}, {7000000, 10000000, 4000000}, {10000000, 0, 7000000},
      {123, 0, 0},    {0, 0, 0},         {-500, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Start::addBet(c.stake), c.up) << c.stake;
    EXPECT_EQ(Start::loseBet(c.stake), c.down) << c.stake;
  }
  // Walking the whole ladder up visits every tier once, in order.
  std::vector<int> walked;
  for (int s = 500; s != 0; s = Start::addBet(s)) walked.push_back(s);
  EXPECT_EQ(walked, std::vector<int>(BetLadder::kStakes.begin(), BetLadder::kStakes.end()));
}

TEST(SeleteBet, BandBoundaries) {
  struct Case {
    int stake, x;
    DealBand band;
  };
  const Case cases[] = {
      {500, 1, {4, 6}},         {500, 100, {4, 6}},        {500, 101, {7, 9}},        {500, 340, {7, 9}},
      {500, 341, {10, 14}},     {500, 770, {20, 24}},      {500, 800, {25, 51}},      {500, 801, {52, 52}},
      {500, 999, {52, 52}},     {4000, 770, {20, 24}},     {4000, 771, {25, 51}},     {80000, 870, {25, 51}},
      {80000, 871, {52, 52}},   {150000, 100, {0, 3}},     {150000, 101, {4, 6}},     {150000, 920, {25, 51}},
      {150000, 921, {52, 52}},  {300000, 915, {20, 24}},   {300000, 916, {25, 51}},   {1500000, 620, {7, 9}},
      {1500000, 621, {10, 14}}, {10000000, 990, {25, 51}}, {10000000, 991, {52, 52}}, {123, 500, {0, 0}},
  };
  for (const Case& c : cases) {
    const DealBand band = SeleteBet::zoneForDraw(c.stake, c.x);
    EXPECT_TRUE(band == c.band) << c.stake << " x=" << c.x << ": [" << band.low << ", " << band.high << "]";
  }
}

// The odds of a deal the generator's own play-through wins, per tier, in 999: every bound of every row
// feeds into one of these counts or the next.
TEST(SeleteBet, ChancesOfAWonDealFallWithTheStake) {
  const int wonIn999[17] = {199, 189, 179, 169, 159, 149, 139, 129, 79, 69, 59, 49, 29, 19, 9, 9, 9};
  const DealBand lowBands[] = {{4, 6}, {7, 9}, {10, 14}, {15, 19}, {20, 24}, {25, 51}, {52, 52}};
  for (size_t tier = 0; tier < BetLadder::kStakes.size(); ++tier) {
    const int stake = BetLadder::kStakes[tier];
    int won = 0;
    DealBand previous{-1, -1};
    for (int x = 1; x <= 999; ++x) {
      const DealBand band = SeleteBet::zoneForDraw(stake, x);
      won += band == DealBand{52, 52};
      // Bands only climb with x, and only tiers from 150,000 up reach below 4.
      EXPECT_GE(band.low, previous.low) << stake << " x=" << x;
      EXPECT_GE(band.low, stake < 150000 ? 4 : 0) << stake;
      previous = band;
    }
    EXPECT_EQ(won, wonIn999[tier]) << stake;
    if (stake < 150000) {
      // Each low tier offers all seven bands; the high ones all eight.
      for (const DealBand& b : lowBands) {
        bool offered = false;
        for (int x = 1; x <= 999 && !offered; ++x) offered = SeleteBet::zoneForDraw(stake, x) == b;
        EXPECT_TRUE(offered) << stake << " [" << b.low << ", " << b.high << "]";
      }
    } else {
      EXPECT_TRUE(SeleteBet::zoneForDraw(stake, 1) == (DealBand{0, 3})) << stake;
    }
  }
}

TEST(SeleteBet, DrawsFromTheSeededGenerator) {
  SeleteBet bet;
  EXPECT_TRUE(bet.getRandZone(123) == (DealBand{0, 0}));
  for (int stake : BetLadder::kStakes) {
    for (long seed = 1; seed <= 20; ++seed) {
      srand48(seed);
      const int x = static_cast<int>(lrand48() % 999) + 1;
      srand48(seed);
      EXPECT_TRUE(bet.getRandZone(stake) == SeleteBet::zoneForDraw(stake, x)) << stake << " seed " << seed;
    }
  }
}

BetLadder::BetDeal seededBetDeal(long seed, int stake, FlipMode mode) {
  SeleteBet bet;
  srand48(seed);  // in place of the clock, as two play actions in the same second would share
  alpha generator;
  return BetLadder::dealForStake(bet, generator, stake, mode);
}

TEST(BetDeal, PinnedSeedGivesThePinnedGame) {
  const BetLadder::BetDeal game = seededBetDeal(11, 500, DrawThree);
  EXPECT_TRUE(game.band == (DealBand{52, 52}));
  EXPECT_EQ(game.attempts, 32);
  EXPECT_EQ(game.score, 52);
  const std::array<int, 52> expected = {36, 43, 13, 30, 49, 35, 50, 28, 21, 6,  5,  48, 14, 45, 39, 11, 38, 1,
                                        3,  27, 32, 51, 31, 20, 52, 24, 25, 7,  17, 40, 8,  2,  33, 41, 9,  19,
                                        37, 46, 10, 16, 42, 26, 22, 15, 44, 34, 29, 47, 12, 18, 4,  23};
  EXPECT_EQ(game.deal, expected);
  EXPECT_EQ(reference::Playout::play(game.deal.data(), true), 52);
}

TEST(BetDeal, SameSecondSameBetSameGame) {
  for (FlipMode mode : {DrawOne, DrawThree}) {
    const BetLadder::BetDeal a = seededBetDeal(1700000000, 550000, mode);
    const BetLadder::BetDeal b = seededBetDeal(1700000000, 550000, mode);
    EXPECT_TRUE(a.band == b.band);
    EXPECT_EQ(a.attempts, b.attempts);
    EXPECT_EQ(a.deal, b.deal);
  }
}

// Every tier and mode: the accepted deal is a permutation, its score lies in the band, and a plain replay
// of it scores the same; across the seeds the won band comes up and is really won.
TEST(BetDeal, AcceptedDealsScoreInsideTheirBand) {
  int won = 0;
  for (int stake : BetLadder::kStakes) {
    for (FlipMode mode : {DrawOne, DrawThree}) {
      for (long seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(std::to_string(stake) + " mode " + std::to_string(mode) + " seed " + std::to_string(seed));
        const BetLadder::BetDeal game = seededBetDeal(seed * 7919 + stake, stake, mode);
        ASSERT_EQ(dealcheck::permutationError(game.deal.data()), "");
        EXPECT_GE(game.score, game.band.low);
        EXPECT_LE(game.score, game.band.high);
        EXPECT_GE(game.attempts, 1);
        EXPECT_EQ(reference::Playout::play(game.deal.data(), mode == DrawThree), game.score);
        won += game.band == DealBand{52, 52};
      }
    }
  }
  EXPECT_GT(won, 0);
}

}  // namespace
