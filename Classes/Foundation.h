#pragma once
// one of the four foundations, built up by suit from ace to king.
#include "Zone.h"

class Foundation : public PileOf<AreaFoundation> {
 public:
  Foundation(eng::Vec2 anchor, int startZoder);
  ~Foundation() override;
};
