#pragma once
// The deal generator's copy of a tableau column.
// Holds references only: the generator owns the card records.

#include "Solitaire_a.h"
#include "Zone_a.h"

class Table_a final : public PileOf_a<AreaTable> {
 public:
  Table_a();
};
