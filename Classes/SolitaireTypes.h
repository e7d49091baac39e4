#pragma once
// The small value types every part of the game shares for cards and piles.
// Kept free of the engine so the in-memory deal generator can use them too.
#include <cstdint>

// A card's rank (1 ace .. 13 king) and suit (1..4); suits 1 and 3 share one colour.
struct SolitaireID {
  int32_t rank = 0;
  int32_t suit = 0;
};

// The face of a card.
enum Status : int32_t {
  Status_Front = 1,
  Status_Back = 2,
};

// How many cards one tap on the stock draws.
enum FlipMode : int32_t {
  FlipMode_One = 100,
  FlipMode_Three = 101,
};

// The pile kinds answered by getArea(): the stock, a column, a foundation, the drawn cards.
enum Area : int32_t {
  Area_Waste = 10,
  Area_Table = 11,
  Area_Foundation = 12,
  Area_Hand = 13,
};
