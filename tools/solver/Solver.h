#pragma once
// The fast Klondike solver: does a draw-three game with at most two redeals have a win, with full knowledge of
// the face-down cards, and which line wins it.
//
// Depth-first search over positions, with a transposition table of every position met, keyed by a compact
// canonical form (columns sorted, foundations implied by the rest). What makes it fast, and why each is exact:
//  - Draws are not moves of their own. Draws and redeals change nothing but the stock, and no other move depends
//    on the stock, so every draw can wait until just before the stock card it is for is played. A move is then
//    "play stock card j", for every card that some number of draws (and at most one redeal) brings to the top of
//    the drawn pile.
//  - Safe foundation moves are made at once, from columns only. With every card of the other colour up to rank
//    r - 1 and of its own colour up to r - 2 home, a column's top card of rank r goes home: the cards that could
//    lie on it are then all home and, by the same count, never need to come down, so no win is lost. Cards on the
//    drawn pile are never moved by themselves: leaving one in the stock changes which cards later draws reach.
//  - A foundation card of rank k that has both cards of its colour up to k and the other colour up to k - 1
//    home is never brought back: nothing it could hold is ever needed in the columns. Aces never go to a column.
//  - A king alone in its column is not moved to another empty one, and of several empty columns only the first
//    is tried: the columns are interchangeable.
//  - A run is split off a face-up card y only when y then goes home (one macro move). Otherwise the split only
//    trades places with the other card of y's rank and colour, y': every later play from the split position is
//    matched move for move by the same play on the other card, until y or y' goes home, where the split-then-home
//    move makes the two positions the same. For the same reason, of the two cards that could take a card or run,
//    only the first is tried.
//  - A column is emptied only when a king could take its place at once, and a card comes back from a foundation
//    only when the next move could use it (a card to lie on it by a move the search makes, or the card below it
//    coming down): such a move can always wait until just before its first use.
//  - A position met before with at least as many redeals left covers this one: every line from here is open there.
// An effort cap (positions stored) stops the search with GaveUp, never with a verdict. A win is reported only
// with a line that the plain rules (Klondike.h) replay to all 52 cards home.
#include <cstdint>
#include <memory>
#include <vector>

#include "Klondike.h"
#include "Verdict.h"

namespace klondike {

struct SolveLimits {
  // About 32 bytes each in the table. The default keeps one deal under a second and about 64 MB; the offline
  // tools allow kDeepPositions (under 256 MB), which decides more of the hardest deals.
  static constexpr uint64_t kDeepPositions = 3'000'000;
  uint64_t maxPositions = 750'000;
};

struct SolveResult {
  Verdict verdict = Verdict::GaveUp;
  std::vector<Move> solution;  // when winnable: every move, draws and redeals included, playable by touch
  uint64_t positions = 0;      // distinct positions stored
};

class Solver {
 public:
  Solver();
  ~Solver();
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;

  // A position that validate() rejects, or with more than 24 cards in the stock and drawn pile, gives GaveUp.
  SolveResult solve(const Position& start, const SolveLimits& limits = {});

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The same for the game's deal array (52 cards: stock first, then columns 1..7).
SolveResult solveDeal(const int* deal, const SolveLimits& limits = {});

// A winning line as the game takes it by touch: a single card that its foundation would take is not moved to a
// column directly (a tap or drag sends it home first), so such a move becomes "home, then back down". Draws and
// redeals stay as they are. Returns false if `moves` is not legal from `start`.
bool touchPlayable(const Position& start, const std::vector<Move>& moves, std::vector<Move>& out);

}  // namespace klondike
