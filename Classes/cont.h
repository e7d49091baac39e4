#pragma once
// The contact page opened from the settings: how to reach the game's makers. Every button closes it.
#include "engine/Layer.h"

class cont : public eng::Layer {
 public:
  static cont* create();
  bool init() override;

  void close();

 protected:
  cont() = default;
};
