// The solver against the plain rules and the plain search: the draw-three stock, the notation, and verdicts on
// random positions checked by exhaustive search.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ReferenceSearch.h"
#include "Solver.h"

namespace {

using klondike::Move;
using klondike::Position;
using klondike::Verdict;

// Everything home but the stock, bottom first; the stock cards must be the highest of their suits.
Position stockOnly(std::vector<int> stock, int redeals) {
  Position p;
  for (int s = 1; s <= 4; ++s) p.foundation[s - 1] = 13;
  for (int card : stock) --p.foundation[klondike::suitOf(card) - 1];
  p.stock = std::move(stock);
  p.redealsLeft = redeals;
  return p;
}

TEST(KlondikeRules, DrawThreeTakesTheTopThreeAndARedealRestoresTheOrder) {
  // Kings of the four suits and a queen: 49..52 and 48.
  Position p = stockOnly({48, 49, 50, 51, 52}, 2);
  ASSERT_TRUE(klondike::validate(p).empty()) << klondike::validate(p);
  ASSERT_TRUE(klondike::applyMove(p, {Move::Draw}));
  EXPECT_EQ(p.hand, (std::vector<int>{52, 51, 50}));  // top first; 50 is now playable
  EXPECT_EQ(p.stock, (std::vector<int>{48, 49}));
  EXPECT_FALSE(klondike::applyMove(p, {Move::Redeal}));  // only once the stock is empty
  ASSERT_TRUE(klondike::applyMove(p, {Move::Draw}));     // two left: both come
  EXPECT_EQ(p.hand, (std::vector<int>{52, 51, 50, 49, 48}));
  EXPECT_TRUE(p.stock.empty());
  EXPECT_FALSE(klondike::applyMove(p, {Move::Draw}));
  ASSERT_TRUE(klondike::applyMove(p, {Move::Redeal}));
  EXPECT_EQ(p.stock, (std::vector<int>{48, 49, 50, 51, 52}));  // the first card drawn is on top again
  ASSERT_TRUE(klondike::applyMove(p, {Move::Draw}));
  ASSERT_TRUE(klondike::applyMove(p, {Move::Draw}));
  ASSERT_TRUE(klondike::applyMove(p, {Move::Redeal}));
  ASSERT_TRUE(klondike::applyMove(p, {Move::Draw}));
  ASSERT_TRUE(klondike::applyMove(p, {Move::Draw}));
  EXPECT_EQ(p.redealsLeft, 0);
  EXPECT_FALSE(klondike::applyMove(p, {Move::Redeal}));  // two redeals, no more
}

TEST(KlondikeRules, NotationRoundTripsAndRejectsNonsense) {
  const char* good[] = {"D", "R", "W>F", "W>7", "3>F", "7>1:12", "F4>2", "1>2:1"};
  for (const char* text : good) {
    Move m;
    ASSERT_TRUE(klondike::parseMove(text, m)) << text;
    EXPECT_EQ(klondike::toText(m), text);
  }
  const char* bad[] = {"", "W>8", "W>0", "8>F", "1>2", "1>2:0", "F5>1", "F1>", "D ", "2>F1", "1>2:3x", "W"};
  for (const char* text : bad) {
    Move m;
    EXPECT_FALSE(klondike::parseMove(text, m)) << text;
  }
}

// A random small position: foundations high, the other cards dealt face down but for the column tops, some of
// them in the stock, then a few random legal moves.
Position randomPosition(std::mt19937& rng, int left) {
  Position p;
  for (;;) {
    for (int s = 0; s < 4; ++s)
      p.foundation[s] = std::uniform_int_distribution<int>(std::max(0, 13 - left / 2), 13)(rng);
    const int rest = 52 - p.cardsHome();
    if (rest > 0 && rest >= left - 3 && rest <= left + 3) break;
  }
  std::vector<int> cards;
  for (int s = 0; s < 4; ++s)
    for (int r = p.foundation[s] + 1; r <= 13; ++r) cards.push_back(klondike::cardOf(r, s + 1));
  std::shuffle(cards.begin(), cards.end(), rng);
  const int stock =
      std::uniform_int_distribution<int>(0, std::min<int>(static_cast<int>(cards.size()) / 2 + 1, 24))(rng);
  for (int i = 0; i < stock; ++i) {
    p.stock.push_back(cards.back());
    cards.pop_back();
  }
  for (int card : cards) p.columns[std::uniform_int_distribution<size_t>(0, 6)(rng)].cards.push_back(card);
  for (auto& c : p.columns) c.faceDown = c.cards.empty() ? 0 : static_cast<int>(c.cards.size()) - 1;
  p.redealsLeft = std::uniform_int_distribution<int>(0, 2)(rng);
  const int steps = std::uniform_int_distribution<int>(0, 12)(rng);
  for (int i = 0; i < steps; ++i) {
    const std::vector<Move> moves = klondike::legalMoves(p);
    if (moves.empty()) break;
    klondike::applyMove(p, moves[std::uniform_int_distribution<size_t>(0, moves.size() - 1)(rng)]);
  }
  return p;
}

bool replaysToWin(Position p, const std::vector<Move>& line) {
  for (const Move& m : line)
    if (!klondike::applyMove(p, m)) return false;
  return p.won();
}

// Every "unwinnable" is checked by the plain search exhausting the position; every "winnable" by replaying the
// line with the plain rules. The positions grow until the plain search can no longer finish them.
TEST(KlondikeSolver, AgreesWithThePlainSearchOnRandomPositions) {
  std::mt19937 rng(20270101);
  klondike::Solver solver;
  int confirmed = 0;
  int wins = 0;
  for (int left : {8, 12, 16, 20, 24, 28}) {
    for (int i = 0; i < 120; ++i) {
      const Position p = randomPosition(rng, left);
      ASSERT_TRUE(klondike::validate(p).empty()) << klondike::validate(p);
      const klondike::SolveResult fast = solver.solve(p);
      ASSERT_NE(fast.verdict, Verdict::GaveUp);
      if (fast.verdict == Verdict::Winnable) {
        ++wins;
        EXPECT_TRUE(replaysToWin(p, fast.solution)) << klondike::toText(fast.solution);
        continue;
      }
      const klondike::ReferenceResult plain = klondike::referenceSearch(p, 60000);
      EXPECT_NE(plain.verdict, Verdict::Winnable)
          << "the plain search wins with " << klondike::toText(plain.solution) << " (" << left << " cards)";
      if (plain.verdict == Verdict::Unwinnable) ++confirmed;
    }
  }
  // The comparison means something only if it met both verdicts.
  EXPECT_GT(confirmed, 30);
  EXPECT_GT(wins, 300);
}

TEST(KlondikeSolver, WinnableLinesOfRealDealsReplayAndTheCapGivesUp) {
  std::mt19937 rng(7);
  klondike::Solver solver;
  int decided = 0;
  for (int i = 0; i < 12; ++i) {
    int deal[52];
    for (int k = 0; k < 52; ++k) deal[k] = k + 1;
    std::shuffle(deal, deal + 52, rng);
    Position p;
    ASSERT_TRUE(Position::fromDeal(deal, p));
    const klondike::SolveResult r = solver.solve(p, {500000});
    if (r.verdict == Verdict::Winnable) {
      EXPECT_TRUE(replaysToWin(p, r.solution));
    }
    if (r.verdict != Verdict::GaveUp) ++decided;
    // Ten positions decide almost nothing: the cap must say so rather than guess.
    const klondike::SolveResult capped = solver.solve(p, {10});
    if (capped.verdict != Verdict::GaveUp) {
      EXPECT_EQ(capped.verdict, r.verdict);
    }
  }
  EXPECT_GT(decided, 8);
}

TEST(KlondikeSolver, RefusesPositionsTheGameCannotHold) {
  int deal[52];
  for (int k = 0; k < 52; ++k) deal[k] = k + 1;
  deal[3] = 1;  // two aces of spades
  Position p;
  EXPECT_FALSE(Position::fromDeal(deal, p));
  EXPECT_EQ(klondike::solveDeal(deal).verdict, Verdict::GaveUp);
  Position q = stockOnly({48, 49}, 2);
  q.columns[0].cards = {50};
  q.columns[0].faceDown = 1;  // a face-down top
  ++q.foundation[1];          // and 50 counted twice
  EXPECT_FALSE(klondike::validate(q).empty());
  EXPECT_EQ(klondike::Solver().solve(q).verdict, Verdict::GaveUp);
}

}  // namespace
