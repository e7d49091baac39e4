#pragma once
// Shown once, at the end of a deal in a bet game, when the player has reached the level that unlocks
// automatic collection: it announces the option and lets the player switch it on at once.
#include "engine/Layer.h"

class unlockAutoCollect : public eng::Layer {
 public:
  static unlockAutoCollect* create();
  bool init() override;

  void close();

 protected:
  unlockAutoCollect() = default;
};
