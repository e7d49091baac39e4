#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"

namespace eng {
class KeyValueStore;
}

// The only gateway to the persistent store: one fixed key, type and default per accessor. Holds no copies, every
// getter reads the store and every setter writes it at once.
class DataManager {
 public:
  static DataManager* getInstance();

  bool getFirstEnterGame();
  void setFirstEnterGame(bool v);
  bool getRated();
  void setRated(bool v);  // for the rate dialog, once the player has rated
  bool getUnlockAutoCollect();
  void setUnlockAutoCollect(bool v);
  bool getMessagePush();
  void setMessagePush(bool v);
  bool getMusic();
  void setMusic(bool v);
  bool getEffect();
  void setEffect(bool v);
  bool getisAutoCollect();
  void setisAutoCollect(bool v);
  int getCardBack();
  void setCardBack(int v);
  bool getisLeft();
  void setisLeft(bool v);
  int getCardFront();
  void setCardFront(int v);
  bool getFirstExitNotice();
  void setFirstExitNotice();
  bool getisFlip_1();
  void setisFlip_1(bool v);
  bool getisAutoHint();
  void setisAutoHint(bool v);
  // The player's statistics in their text form (Statistics), and whether the first-game guide was dismissed.
  std::string getStatistics();
  void setStatistics(const std::string& text);
  bool getGuideDone();
  void setGuideDone(bool v);

  YMD getFirstYMD();  // stores today the first time
  YMD getUserInfoDay();
  void setUserInfoDay(const YMD& day);
  DayData getDayData(const YMD& day);
  void setDayData(const YMD& day, const DayData& data);

  int getSelectBetnum();
  void setSelectBetnum(int v);
  float getExp();
  void setExp(float v);
  int getLevelnum();
  void setLevelnum(int v);

  int getgiftnum();
  void setgiftnum(int v);
  double getgiftsec();
  void setgiftsec();  // stores the current time
  int getgiftTime();
  void setgiftTime(int v);
  int getVideonum();
  void setVideonum(int v);
  double getVideosec();
  void setVideosec();  // stores the current time
  int getVideoTime();
  void setVideoTime(int v);
  int getVideoBigRewardnum();  // counts down on every call
  void setVideoBigRewardnum(int v);

  long long getDiamonnum();
  void setDiamonnum(long long v);
  long long getCoinnum();
  void setCoinnum(long long v);

  // Runs fn, whose sets are saved together: a killed process keeps all of them or none (the store's
  // Transaction; calls nest). Returns false, with a log line, when the group could not be saved.
  bool transaction(const std::function<void()>& fn);

  // The game in progress ("SAVEDGAME") and a decided result not yet collected ("PENDINGRESULT"), in the text
  // forms of SavedGame; "" when there is none.
  std::string getSavedGame();
  void setSavedGame(const std::string& row);
  void removeSavedGame();
  std::string getPendingResult();
  void setPendingResult(const std::string& row);
  void removePendingResult();

  // The rewards of levels gained and not yet collected from the level-up dialog ("LEVELREWARD", "coins,diamonds",
  // default none): stored with the level when an experience award starts, removed when they are paid.
  void getLevelReward(int& coins, int& diamonds);
  void setLevelReward(int coins, int diamonds);
  // Bonus rewards (timed gift, rewarded video) shown and not yet collected ("OWEDBONUS": "type,amount" entries
  // joined by ';', default none): kept when the bonus dialog opens, removed when it pays.
  std::vector<std::pair<int, int>> getOwedBonuses();
  void setOwedBonuses(const std::vector<std::pair<int, int>>& owed);

  // The digit reader: every character is one digit, anything but '1'..'9' counting as 0.
  static long long atoi_(const char* s);
  static int getint(char c);

 private:
  DataManager() = default;
  // The engine may replace its store (tests reset the engine), so it is looked up on each use.
  eng::KeyValueStore* store() const;
};
