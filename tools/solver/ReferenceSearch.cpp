/*
 * Explores positions breadth first from the start, storing for each new one the key of its parent
 * and the move that reached it. A won position is traced back through those entries to give the
 * line.
 */
#include "ReferenceSearch.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>

namespace klondike {

namespace {

// The whole position as text: every pile in order, nothing folded together.
std::string keyOf(const Position& p) {
  std::string key;
  for (const Column& col : p.columns) {
    // Cards are 1..52, below the code of '|' (124), so a pile's end can't be mistaken for a card.
    key += static_cast<char>(col.faceDown);
    for (int card : col.cards) key += static_cast<char>(card);
    key += '|';
  }
  for (int card : p.stock) key += static_cast<char>(card);
  key += '|';
  for (int card : p.hand) key += static_cast<char>(card);
  key += '|';
  for (int r : p.foundation) key += static_cast<char>(r);
  key += static_cast<char>(p.redealsLeft);
  return key;
}

}  // namespace

ReferenceResult referenceSearch(const Position& start, uint64_t maxPositions) {
  ReferenceResult result;
  // A rejected start keeps the default result: GaveUp with zero positions.
  if (!validate(start).empty()) return result;
  struct Seen {
    std::string parent;
    Move move;
  };
  std::unordered_map<std::string, Seen> seen;
  std::deque<Position> queue;
  const std::string root = keyOf(start);
  seen.emplace(root, Seen{});
  queue.push_back(start);
  while (!queue.empty()) {
    Position p = std::move(queue.front());
    queue.pop_front();
    if (p.won()) {
      // Moves come out last first, hence the reverse below; a start already won gives an empty
      // line.
      for (std::string key = keyOf(p); key != root;) {
        const Seen& s = seen.at(key);
        result.solution.push_back(s.move);
        key = s.parent;
      }
      std::reverse(result.solution.begin(), result.solution.end());
      result.verdict = Verdict::Winnable;
      result.positions = seen.size();
      return result;
    }
    const std::string parent = keyOf(p);
    for (const Move& m : legalMoves(p)) {
      Position next = p;
      applyMove(next, m);
      // A key already present keeps its first, shallowest parent, which keeps the line shortest.
      if (seen.emplace(keyOf(next), Seen{parent, m}).second) {
        // The start counts too: with a cap of 1, the first new position gives up.
        if (seen.size() > maxPositions) {
          result.positions = seen.size();
          return result;  // gave up
        }
        queue.push_back(std::move(next));
      }
    }
  }
  result.verdict = Verdict::Unwinnable;
  result.positions = seen.size();
  return result;
}

}  // namespace klondike
