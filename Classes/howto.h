#pragma once
// The how-to-play page opened from the settings: the rules in a few lines. Every button closes it.
#include "engine/Layer.h"

class howto : public eng::Layer {
 public:
  static howto* create();
  bool init() override;

  void close();

 protected:
  howto() = default;
};
