#pragma once
// the stock: the face-down pile the player taps to draw.
#include "Zone.h"

class Waste : public PileOf<AreaWaste> {
 public:
  Waste(eng::Vec2 anchor, int startZoder);
  ~Waste() override;
};
