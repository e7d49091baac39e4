#pragma once
// The counter behind the timed gift and the rewarded videos: rewards waiting (up to a most) and the minutes
// until the next one comes, ticked once a minute while shown and credited with the time that passed while not.

class RewardTimer {
 public:
  RewardTimer(int period, int most) : period_(period), most_(most), count_(most), countdown_(period) {}

  int period() const { return period_; }
  int most() const { return most_; }
  int count() const { return count_; }
  int countdown() const { return countdown_; }
  bool full() const { return count_ >= most_; }

  // Values read back from the store; what lies outside the counter's range is logged and pulled into it.
  void set(int count, int countdown);
  void setCount(int count) { set(count, countdown_); }
  void setCountdown(int minutes) { set(count_, minutes); }

  // One minute of play: nothing while full, else the countdown runs and its end brings one more reward.
  void tick();
  // The time away from the screen, in minutes (negative when the clock was set back).
  void credit(int minutes);

  // Whole minutes from a saved time stamp to now, both in seconds; a stamp that is not a number counts as now.
  static int elapsedMinutes(double now, double saved);

 private:
  int period_;
  int most_;
  int count_;
  int countdown_;
};
