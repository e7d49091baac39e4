// The greedy playout that grades bet-game deals: agreement with a plain reference on many random
// deals, pinned deals per seed, and the rules that a quick comparison could miss.

#include "DealCheck.h"
#include "ReferencePlayout.h"
#include "alpha.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace {

// Sanitised builds run the same comparison on fewer deals; the normal build checks at least 100,000.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kComparedDeals = 10000;
#else
constexpr int kComparedDeals = 100000;
#endif

void compareWithReference(FlipMode mode, long seed) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  srand48(seed);
  alpha generator;
  std::array<int, 53> histogram{};
  for (int i = 0; i < kComparedDeals; ++i) {
    const int fast = generator.init(mode);
    const int* deal = generator.getData();
    const int plain = reference::Playout::play(deal, mode == DrawThree);
    if (fast != plain) {
      std::string cards;
      for (int k = 0; k < 52; ++k) cards += std::to_string(deal[k]) + " ";
      FAIL() << "attempt " << i << ": generator " << fast << ", reference " << plain << " for " << cards;
    }
    ++histogram[static_cast<size_t>(fast)];
  }
  // The comparison only means something if the sample spans the scale, from no card home to a win.
  EXPECT_GT(histogram[0], 0);
  EXPECT_GT(histogram[52], 0);
  int distinct = 0;
  for (int n : histogram) distinct += n > 0;
  EXPECT_GT(distinct, 40);
}

TEST(Playout, AgreesWithReferenceInDrawThree) { compareWithReference(DrawThree, 20261224); }

TEST(Playout, AgreesWithReferenceInDrawOne) { compareWithReference(DrawOne, 424242); }

// The first attempt after seeding, pinned: a change to the shuffle or to the playout shows here at once.
struct Golden {
  long seed;
  FlipMode mode;
  int score;
  std::array<int, 52> deal;
};

const Golden kGolden[] = {
    {1, DrawThree, 11, {5,  45, 28, 48, 36, 17, 13, 24, 18, 37, 49, 19, 15, 32, 7,  39, 23, 9,
                        4,  46, 10, 47, 33, 3,  42, 26, 12, 50, 20, 8,  29, 22, 14, 52, 31, 38,
                        43, 41, 27, 40, 6,  34, 2,  35, 44, 51, 25, 1,  30, 11, 16, 21}},
    {2026, DrawOne, 8, {12, 45, 32, 37, 22, 48, 9,  39, 16, 11, 1,  24, 17, 36, 40, 41, 4,  15,
                        30, 26, 18, 3,  23, 7,  5,  52, 6,  31, 49, 28, 8,  42, 10, 14, 25, 20,
                        2,  34, 44, 29, 33, 13, 27, 38, 43, 19, 47, 51, 21, 50, 46, 35}},
    {31337, DrawThree, 3, {37, 13, 46, 19, 8,  20, 25, 7,  22, 39, 4,  15, 51, 3,  33, 42, 43, 11,
                           34, 30, 41, 16, 5,  18, 6,  24, 52, 47, 9,  32, 26, 40, 17, 36, 44, 23,
                           28, 29, 27, 2,  31, 35, 21, 12, 50, 49, 45, 1,  48, 10, 14, 38}},
};

TEST(Playout, GoldenDeals) {
  for (const Golden& g : kGolden) {
    SCOPED_TRACE("seed " + std::to_string(g.seed));
    srand48(g.seed);
    alpha generator;
    EXPECT_EQ(generator.init(g.mode), g.score);
    const std::vector<int> dealt(generator.getData(), generator.getData() + 52);
    EXPECT_EQ(dealt, std::vector<int>(g.deal.begin(), g.deal.end()));
    EXPECT_EQ(reference::Playout::play(g.deal.data(), g.mode == DrawThree), g.score);
  }
}

TEST(Playout, SameSeedSameDeals) {
  alpha a;
  alpha b;
  srand48(99);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) {
    first.push_back(a.init(DrawThree));
    first.insert(first.end(), a.getData(), a.getData() + 52);
  }
  srand48(99);
  std::vector<int> second;
  for (int i = 0; i < 50; ++i) {
    second.push_back(b.init(DrawThree));
    second.insert(second.end(), b.getData(), b.getData() + 52);
  }
  EXPECT_EQ(first, second);
}

TEST(Playout, EveryAttemptDealsAPermutation) {
  srand48(7);
  alpha generator;
  for (int i = 0; i < 2000; ++i) {
    const int score = generator.init(i % 2 ? DrawOne : DrawThree);
    ASSERT_GE(score, 0);
    ASSERT_LE(score, 52);
    ASSERT_EQ(dealcheck::permutationError(generator.getData()), "") << "attempt " << i;
  }
}

// Stock, drawn from the top: the four twos first, then sixteen threes to sixes, the four aces last.
// Columns: sevens to queens face down under kings and jacks, so the tableau never moves. One pass gets
// only the aces home; a second pass would bring the twos and more.
std::array<int, 52> twosBuriedUnderAces() {
  std::array<int, 52> deal{};
  for (int i = 0; i < 4; ++i) deal[static_cast<size_t>(i)] = i + 1;     // aces at the bottom
  for (int i = 4; i < 20; ++i) deal[static_cast<size_t>(i)] = i + 5;    // 9..24: threes to sixes
  for (int i = 20; i < 24; ++i) deal[static_cast<size_t>(i)] = i - 15;  // twos 5..8 on top
  const int tops[7] = {49, 50, 51, 52, 41, 42, 43};
  const int topPos[7] = {24, 26, 29, 33, 38, 44, 51};
  std::vector<int> buried;
  for (int card = 25; card <= 48; ++card) {
    if (card < 41 || card > 43) buried.push_back(card);
  }
  size_t next = 0;
  int column = 0;
  for (int pos = 24; pos < 52; ++pos) {
    if (pos == topPos[column]) {
      deal[static_cast<size_t>(pos)] = tops[column++];
    } else {
      deal[static_cast<size_t>(pos)] = buried[next++];
    }
  }
  return deal;
}

TEST(Playout, DrawOnePassesTheStockOnceDrawThreeRedeals) {
  const std::array<int, 52> deal = twosBuriedUnderAces();
  ASSERT_EQ(dealcheck::permutationError(deal.data()), "");
  alpha generator;
  generator.setData(deal.data());
  EXPECT_EQ(generator.replay(DrawOne), 4);
  generator.setData(deal.data());
  EXPECT_GT(generator.replay(DrawThree), 8);
  EXPECT_EQ(reference::Playout::play(deal.data(), false), 4);
}

TEST(Playout, WonDealReplaysToAWin) {
  srand48(5);
  alpha generator;
  while (generator.init(DrawOne) != 52) {
  }
  std::array<int, 52> won{};
  std::copy(generator.getData(), generator.getData() + 52, won.begin());
  alpha fresh;
  fresh.setData(won.data());
  EXPECT_EQ(fresh.replay(DrawOne), 52);
  EXPECT_EQ(reference::Playout::play(won.data(), false), 52);
  // Replaying leaves the deal as it was: it is the one handed to the table.
  EXPECT_EQ(std::vector<int>(fresh.getData(), fresh.getData() + 52), std::vector<int>(won.begin(), won.end()));
}

TEST(Playout, CardArithmetic) {
  EXPECT_EQ(alpha::calculateToID(0).rank, 0);
  EXPECT_EQ(alpha::calculateToID(53).suit, 0);
  EXPECT_EQ(alpha::calculateToID(1).rank, 1);
  EXPECT_EQ(alpha::calculateToID(52).rank, 13);
  EXPECT_EQ(alpha::calculateToID(52).suit, 4);
  EXPECT_EQ(alpha::calculateToIndex({13, 4}), 52);
  EXPECT_EQ(alpha::calculateToTable(0), std::make_pair(0, 0));
  EXPECT_EQ(alpha::calculateToTable(1), std::make_pair(6, 8));     // ace of suit 1 on a two of suit 2 or 4
  EXPECT_EQ(alpha::calculateToTable(46), std::make_pair(49, 51));  // queen of suit 2 on a king of suit 1 or 3
  EXPECT_EQ(alpha::calculateToTable(50), std::make_pair(53, 55));  // above a king: no card
  EXPECT_EQ(alpha::calculateToFoundation(9), 5);
}

}  // namespace
