#pragma once

#include "engine/Layer.h"

// The rate-the-game dialog: the question with "later" and "ok"; "ok" opens the game's store page and, two
// seconds of scene time later (the clock stands while the store covers the game), the thanks with 100
// diamonds to collect. A player who tapped "ok" is marked as having rated and is not asked again.
class rate : public eng::Layer {
 public:
  static constexpr float kThanksDelaySeconds = 2.0f;
  static constexpr int kRewardDiamonds = 100;

  static rate* create();
  bool init() override;
  // Turns the question into the thanks.
  void rateover();

 private:
  eng::Node* rate_ = nullptr;      // the question
  eng::Node* rateOver_ = nullptr;  // the thanks
  bool rated_ = false;
  bool collected_ = false;
};
