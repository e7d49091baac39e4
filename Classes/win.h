#pragma once

#include "engine/Layer.h"
#include "SavedGame.h"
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
  // The dialog of a result decided in an earlier run and not yet collected: shown as it was, decided again by
  // nothing (the day is not marked twice, the diamonds stay as they were).
  static win* createPending(const SavedGame::Result& result);
  bool initPending(const SavedGame::Result& result);
  // The record as it will be paid on "collect" (the daily form decides the diamonds).
  const wininfo& getInfo() const { return info_; }

 private:
  bool betmode();
  bool dailymode();
  // Loads a form's layout and returns its panel "win", popped in.
  eng::Node* loadForm(const char* file);
  void bindCollect(eng::Node* panel, bool withSound);
  void collect(bool withSound);

  bool show();
  wininfo info_;
  int homeCount_ = 0;       // cards on the foundations, for the bet form's title
  bool pending_ = false;    // decided in an earlier run
  bool solvesDay_ = false;  // a first win of its day: the day is marked solved with the kept result
  bool collected_ = false;  // the record is carried home once, however many taps arrive
};
