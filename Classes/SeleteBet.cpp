/*
 * Chooses a difficulty band for a deal from the stake, by weighted chance. A number from 1 to 999
 * is compared with the cumulative bounds in the stake's table row, and the first band whose bound
 * reaches it wins. getRandZone draws that number itself, while zoneForDraw takes it from the
 * caller, so a given draw can be looked up repeatably. As stakes rise, the share of the {52, 52}
 * band falls from 199 draws in 999 to 9.
 */
#include "SeleteBet.h"

#include <cstdlib>
#include <ctime>

namespace {

// The bands of the low tiers (500 to 80,000): never a deal the generator brings fewer than 4 cards home.
constexpr DealBand kLowBands[7] = {{4, 6}, {7, 9}, {10, 14}, {15, 19}, {20, 24}, {25, 51}, {52, 52}};
// The high tiers (150,000 up) add the hardest band, [0, 3].
constexpr DealBand kHighBands[8] = {{0, 3}, {4, 6}, {7, 9}, {10, 14}, {15, 19}, {20, 24}, {25, 51}, {52, 52}};

// One tier: the cumulative upper bound of x for each band but the last, which takes the rest up to 999.
struct TierRow {
  int stake;
  const DealBand* bands;
  // Must equal the length of the array behind bands, since pick uses it to find the last band.
  int count;
  // Ascending and inclusive, with count - 1 entries in use. Seven-band rows leave the last entry
  // at zero, and pick stops before reading it.
  int bounds[7];
};

// The s_ methods address these rows by position, so a row inserted or moved here means renumbering
// them. The lookup by stake does not depend on the order.
constexpr TierRow kRows[] = {
    {500, kLowBands, 7, {100, 340, 540, 740, 770, 800}},
    {1500, kLowBands, 7, {100, 350, 550, 750, 780, 810}},
    {4000, kLowBands, 7, {100, 360, 560, 760, 770, 820}},
    {7000, kLowBands, 7, {100, 370, 570, 770, 780, 830}},
    {15000, kLowBands, 7, {100, 380, 580, 780, 790, 840}},
    {30000, kLowBands, 7, {100, 390, 590, 790, 820, 850}},
    {55000, kLowBands, 7, {100, 400, 600, 800, 830, 860}},
    {80000, kLowBands, 7, {100, 410, 610, 810, 840, 870}},
    {150000, kHighBands, 8, {100, 250, 540, 740, 890, 905, 920}},
    {300000, kHighBands, 8, {100, 250, 550, 750, 900, 915, 930}},
    {550000, kHighBands, 8, {100, 250, 560, 760, 910, 925, 940}},
    {800000, kHighBands, 8, {100, 250, 570, 770, 920, 935, 950}},
    {1500000, kHighBands, 8, {100, 250, 620, 820, 940, 955, 970}},
    {2500000, kHighBands, 8, {100, 250, 630, 830, 950, 965, 980}},
    {4000000, kHighBands, 8, {100, 250, 640, 840, 960, 975, 990}},
    {7000000, kHighBands, 8, {100, 250, 640, 840, 960, 975, 990}},
    {10000000, kHighBands, 8, {100, 250, 640, 840, 960, 975, 990}},
};

DealBand pick(const TierRow& row, int x) {
  // For stake 500, x = 100 still gives {4, 6}, x = 101 gives {7, 9}, and 801 to 999 pass all six
  // bounds and fall through to {52, 52}.
  for (int i = 0; i + 1 < row.count; ++i) {
    if (x <= row.bounds[i]) return row.bands[i];
  }
  return row.bands[row.count - 1];
}

// Only an exact stake matches. An unlisted one yields {0, 0}, which is in neither band table and
// so can be told apart from a real choice.
DealBand pick(int stake, int x) {
  for (const TierRow& row : kRows) {
    if (row.stake == stake) return pick(row, x);
  }
  return {0, 0};
}

// A whole number from 1 to 999.
int draw() { return static_cast<int>(lrand48() % 999) + 1; }

}  // namespace

// Seeds the process-wide state that lrand48 reads in draw(), so constructing another object
// restarts the sequence for all users of that generator.
SeleteBet::SeleteBet() { srand48(time(nullptr)); }

DealBand SeleteBet::zoneForDraw(int stake, int x) { return pick(stake, x); }

// A new tier needs a case here and its own s_ method besides the table row; without the case its
// stake gets {0, 0}, although zoneForDraw would already find the row.
DealBand SeleteBet::getRandZone(int stake) {
  switch (stake) {
    case 500:
      return s_500();
    case 1500:
      return s_1500();
    case 4000:
      return s_4000();
    case 7000:
      return s_7000();
    case 15000:
      return s_15000();
    case 30000:
      return s_30000();
    case 55000:
      return s_55000();
    case 80000:
      return s_80000();
    case 150000:
      return s_150000();
    case 300000:
      return s_300000();
    case 550000:
      return s_550000();
    case 800000:
      return s_800000();
    case 1500000:
      return s_1500000();
    case 2500000:
      return s_2500000();
    case 4000000:
      return s_4000000();
    case 7000000:
      return s_7000000();
    case 10000000:
      return s_10000000();
    default:
      return {0, 0};
  }
}

// Each of these methods makes one fresh draw against its fixed row, so repeated calls can return
// different bands.
DealBand SeleteBet::s_500() { return pick(kRows[0], draw()); }
DealBand SeleteBet::s_1500() { return pick(kRows[1], draw()); }
DealBand SeleteBet::s_4000() { return pick(kRows[2], draw()); }
DealBand SeleteBet::s_7000() { return pick(kRows[3], draw()); }
DealBand SeleteBet::s_15000() { return pick(kRows[4], draw()); }
DealBand SeleteBet::s_30000() { return pick(kRows[5], draw()); }
DealBand SeleteBet::s_55000() { return pick(kRows[6], draw()); }
DealBand SeleteBet::s_80000() { return pick(kRows[7], draw()); }
// From this row on there are eight bands and seven bounds: here a draw up to 100 gives {0, 3}, and
// 921 to 999 give {52, 52}.
DealBand SeleteBet::s_150000() { return pick(kRows[8], draw()); }
DealBand SeleteBet::s_300000() { return pick(kRows[9], draw()); }
DealBand SeleteBet::s_550000() { return pick(kRows[10], draw()); }
DealBand SeleteBet::s_800000() { return pick(kRows[11], draw()); }
DealBand SeleteBet::s_1500000() { return pick(kRows[12], draw()); }
DealBand SeleteBet::s_2500000() { return pick(kRows[13], draw()); }
DealBand SeleteBet::s_4000000() { return pick(kRows[14], draw()); }
DealBand SeleteBet::s_7000000() { return pick(kRows[15], draw()); }
DealBand SeleteBet::s_10000000() { return pick(kRows[16], draw()); }
