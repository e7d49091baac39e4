#pragma once
// The plain search that the fast solver is checked against: breadth first over every legal move of the rules
// (draws and redeals one at a time, no automatic moves, no pruning, no symmetry), remembering every position
// seen whole. Slow, and obviously right; meant for small positions.
#include <cstdint>
#include <vector>

#include "Klondike.h"
#include "Verdict.h"

namespace klondike {

struct ReferenceResult {
  Verdict verdict = Verdict::GaveUp;
  std::vector<Move> solution;  // a shortest winning line when winnable
  uint64_t positions = 0;      // distinct positions reached
};

ReferenceResult referenceSearch(const Position& start, uint64_t maxPositions);

}  // namespace klondike
