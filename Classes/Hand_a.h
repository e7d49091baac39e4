#pragma once
// The deal generator's copy of the face-up drawn cards; only the top one plays.
// Holds references only: the generator owns the card records.

#include "Solitaire_a.h"
#include "Zone_a.h"

class Hand_a final : public PileOf_a<AreaHand> {
 public:
  Hand_a();
};
