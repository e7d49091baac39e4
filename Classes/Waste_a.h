#pragma once
// The deal generator's copy of the stock: face-down cards, drawn from the top.
// Holds references only: the generator owns the card records.

#include "Solitaire_a.h"
#include "Zone_a.h"

class Waste_a final : public PileOf_a<AreaWaste> {
 public:
  Waste_a();
};
