#pragma once
// The home screen's store entry and its share of the rewarded videos: up to five can be watched, and a used
// one comes back every three hours. The entry's lights blink while videos are available; a tap opens the
// store, where they are watched. The counters are saved with a time stamp and credited on return.
#include "engine/Sprite.h"

#include "RewardTimer.h"
#include "GameConstants.h"

class Video : public eng::Sprite {
 public:
  static constexpr int kPeriodMinutes = 180;
  static constexpr int kMostVideos = 5;
  static constexpr float kTickSeconds = timing::kRewardTick;

  // panel: the home layout's "video" panel; null fails.
  static Video* create(eng::Node* panel);
  bool init(eng::Node* panel);
  ~Video() override;

  void clickEvent();
  void update();  // restore from the store and credit the time passed
  void save();
  void losevideotime();
  void updatedata();
  void updatedata(int minutes);
  void format_videonum(int n);
  void format_videotime(int minutes);
  void playEnd();

  int getCount() const { return timer_.count(); }
  int getCountdown() const { return timer_.countdown(); }
  eng::Sprite* getSale() const { return sale_; }

 protected:
  Video();

 private:
  eng::Sprite* sale_ = nullptr;
  double lastSaveTime_ = 0;
  RewardTimer timer_{kPeriodMinutes, kMostVideos};

  eng::Node* panel_ = nullptr;  // held: the minute tick runs on it
};
