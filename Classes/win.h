#pragma once

#include "engine/Layer.h"
#include "numManager.h"

// The dialog that shows a finished game's settlement and carries it to the home screen, in the bet form (coins and
// experience, its title growing with the cards brought home) or the daily form (the day's diamonds, once per day).
class win : public eng::Layer {
 public:
  // Cards home from which the title says "big win"; all 52 make it a "mega win".
  static constexpr int kBigWinCards = 20;
  static constexpr int kDailyDiamonds = 50;

  static win* create(const wininfo& info);
  bool init(const wininfo& info);
  // The record as it will be paid on "collect" (the daily form decides the diamonds).
  const wininfo& getInfo() const { return info_; }

 private:
  bool betmode();
  bool dailymode();
  // Loads a form's layout and returns its panel "win", popped in.
  eng::Node* loadForm(const char* file);
  void bindCollect(eng::Node* panel, bool withSound);
  void collect(bool withSound);

  wininfo info_;
  bool collected_ = false;  // the record is carried home once, however many taps arrive
};
