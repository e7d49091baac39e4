#pragma once
// The leave-game dialog over the table. In a bet game "yes" cashes out what the game has earned so
// far through the win dialog and "no" plays on; in a daily challenge "yes" returns home with the
// calendar open and "no" starts the day's deal again.
#include "engine/Layer.h"
#include "GameConstants.h"

// The C library's exit() hides this name where <cstdlib> is seen: write `exit::create()` or `class exit`.
class exit : public eng::Layer {
 public:
  static constexpr int kWinZ = zorder::kTableDialog;

  static exit* create();
  bool init() override;

  void close();
  void yes();
  void no();

 protected:
  exit() = default;

 private:
  // The game on the table ends unwon: it counts in the statistics.
  void giveUp();
  void leaveDaily();
  void restartDaily();
};
