#pragma once
// Deals derived from a number, the same on every machine, and the rule for a daily deal on a date that the
// shipped library does not hold.
#include <array>
#include <cstdint>

#include "Solver.h"

namespace klondike {

using Deal = std::array<int, kCards>;

// The day number of a calendar date (days since 1970-01-01, proleptic Gregorian).
int64_t dayNumber(int year, int month, int day);
// Monday 0 .. Sunday 6.
int weekday(int64_t dayNumber);

// A mix of 64-bit words into one (SplitMix64 steps): seeds that differ in one bit give unrelated deals.
uint64_t mixSeed(uint64_t a, uint64_t b);
// The deal array (stock first, then columns 1..7) of a Fisher-Yates shuffle of 1..52 driven by SplitMix64
// from `seed`. The same seed gives the same deal everywhere.
Deal shuffledDeal(uint64_t seed);

// A date outside the daily library: the deals shuffledDeal(mixSeed(kDerivedSalt + day number, k)) for
// k = 0, 1, 2, ... are tried in turn, and the first that the solver proves winnable within `budget` positions
// is the day's deal. The budget counts positions, not time, so every device makes the same choice. Should
// kDerivedTries deals in a row all fail, the fixed proven deal kFallbackDeal is dealt with its suits renamed
// by the day number (within each colour and between the colours, which keeps it winnable).
struct DerivedDeal {
  Deal deal{};
  int tries = 0;  // deals looked at
  bool fallback = false;
};
constexpr uint64_t kDerivedSalt = 0x5EED0F0DA1;
constexpr uint64_t kDeviceBudget = 200'000;
constexpr int kDerivedTries = 40;
DerivedDeal dealForDate(int year, int month, int day, uint64_t budget = kDeviceBudget);

extern const Deal kFallbackDeal;
// The deal with its suits renamed by one of the eight renamings that keep colours apart (0..7).
Deal renameSuits(const Deal& deal, int renaming);

}  // namespace klondike
