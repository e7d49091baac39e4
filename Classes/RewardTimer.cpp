#include "RewardTimer.h"

#include <cmath>

#include "engine/Log.h"

void RewardTimer::set(int count, int countdown) {
  if (count < 0 || count > most_) {
    eng::log("RewardTimer: %d rewards waiting is out of range, kept within 0..%d", count, most_);
    count = count < 0 ? 0 : most_;
  }
  if (countdown < 0 || countdown > period_) {
    eng::log("RewardTimer: a countdown of %d minutes is out of range, kept within 0..%d", countdown, period_);
    countdown = countdown < 0 ? 0 : period_;
  }
  count_ = count;
  countdown_ = countdown;
}

void RewardTimer::tick() {
  if (full()) return;
  countdown_ -= 1;
  if (countdown_ < 1) {
    count_ += 1;
    countdown_ = full() ? 0 : period_;
  }
}

void RewardTimer::credit(int minutes) {
  // A clock set back gives nothing: the countdown waits where it stood.
  if (full() || minutes <= 0) return;
  while (minutes >= period_ && !full()) {
    minutes -= period_;
    count_ += 1;
  }
  if (full()) {
    countdown_ = period_;
    return;
  }
  // The leftover minutes run the saved countdown on, exactly as ticks would have: when they reach its end,
  // the reward it was counting to has come and a new period has begun; the minutes past that end count in
  // the new period. So a time away gives what staying on screen for the same minutes would have given.
  countdown_ -= minutes;
  if (countdown_ < 1) {
    count_ += 1;
    countdown_ = full() ? period_ : countdown_ + period_;
  }
}

int RewardTimer::elapsedMinutes(double now, double saved) {
  const double seconds = std::trunc(now - saved);
  if (!std::isfinite(seconds)) {
    eng::log("RewardTimer: the saved time stamp is not a time; no minutes credited");
    return 0;
  }
  // Far beyond any period; keeps the conversion to int defined for wild stamps.
  constexpr double kLimit = 1e9;
  const double minutes = std::trunc(seconds / 60.0);
  return static_cast<int>(std::fmax(-kLimit, std::fmin(kLimit, minutes)));
}
