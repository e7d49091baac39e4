#pragma once
// The notice shown once per installation after the first dead end: how to leave a game that is stuck.
#include "engine/Layer.h"

class exit_notice : public eng::Layer {
 public:
  static exit_notice* create();
  bool init() override;

  void close();

 protected:
  exit_notice() = default;
};
