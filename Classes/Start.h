#pragma once

#include "engine/Layer.h"

// The home screen. Only what the economy calls on it lives here so far.
class Start : public eng::Layer {
 public:
  // Recolours the stake after the coin balance changed.
  virtual void updateBetnum();
};
