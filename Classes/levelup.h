#pragma once

#include "engine/Layer.h"

// The dialog that hands out the rewards of the levels gained in one experience award.
class levelup : public eng::Layer {
 public:
  static levelup* create(int coins, int diamonds);
  bool init(int coins, int diamonds);
  int getCoins() const { return coins_; }
  int getDiamonds() const { return diamonds_; }

 private:
  int coins_ = 0;
  int diamonds_ = 0;
  bool collected_ = false;
};
