/*
 * Turns a calendar date into a repeatable deal. The date becomes a day number, which is mixed with
 * a try counter into a seed for the shuffle, and the solver judges each shuffled deal until one is
 * proven winnable. Changing the day formula, the mixing or the shuffle changes the deals that
 * dates receive.
 */
#include "DailyDeal.h"

namespace klondike {

int64_t dayNumber(int y, int m, int d) {
  // Howard Hinnant's days_from_civil.
  y -= m <= 2;
  // Rounds down for negative years too. Years run from March here, so 1970-01-01 counts as year
  // 1969: era 4, yoe 369, doy 306, doe 135080, and the result is 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int weekday(int64_t n) {
  // 1970-01-01 was a Thursday (3 counting Monday as 0).
  const int64_t w = (n + 3) % 7;
  // The remainder keeps the sign of n + 3, so day -4 gives -1, which becomes 6, a Sunday.
  return static_cast<int>(w < 0 ? w + 7 : w);
}

namespace {

uint64_t splitmix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

uint64_t mixSeed(uint64_t a, uint64_t b) {
  uint64_t state = a;
  const uint64_t x = splitmix(state);
  // Mixing a before b is added keeps nearby pairs apart; a plain a ^ b would give (0, 1) and (1,
  // 0) the same seed.
  state = x ^ b;
  return splitmix(state);
}

Deal shuffledDeal(uint64_t seed) {
  Deal deal;
  for (int i = 0; i < kCards; ++i) deal[static_cast<size_t>(i)] = i + 1;
  uint64_t state = seed;
  for (int i = kCards - 1; i > 0; --i) {
    // j may equal i, which leaves the card in place; a fair shuffle needs that choice.
    const int j = static_cast<int>(splitmix(state) % static_cast<uint64_t>(i + 1));
    std::swap(deal[static_cast<size_t>(i)], deal[static_cast<size_t>(j)]);
  }
  return deal;
}

// Proven winnable by the solver (the tests check it again).
const Deal kFallbackDeal = {45, 15, 33, 13, 10, 16, 4,  51, 32, 14, 12, 36, 7,  26, 31, 3,  28, 23,
                            8,  19, 1,  40, 38, 50, 39, 6,  5,  17, 52, 49, 29, 24, 9,  48, 27, 43,
                            20, 11, 47, 37, 21, 18, 46, 25, 44, 41, 22, 30, 2,  35, 42, 34};

Deal renameSuits(const Deal& deal, int renaming) {
  // Suits 1 and 3 share a colour, 2 and 4 the other: swap within the first, within the second, and the colours.
  int to[5] = {0, 1, 2, 3, 4};
  if (renaming & 1) std::swap(to[1], to[3]);
  if (renaming & 2) std::swap(to[2], to[4]);
  if (renaming & 4) {
    std::swap(to[1], to[2]);
    std::swap(to[3], to[4]);
  }
  Deal out;
  // Only suits change, so every rank keeps its place. Renaming 5 maps suits 1, 2, 3, 4 to 2, 3, 4,
  // 1, and suits 1 and 3 still share a colour.
  for (size_t i = 0; i < deal.size(); ++i) out[i] = cardOf(rankOf(deal[i]), to[suitOf(deal[i])]);
  return out;
}

DerivedDeal dealForDate(int year, int month, int day, uint64_t budget) {
  const int64_t n = dayNumber(year, month, day);
  DerivedDeal out;
  Solver solver;
  SolveLimits limits;
  limits.maxPositions = budget;
  for (int k = 0; k < kDerivedTries; ++k) {
    out.deal = shuffledDeal(mixSeed(kDerivedSalt + static_cast<uint64_t>(n), static_cast<uint64_t>(k)));
    out.tries = k + 1;
    Position start;
    Position::fromDeal(out.deal.data(), start);
    // A deal on which the solver gives up is passed over like an unwinnable one, so a different
    // budget can change the day's deal.
    if (solver.solve(start, limits).verdict == Verdict::Winnable) return out;
  }
  // The double remainder keeps the renaming in 0..7 for days before 1970: n = -3 gives 5.
  out.deal = renameSuits(kFallbackDeal, static_cast<int>(((n % 8) + 8) % 8));
  out.fallback = true;
  return out;
}

}  // namespace klondike
