#pragma once
// one of the seven tableau columns.
#include "Zone.h"

class Table : public PileOf<AreaTable> {
 public:
  Table(eng::Vec2 anchor, int startZoder);
  ~Table() override;
};
