#pragma once
// The dialog that hands out a reward of coins (the timed gift) or diamonds (a rewarded video).
#include <cstdint>

#include "engine/Layer.h"

enum bonusType : int32_t { bonus_coin = 0, bonus_diamond = 1 };

class bonus : public eng::Layer {
 public:
  // A diamond reward outside 0..500 is not believed and becomes this.
  static constexpr int kFallbackDiamonds = 20;
  static constexpr int kMaxDiamonds = 500;

  static bonus* create(bonusType type, int amount);
  bool init(bonusType type, int amount);
  bonusType getType() const { return type_; }
  int getAmount() const { return amount_; }

 private:
  bonusType type_ = bonus_coin;
  int amount_ = 0;
  bool collected_ = false;
};
