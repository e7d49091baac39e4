#pragma once
// The ladder of stakes and the bet game's deal: draw the stake's band, then deal until a deal scores
// inside it. The home screen's Start::addBet and Start::loseBet step along this ladder.

#include "CardTypes.h"
#include "SeleteBet.h"

#include <array>

class alpha;

namespace BetLadder {

inline constexpr std::array<int, 17> kStakes = {500,     1500,    4000,    7000,    15000,   30000,
                                                55000,   80000,   150000,  300000,  550000,  800000,
                                                1500000, 2500000, 4000000, 7000000, 10000000};

bool isStake(int value);
int nextStake(int stake);      // the next tier up; 0 at the top and for a value that is not a tier
int previousStake(int stake);  // the next tier down; 0 at the bottom and for a value that is not a tier

// What the home screen's play action needs to open a bet game, and the figures reported with it.
struct BetDeal {
  DealBand band;
  int attempts = 0;
  int score = 0;
  std::array<int, 52> deal{};
};

// Draws the band for the stake and deals with the given mode until a deal scores inside it. The random
// generator must already be seeded (constructing a SeleteBet does it with the clock). There is no attempt
// limit: every band of every tier is reached by a fair share of deals.
BetDeal dealForStake(SeleteBet& bet, alpha& generator, int stake, FlipMode mode);

}  // namespace BetLadder
