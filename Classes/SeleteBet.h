#pragma once
// The deal band of a bet tier: for every new bet game the stake draws at random a band of the deal
// generator's score, so low stakes mostly get easy deals and high stakes hard ones.

#include <cstdint>

// Both bounds inclusive, on the generator's scale of cards brought home (0..52).
struct DealBand {
  int32_t low = 0;
  int32_t high = 0;
};

inline bool operator==(DealBand a, DealBand b) { return a.low == b.low && a.high == b.high; }

class SeleteBet {
 public:
  // Seeds the C library's 48-bit generator with the current time in seconds; the deal shuffle that
  // follows draws from the same generator.
  SeleteBet();

  // The band drawn for a stake; a value that is not a tier yields [0, 0].
  DealBand getRandZone(int stake);

  // The band that a draw x (1..999) selects at a stake, from the tier's table; [0, 0] for no tier.
  static DealBand zoneForDraw(int stake, int x);

 private:
  DealBand s_500();
  DealBand s_1500();
  DealBand s_4000();
  DealBand s_7000();
  DealBand s_15000();
  DealBand s_30000();
  DealBand s_55000();
  DealBand s_80000();
  DealBand s_150000();
  DealBand s_300000();
  DealBand s_550000();
  DealBand s_800000();
  DealBand s_1500000();
  DealBand s_2500000();
  DealBand s_4000000();
  DealBand s_7000000();
  DealBand s_10000000();
};
