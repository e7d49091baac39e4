/*
 * Finds stakes by exact match in kStakes and works from their index, stepping one tier or dealing
 * until the score fits the stake's band.
 */
#include "BetLadder.h"

#include "alpha.h"

#include <cstddef>

namespace BetLadder {

namespace {

int tierOf(int value) {
  for (size_t i = 0; i < kStakes.size(); ++i) {
    if (kStakes[i] == value) return static_cast<int>(i);
  }
  // Marks a value that is no tier; the callers turn it into false or 0.
  return -1;
}

}  // namespace

bool isStake(int value) { return tierOf(value) >= 0; }

BetDeal dealForStake(SeleteBet& bet, alpha& generator, int stake, FlipMode mode) {
  BetDeal result;
  result.band = bet.getRandZone(stake);
  do {
    result.score = generator.init(mode);
    // Both ends of the band count as inside. The generator still holds the accepted deal after the
    // loop, so it is copied from there.
    ++result.attempts;
  } while (result.score < result.band.low || result.score > result.band.high);
  const int* deal = generator.getData();
  for (int i = 0; i < 52; ++i) result.deal[static_cast<size_t>(i)] = deal[i];
  return result;
}

int nextStake(int stake) {
  const int tier = tierOf(stake);
  if (tier < 0 || tier + 1 >= static_cast<int>(kStakes.size())) return 0;
  return kStakes[static_cast<size_t>(tier + 1)];
}

int previousStake(int stake) {
  const int tier = tierOf(stake);
  if (tier <= 0) return 0;
  return kStakes[static_cast<size_t>(tier - 1)];
}

}  // namespace BetLadder
