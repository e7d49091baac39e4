#pragma once
// the face-up pile of cards drawn from the stock; its top card is playable.
#include "Zone.h"

class Hand : public PileOf<AreaHand> {
 public:
  Hand(eng::Vec2 anchor, int startZoder);
  ~Hand() override;
};
