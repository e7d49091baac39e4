#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "numManager.h"

namespace eng {
struct HttpResponse;
}

// A balance bucket of the daily user report: a value belongs to it when min <= value <= max.
struct numInfo {
  // Both limits count as inside, so a bucket left at its defaults matches just the value 0.
  long long min = 0;
  long long max = 0;
  std::string tag;
};

// The numbers differ from prop_purchase_type in Prop.h, where shuffle is 0 and undo is 2; a cast
// between the two would swap those props.
enum class PropType : int32_t { undo = 0, free = 1, shuffle = 2, flip = 3 };
enum class ShopEnterType : int32_t { coin = 0, diamon = 1, prop = 2, store = 3 };
enum class ShopBuyType : int32_t { coin = 0 };
enum class AdsStatus : int32_t { request = 0, show = 1, fail = 2 };
enum class VedioSource : int32_t { vungle = 0, unity = 1, admob = 2 };
enum class RateType : int32_t { popup = 0, rate = 1 };

// The game's analytics: starting the analytics layer with the player's country as channel, the event vocabulary,
// per-game prop counters reported when a game ends, and a once-a-day report of settings and bucketed balances.
class InfoHelper {
 public:
  static InfoHelper* getInstance();

  void init();  // readData, then the country lookup
  void readData();
  bool readDataFromText(const std::string& json);
  void initUmengWithCountry();
  void onCountryResponse(const eng::HttpResponse& response);
  void initUmeng(const std::string& channel);
  // Stores the address and starts no lookup by itself.
  void setCountryEndpoint(const std::string& url) { countryEndpoint = url; }
  const std::string& getCountryEndpoint() const { return countryEndpoint; }
  static const char* appKey();

  void event(const char* id, const char* label);
  // A literal nullptr as second argument fits both overloads equally and does not compile; cast it
  // to the type meant.
  void event(const char* id, std::map<std::string, std::string>* attributes);

  void GameStart(GameMode mode, int bet);
  void undoBuy() { ++undoCount; }
  void freeBuy() { ++freeCount; }
  void shuffleBuy() { ++shuffleCount; }
  void flipBuy() { ++flipCount; }
  void GameEnd();
  // The props used in this game (undo, free card, shuffle, extra pass), kept with a saved game.
  std::array<int, 4> getPropCounts() const { return {undoCount, freeCount, shuffleCount, flipCount}; }
  void setPropCounts(const std::array<int, 4>& counts);
  void EndBet();
  void EndDaily();
  void clearGameData();

  void Bet_play(int bet);
  void Bet_PropBuy(PropType type, int count, int bet);
  void Bet_Win(int onFoundations, int bet);
  void Daily_Enter(const std::string& date);
  void Daily_PropBuy(PropType type, int count);
  void ShopEnter(ShopEnterType type);
  void ShopBuy(ShopBuyType type, int amount);
  void Bonus();
  void Video();
  void adsVedio(AdsStatus status, VedioSource source);
  void Rate(RateType type);
  void clickMoreapp(const std::string& app);

  void setUserInfo();
  void setUserLevel(int level);

  std::string format_coin(long long v) const;
  std::string format_diamond(long long v) const;
  // Returns the object's own list, not a copy, so the reference must not outlive the object.
  const std::vector<numInfo>& getCoinBuckets() const { return coinBuckets; }
  const std::vector<numInfo>& getDiamondBuckets() const { return diamondBuckets; }

  static std::string ToString(PropType v);
  static std::string ToString(ShopEnterType v);
  static std::string ToString(ShopBuyType v);
  static std::string ToString(AdsStatus v);
  static std::string ToString(VedioSource v);
  static std::string ToString(RateType v);

  int getGameMode() const { return gameMode; }
  int getBet() const { return bet; }

  static constexpr int kBuckets = 130;
  static void resetInstance();

 private:
  // Private, so outside code cannot make a second object with counters of its own.
  InfoHelper();

  std::vector<numInfo> diamondBuckets;
  std::vector<numInfo> coinBuckets;
  int undoCount = 0;
  int freeCount = 0;
  int shuffleCount = 0;
  int flipCount = 0;
  int bet = 0;
  int gameMode = GameMode_None;
  std::string countryEndpoint;
};
