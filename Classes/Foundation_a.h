#pragma once
// The deal generator's copy of a foundation, built up by suit.
// Holds references only: the generator owns the card records.

#include "Solitaire_a.h"
#include "Zone_a.h"

class Foundation_a final : public PileOf_a<AreaFoundation> {
 public:
  Foundation_a();
};
