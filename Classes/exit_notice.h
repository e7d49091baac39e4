#pragma once
// Shown once per installation after the first dead end: tells the player how to leave a stuck game.
#include "engine/Layer.h"

class exit_notice : public eng::Layer {
 public:
  static exit_notice* create();
  bool init() override;

  void close();

 protected:
  exit_notice() = default;
};
