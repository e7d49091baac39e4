#pragma once
// Starts the selected daily challenge again from its first card: for a moment an empty daily table, then
// the table scene with the day's deal.
#include "engine/Layer.h"

namespace eng {
class Scene;
}

class restart : public eng::Layer {
 public:
  static constexpr float kStartDelay = 0.06f;

  static eng::Scene* createScene();
  static restart* create();
  bool init() override;
  void start();

 protected:
  restart() = default;
};
