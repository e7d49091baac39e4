#pragma once
// The home screen's timed gift: a box that fills with one gift every four hours, two at most. Tapping it
// while a gift waits opens the bonus dialog with coins for the player's level. The countdown runs on while
// the app is closed: the state is saved with a time stamp and the minutes since are credited on return.
#include "engine/Sprite.h"

#include "RewardTimer.h"
#include "GameConstants.h"

namespace eng {
class TouchListener;
}

class gift : public eng::Sprite {
 public:
  static constexpr int kPeriodMinutes = 240;
  static constexpr int kMostGifts = 2;
  static constexpr float kTickSeconds = timing::kRewardTick;

  // panel: the home layout's "gift" panel, whose nodes the widget drives; null fails.
  static gift* create(eng::Node* panel);
  bool init(eng::Node* panel);
  ~gift() override;

  void update();  // restore from the store and credit the time passed
  void save();
  void clickEvent();
  void losegifttime();
  void updatedata();
  void updatedata(int minutes);
  void format_gifttime(int minutes);
  void format_giftnum(int n);

  int getCount() const { return timer_.count(); }
  int getCountdown() const { return timer_.countdown(); }
  eng::Node* getShownBox() const { return box_; }

 protected:
  gift();

 private:
  void claim();  // one gift used, its reward shown and owed
  eng::Node* time_ = nullptr;
  eng::Node* time_text_ = nullptr;
  eng::Node* bonus_ = nullptr;
  eng::Node* num_text_ = nullptr;
  eng::Node* box_ = nullptr;
  eng::Node* libao1_ = nullptr;
  eng::Node* libao2_ = nullptr;
  double lastSaveTime_ = 0;
  RewardTimer timer_{kPeriodMinutes, kMostGifts};

  eng::Node* panel_ = nullptr;  // held: the minute tick runs on it
  eng::TouchListener* listener_ = nullptr;
};
