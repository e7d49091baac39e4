#pragma once
// The card vocabulary shared by the table and the deal generator. Plain types, no engine.

#include <cstdint>

// The face of a card. A new card lies face down.
enum Status : int32_t {
    FaceUp = 1,
    FaceDown = 2,
};

// How many cards one tap on the stock draws.
enum FlipMode : int32_t {
    DrawOne = 100,
    DrawThree = 101,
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
