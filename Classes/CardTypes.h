#pragma once
// The card vocabulary shared by the table and the deal generator. Plain types, no engine.

#include <cstdint>
#include <utility>

#include "GameConstants.h"  // FlipMode

// The face of a card. A new card lies face down.
enum Status : int32_t {
  FaceUp = 1,
  FaceDown = 2,
};

// A card's rank (1 ace .. 13 king) and suit (1..4); suits 1 and 3 share one colour, 2 and 4 the other.
struct SolitaireID {
  int32_t rank = 0;
  int32_t suit = 0;
};

// The kind number every pile answers with getArea().
enum PileArea : int32_t {
  AreaWaste = 10,       // the stock
  AreaTable = 11,       // a tableau column
  AreaFoundation = 12,  // built up by suit from ace to king
  AreaHand = 13,        // the face-up drawn cards
};

// Card numbers: 1..52 is 4 * (rank - 1) + suit; any other number is no card. The table and the deal
// generator both count with these.
namespace cards {

inline SolitaireID toID(int index) {
  if (index < 1 || index > 52) return {};
  return {(index - 1) / 4 + 1, (index - 1) % 4 + 1};
}

inline int toIndex(SolitaireID id) { return id.suit + 4 * id.rank - 4; }

// The card a foundation holds just below this one: the same suit, one rank lower.
inline int toFoundation(int index) { return index - 4; }

// The two cards this one may lie on in a column: one rank higher, in the other colour.
inline std::pair<int, int> toTable(int index) {
  if (index < 1 || index > 52) return {0, 0};
  const SolitaireID id = toID(index);
  if (id.suit == 1 || id.suit == 3) return {4 * id.rank + 2, 4 * id.rank + 4};
  return {4 * id.rank + 1, 4 * id.rank + 3};
}

}  // namespace cards
