#pragma once

#include "engine/Layer.h"

// The rate-the-game dialog.
class rate : public eng::Layer {
 public:
  static rate* create();
  bool init() override;
};
