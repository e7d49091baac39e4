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

  // A reward just earned: shown, and owed (kept in the store) until "collect" pays it, so that a killed app
  // offers it again.
  static bonus* create(bonusType type, int amount);
  // A reward owed from an earlier run: shown again, not owed twice.
  static bonus* createOwed(bonusType type, int amount);
  // Adds to `parent` a dialog for every reward still owed.
  static void offerOwed(eng::Node* parent, int zOrder);
  // The list of rewards owed in the store: one more, one fewer (the first of that type and amount).
  static void owe(bonusType type, int amount);
  static void settle(bonusType type, int amount);
  bool init(bonusType type, int amount, bool owedAlready = false);
  bonusType getType() const { return type_; }
  int getAmount() const { return amount_; }

 private:
  bonusType type_ = bonus_coin;
  int amount_ = 0;
  bool collected_ = false;
};
