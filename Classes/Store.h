#pragma once
// The shop: coins bought with diamonds at three fixed rates, and the rewarded video as the free way to earn
// diamonds. While open it holds the video counters the player uses, ticking them once a minute.
#include "engine/Layer.h"

#include "RewardTimer.h"
#include "GameConstants.h"

class IButton;

class Store : public eng::Layer {
 public:
  struct CoinOffer {
    const char* button;
    int price;  // diamonds
    int coins;
  };
  static constexpr CoinOffer kOffers[] = {{"coin_1", 100, 5000}, {"coin_2", 900, 50000}, {"coin_3", 8000, 500000}};
  static constexpr float kTickSeconds = timing::kRewardTick;

  static Store* create();
  bool init() override;
  ~Store() override;

  void close();
  void buycoin(int price, int coins);

  // The watch button and its share of the video counters.
  void VideoclickEvent();
  void update();  // restore from the store and credit the time passed
  void save();
  void playEnd();  // a video started here was watched to the end
  void loseVideotime();
  void updatedata();
  void updatedata(int minutes);
  void format_videotime(int minutes);
  void format_videonum(int n);

  int getCount() const { return timer_.count(); }
  int getCountdown() const { return timer_.countdown(); }

 protected:
  Store();

 private:
  eng::Node* time_text_ = nullptr;
  eng::Node* free_ = nullptr;
  double lastSaveTime_ = 0;
  RewardTimer timer_;
};
