#pragma once
// Shown once, at the end of a deal in a bet game, when the player has reached the level that unlocks
// automatic collection: the title flies in and out, then the question pops in and offers to switch it on.
#include "engine/Layer.h"

class unlockAutoCollect : public eng::Layer {
 public:
  static constexpr float kTitleInSeconds = 0.3f;
  static constexpr float kTitleHoldSeconds = 1.5f;
  static constexpr float kTitleOutSeconds = 0.15f;

  static unlockAutoCollect* create();
  bool init() override;

  void close();

 protected:
  unlockAutoCollect() = default;
};
