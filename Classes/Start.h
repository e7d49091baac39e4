#pragma once
// The home screen: level and experience, coins and diamonds, the draw mode and the stake, and the
// "play" button that pays the stake and deals a bet game. Built with the result of the game that has
// just ended (an empty record at start-up), which it pays out on its counters.
#include <cstdint>
#include <string>

#include "engine/Layer.h"
#include "engine/Scene.h"

#include "CardTypes.h"
#include "EconomyEvents.h"
#include "InfoHelper.h"
#include "numManager.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

class Start : public eng::Layer, public EconomyEvents {
 public:
  static eng::Scene* createScene(const wininfo& record);
  static Start* create(const wininfo& record);
  virtual bool init(const wininfo& record);
  ~Start() override;

  virtual void initData();
  virtual void initUI();
  virtual void initADS();
  // Greys the stake when the coins do not cover it; called after every coin change.
  virtual void updateBetnum();

  // The economy's events: the stake's colour follows the coins; the level-up and rate dialogs open over
  // the running scene.
  void onCoinsChanged() override { updateBetnum(); }
  bool onLevelUp(int coins, int diamonds) override;
  bool onRatePromptDue() override;
  // Pays the stake and replaces the home screen with a freshly dealt bet game.
  virtual void play();

  // The stake ladder: the next tier up or down, 0 past either end and for a value that is no tier.
  static int addBet(int stake);
  static int loseBet(int stake);

  virtual FlipMode getFlipMode() const { return flipMode_; }
  virtual int32_t getBetnum() const { return betnum_; }

  // Replays and tests: the next play() deals from this seed of the random generator instead of the
  // clock's. Used once, then forgotten.
  static void setNextDealSeed(long seed);

 protected:
  Start();

 private:
  void payAndDeal(numManager* economy);
  void selectFlipMode(FlipMode mode);
  void stepStake(bool up);
  void refreshStake();
  void openStore(ShopEnterType entry);

  FlipMode flipMode_ = DrawThree;
  int32_t betnum_ = 500;
  eng::ui::Text* betText_ = nullptr;  // not owned
  eng::ui::Text* eachText_ = nullptr;
  eng::ui::Button* addButton_ = nullptr;
  eng::ui::Button* loseButton_ = nullptr;
  eng::Node* sel1_ = nullptr;
  eng::Node* sel3_ = nullptr;
  bool leaving_ = false;  // a game has been dealt and replaces this screen at the end of the frame
};
