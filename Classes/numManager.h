#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameConstants.h"
#include "engine/Types.h"

namespace eng {
class Node;
namespace ui {
class LoadingBar;
}
}  // namespace eng

class EconomyEvents;
class Start;

// One row of the level table; row k belongs to level k.
struct levelinfo {
  int32_t exp = 0;      // experience needed to reach this level from the one below
  int32_t coin = 0;     // coins granted on reaching it
  int32_t diamond = 0;  // diamonds granted on reaching it
  int32_t giftMin = 0;  // timed-gift reward range at this level, both inclusive
  int32_t giftMax = 0;
};

// One row of the bet table.
struct betinfo {
  int32_t bet = 0;           // the stake
  int32_t exp = 0;           // experience for a game at this stake, before the bonus
  int32_t addflipPrice = 0;  // diamond prices of the props
  int32_t undoPrice = 0;
  int32_t freecardPrice = 0;
  int32_t shufflePrice = 0;
};

// The settlement of one game, carried by value from the win dialog to the home screen's payout.
struct wininfo {
  GameMode mode = GameMode_None;
  int32_t coin = 0;
  int32_t exp = 0;
  int32_t diamond = 0;
};

// Ticks and step of a counting animation for an amount.
struct TickPlan {
  int ticks = 0;
  long long step = 0;
};

// The economy: balances, level and experience, the balance tables, the coins a bet game earns on the foundations,
// the counting animations of the on-screen counters and the pacing of the rate prompt.
class numManager {
 public:
  static numManager* getInstance();
  virtual ~numManager() = default;

  virtual long long getcoin_num() const { return coin_num; }
  virtual void setcoin_num(long long v) { coin_num = v; }
  virtual long long getdiamon_num() const { return diamon_num; }
  virtual void setdiamon_num(long long v) { diamon_num = v; }
  virtual int getLevelNum() const { return LevelNum; }
  virtual void setLevelNum(int v) { LevelNum = v; }
  virtual GameMode getGameMode() const { return gameMode; }
  virtual void setGameMode(GameMode v) { gameMode = v; }
  virtual int getfoundationSolitaireNum() const { return foundationSolitaireNum; }
  virtual void setfoundationSolitaireNum(int v) { foundationSolitaireNum = v; }
  virtual Start* getStart() const { return start; }
  virtual void setStart(Start* v) { start = v; }
  virtual eng::Node* getproppurchase_diamondtext() const { return proppurchase_diamondtext; }
  virtual void setproppurchase_diamondtext(eng::Node* v) { proppurchase_diamondtext = v; }

  // Balance file.
  void read();                                 // "data.json" from the resources
  bool readFromText(const std::string& json);  // false (and empty tables) when the text is unusable
  const std::vector<levelinfo>& getLevelTable() const { return levelTable; }
  const std::vector<betinfo>& getBetTable() const { return betTable; }
  levelinfo getLevelRow(int level) const;  // zeros outside the table
  const betinfo& getCurBetInfo() const { return curBet; }
  static constexpr int kLevelRows = 75;
  static constexpr int kBetRows = 17;

  void save();

  // Balances. Additions saturate at the largest 64-bit value.
  void addCoin(long long n);
  bool loseCoin(long long n);
  void addDiamon(long long n, bool spark);
  bool loseDiamon(long long n);

  // Experience and levels. An award is stored whole when it starts (the experience, the levels and their rewards,
  // in one transaction); the home screen's bar and level label then only show it, tick by tick, and a home screen
  // left early loses nothing. The level rewards are owed until the level-up dialog pays them.
  void addexp(float x);
  // Shows one level gained on the level label (the level itself was stored when the award started).
  void addlevel();
  float getExp() const { return exp; }
  float getExpNeeded() const;  // requirement of the next level; 0 at the top level or without a table
  int getPendingLevelCoins() const { return pendingLevelCoins; }
  int getPendingLevelDiamonds() const { return pendingLevelDiamonds; }
  bool isExpAwardRunning() const { return awardRunning; }
  // Announces the level rewards still owed (EconomyEvents::onLevelUp), for the level-up dialog to pay them.
  void offerLevelReward();
  // The level-up dialog's collect: the coins and diamonds go into the balances and off the rewards owed, in one
  // transaction.
  void payLevelReward(int coins, int diamonds);

  // The listener of the economy's events, the home screen while it exists (not owned).
  void setEvents(EconomyEvents* listener) { events = listener; }
  EconomyEvents* getEvents() const { return events; }

  // Home screen counters (not owned).
  void setcoin_lable(eng::Node* label);
  void setdiamon_lable(eng::Node* label);
  void setlevel_lable(eng::Node* label);
  void setexp_bar(eng::ui::LoadingBar* bar);
  void updaforBetUi();
  void startEnd();

  // A bet game's bookkeeping.
  void setBetNum(int stake);
  // Diamond prices of the props: the stake's price in a bet game, a fixed one in any other game.
  int getAddflipPrice() const { return gameMode == GameMode_Bet ? curBet.addflipPrice : 20; }
  int getUndoPrice() const { return gameMode == GameMode_Bet ? curBet.undoPrice : 10; }
  int getfreecardPrice() const { return gameMode == GameMode_Bet ? curBet.freecardPrice : 30; }
  int getShufflePrice() const { return gameMode == GameMode_Bet ? curBet.shufflePrice : 10; }
  void setwin_lable(eng::Node* label);
  // A resumed bet game: `homeCount` cards already lie on the foundations and have earned their share.
  void resumeEarnings(int homeCount);
  void clear();
  void GameSceneEnd();
  void foundationAddSolitaire(eng::Vec2 pos);
  void foundationLoseSolitaire();
  void coin_Action(eng::Vec2 pos, int n);
  float getEarnedCoins() const { return earnedCoins; }
  void setEarnedCoins(float v) { earnedCoins = v; }
  float getGameExp() const { return gameExp; }
  void setGameExp(float v) { gameExp = v; }

  // The settlement of the current game. Asking again before the next game (a leave-game dialog confirmed while
  // the win dialog is up) gives the same record: the bonus is applied once per game.
  wininfo getWininfo();
  // Pays a record out: coins, then experience, then diamonds; nothing for a record of GameMode_None.
  void updateReward(const wininfo& record);

  int getGiftReward();
  void rateorads();
  int getRateCounter() const { return rateCounter; }

  // Number formats (non-negative values).
  static std::string format_thousands_separator(long long n);
  static std::string format_coin_num(long long n);
  static std::string format_diamon_num(long long n);
  static std::string format_level_num(int level);
  static std::string format_coin(int n);

  // Counting animations: the label shows from + step, from + 2 step, ... and exactly `to` at the last tick.
  static TickPlan tickRule(long long amount);
  void updateLable_noformat(eng::Node* label, long long from, long long to, int ticks, long long step, float interval);
  void updateLable_noformat_lose(eng::Node* label, long long from, long long to, int ticks, long long step,
                                 float interval);
  void updateLable_format_coin(eng::Node* label, long long from, long long to, int ticks, long long step,
                               float interval);
  void updateLable_format_diamond(eng::Node* label, long long from, long long to, int ticks, long long step,
                                  float interval);

  // Sets the text of a text label or text widget; other nodes are left alone.
  static void setNodeText(eng::Node* node, const std::string& text);

  // Tests start every case from a fresh economy loaded from the current store.
  static void resetInstance();

 private:
  numManager();
  enum class CountFormat { Thousands, Coin, Diamond };
  void count(eng::Node* label, long long from, long long to, int ticks, long long step, float interval, bool down,
             CountFormat format);
  void startExpAward(float x);
  void expTick(float x);
  void finishExpAward();
  void addSpark(eng::Node* counter);
  int currentStakeReward() const;
  void reopenSettlement();

  long long coin_num = 0;
  long long diamon_num = 0;
  int LevelNum = 1;
  GameMode gameMode = GameMode_None;
  int foundationSolitaireNum = 0;
  Start* start = nullptr;
  EconomyEvents* events = nullptr;
  eng::Node* proppurchase_diamondtext = nullptr;
  float exp = 0;
  eng::Node* coinLabel = nullptr;
  eng::Node* diamondLabel = nullptr;
  eng::Node* levelLabel = nullptr;
  eng::ui::LoadingBar* expBar = nullptr;
  betinfo curBet;
  float earnedCoins = 0;
  eng::Node* winLabel = nullptr;
  float gameExp = 0;
  // The settled record of the current game and the figures it was settled from.
  bool settled = false;
  wininfo settledInfo;
  float settledFromCoins = 0;
  float settledFromExp = 0;
  std::vector<levelinfo> levelTable;
  std::vector<betinfo> betTable;
  int rateCounter = 0;
  bool rateShown = false;
  int pendingLevelCoins = 0;
  int pendingLevelDiamonds = 0;
  // The award being shown: the bar and the level label follow these towards the stored values.
  bool awardRunning = false;
  float shownExp = 0;
  int shownLevel = 1;
};
