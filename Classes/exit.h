#pragma once
// The leave-game dialog over the table. In a bet game "yes" cashes out what the game has earned so
// far through the win dialog; in a daily challenge it returns home with the calendar open, and "no"
// starts the day's deal again.
#include "engine/Layer.h"

// Named after what it does; the C library's exit() hides the class name, so callers write auto.
class exit : public eng::Layer {
 public:
  static exit* create();
  bool init() override;

  void close();

 protected:
  exit() = default;

 private:
  void yes();
  void no();
};
