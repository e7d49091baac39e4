/*
 * Gives typed access to the settings, balances, counters and daily results kept in the key-value
 * store. Accessors go to the store on every call and cache nothing, so a value that was never
 * saved reads as the default written in its getter. Dates, balances, rewards and owed bonuses are
 * packed into text and parsed again on reading. Two getters also write: getFirstYMD() fixes the
 * first date, and getVideoBigRewardnum() moves its countdown. Callers that must change several
 * values together can wrap the setters in transaction().
 */
#include "DataManager.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace {
// These strings are the saved data's key names. Changing one, even its spelling, makes the value
// already stored under it read as its default.
const char* const kFirstGame = "FIRSTGAME";
const char* const kRated = "RATED";
const char* const kUnlockAutoCollect = "UNLOCKAUTOCOLLECT";
const char* const kMessagePush = "MESSAGEPUSH";
const char* const kMusic = "MUSIC";
const char* const kEffect = "EFFECT";
const char* const kIsAutoCollect = "ISAUTOCOLLECT";
const char* const kCardBack = "CARDBACK";
const char* const kIsLeft = "ISLEFT";
const char* const kCardFront = "CARDFRONT";
const char* const kFirstExitNotice = "FIRSTEXITNOTICE";
const char* const kIsFlip1 = "ISFLIP_1";
const char* const kAutoHint = "AUTOHINT";
const char* const kStatistics = "STATISTICS";
const char* const kGuideDone = "GUIDEDONE";
const char* const kFirstYmd = "FIRSTYMD";
const char* const kUserInfoYmd = "USERINFOYMD";
const char* const kSelBet = "SELBET";
const char* const kExp = "EXP";
const char* const kLevel = "LEVELNUM";
const char* const kGiftNum = "GIFTNUM";
const char* const kGiftSec = "GIFTSEC";
const char* const kGiftTime = "GIFTTIME";
const char* const kVideoNum = "VIDEONUM";
const char* const kVideoSec = "VIDEOSEC";
const char* const kVideoTime = "VIDEOTIME";
const char* const kVideoBigReward = "VIDEOBIGREWARDNUM";
const char* const kDiamond = "DIAMON";
const char* const kCoin = "COIN";
// Parses to year 0, which getFirstYMD() takes as no date saved.
const char* const kUnsetYmd = "0-0-0";
const char* const kNoResult = "0,0";

// A long long needs at most 20 characters with its sign, so the 32 bytes hold any value and the
// ending zero.
std::string formatBalance(long long v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld", v);
  return buf;
}
}  // namespace

// The instance is allocated once and never deleted, so it stays usable while other static objects
// are destroyed at exit.
DataManager* DataManager::getInstance() {
  static DataManager* instance = new DataManager();
  return instance;
}

eng::KeyValueStore* DataManager::store() const { return eng::KeyValueStore::getInstance(); }

// Passes on the store's own result, so the caller can tell whether the group of writes went
// through.
bool DataManager::transaction(const std::function<void()>& fn) { return store()->transaction(fn); }

bool DataManager::getFirstEnterGame() { return store()->getBoolForKey(kFirstGame, true); }
void DataManager::setFirstEnterGame(bool v) { store()->setBoolForKey(kFirstGame, v); }
bool DataManager::getRated() { return store()->getBoolForKey(kRated, false); }
void DataManager::setRated(bool v) { store()->setBoolForKey(kRated, v); }
bool DataManager::getUnlockAutoCollect() { return store()->getBoolForKey(kUnlockAutoCollect, false); }
void DataManager::setUnlockAutoCollect(bool v) { store()->setBoolForKey(kUnlockAutoCollect, v); }
std::string DataManager::getStatistics() { return store()->getStringForKey(kStatistics, ""); }
void DataManager::setStatistics(const std::string& text) { store()->setStringForKey(kStatistics, text); }
bool DataManager::getGuideDone() { return store()->getBoolForKey(kGuideDone, false); }
void DataManager::setGuideDone(bool v) { store()->setBoolForKey(kGuideDone, v); }
// Message push, music, effects and the automatic hint read as on until a false is stored;
// automatic collect reads as off until a true is stored.
bool DataManager::getMessagePush() { return store()->getBoolForKey(kMessagePush, true); }
void DataManager::setMessagePush(bool v) { store()->setBoolForKey(kMessagePush, v); }
bool DataManager::getMusic() { return store()->getBoolForKey(kMusic, true); }
void DataManager::setMusic(bool v) { store()->setBoolForKey(kMusic, v); }
bool DataManager::getEffect() { return store()->getBoolForKey(kEffect, true); }
void DataManager::setEffect(bool v) { store()->setBoolForKey(kEffect, v); }
bool DataManager::getisAutoCollect() { return store()->getBoolForKey(kIsAutoCollect, false); }
void DataManager::setisAutoCollect(bool v) { store()->setBoolForKey(kIsAutoCollect, v); }
int DataManager::getCardBack() { return store()->getIntegerForKey(kCardBack, 0); }
void DataManager::setCardBack(int v) { store()->setIntegerForKey(kCardBack, v); }
bool DataManager::getisLeft() { return store()->getBoolForKey(kIsLeft, false); }
void DataManager::setisLeft(bool v) { store()->setBoolForKey(kIsLeft, v); }
int DataManager::getCardFront() { return store()->getIntegerForKey(kCardFront, 0); }
void DataManager::setCardFront(int v) { store()->setIntegerForKey(kCardFront, v); }
bool DataManager::getFirstExitNotice() { return store()->getBoolForKey(kFirstExitNotice, false); }
// Takes no value: the flag can only be raised here, not lowered.
void DataManager::setFirstExitNotice() { store()->setBoolForKey(kFirstExitNotice, true); }
bool DataManager::getisFlip_1() { return store()->getBoolForKey(kIsFlip1, false); }
void DataManager::setisFlip_1(bool v) { store()->setBoolForKey(kIsFlip1, v); }
bool DataManager::getisAutoHint() { return store()->getBoolForKey(kAutoHint, true); }
void DataManager::setisAutoHint(bool v) { store()->setBoolForKey(kAutoHint, v); }

// The earliest call fixes the date: with nothing saved, or a text that parses to year 0, today is
// stored and returned, and later calls read that same day back.
YMD DataManager::getFirstYMD() {
  DateUtils* dates = DateUtils::getInstance();
  YMD first = dates->strto_YMD(store()->getStringForKey(kFirstYmd, kUnsetYmd));
  if (first.year == 0) {
    first = dates->getCurrentYMD();
    store()->setStringForKey(kFirstYmd, dates->YMD_tostr(first));
  }
  return first;
}

// Unlike getFirstYMD(), this stores nothing when no day is saved; the caller gets the unset date
// and has to check for it.
YMD DataManager::getUserInfoDay() {
  return DateUtils::getInstance()->strto_YMD(store()->getStringForKey(kUserInfoYmd, kUnsetYmd));
}
void DataManager::setUserInfoDay(const YMD& day) {
  store()->setStringForKey(kUserInfoYmd, DateUtils::getInstance()->YMD_tostr(day));
}

// The date's own text is the key, so each day has its own entry. Reading and writing must both use
// YMD_tostr(), or results already saved would no longer be found.
DayData DataManager::getDayData(const YMD& day) {
  DateUtils* dates = DateUtils::getInstance();
  return dates->strto_DayData(store()->getStringForKey(dates->YMD_tostr(day).c_str(), kNoResult));
}
void DataManager::setDayData(const YMD& day, const DayData& data) {
  DateUtils* dates = DateUtils::getInstance();
  store()->setStringForKey(dates->YMD_tostr(day).c_str(), dates->DayData_tostr(data));
}

int DataManager::getSelectBetnum() { return store()->getIntegerForKey(kSelBet, 500); }
void DataManager::setSelectBetnum(int v) { store()->setIntegerForKey(kSelBet, v); }
float DataManager::getExp() { return store()->getFloatForKey(kExp, 0.0f); }
void DataManager::setExp(float v) { store()->setFloatForKey(kExp, v); }
int DataManager::getLevelnum() { return store()->getIntegerForKey(kLevel, 1); }
void DataManager::setLevelnum(int v) { store()->setIntegerForKey(kLevel, v); }

int DataManager::getgiftnum() { return store()->getIntegerForKey(kGiftNum, 2); }
void DataManager::setgiftnum(int v) { store()->setIntegerForKey(kGiftNum, v); }
// Until setgiftsec() has run, the fallback is the current time, so an elapsed time measured from
// it is about zero, and each call gives a later value. The setter takes no argument because it
// stamps the moment it is called. getVideosec() and setVideosec() work the same way.
double DataManager::getgiftsec() {
  return store()->getDoubleForKey(kGiftSec, DateUtils::getInstance()->getMillSecond());
}
void DataManager::setgiftsec() { store()->setDoubleForKey(kGiftSec, DateUtils::getInstance()->getMillSecond()); }
int DataManager::getgiftTime() { return store()->getIntegerForKey(kGiftTime, 0); }
void DataManager::setgiftTime(int v) { store()->setIntegerForKey(kGiftTime, v); }
int DataManager::getVideonum() { return store()->getIntegerForKey(kVideoNum, 5); }
void DataManager::setVideonum(int v) { store()->setIntegerForKey(kVideoNum, v); }
double DataManager::getVideosec() {
  return store()->getDoubleForKey(kVideoSec, DateUtils::getInstance()->getMillSecond());
}
void DataManager::setVideosec() { store()->setDoubleForKey(kVideoSec, DateUtils::getInstance()->getMillSecond()); }
int DataManager::getVideoTime() { return store()->getIntegerForKey(kVideoTime, 0); }
void DataManager::setVideoTime(int v) { store()->setIntegerForKey(kVideoTime, v); }

// Reading moves a countdown, so call it once per event and keep the result. A stored 3 becomes 2
// and returns 2; a stored 1 becomes 0 and returns 0; the call after that draws a new start, say 6,
// and returns it.
int DataManager::getVideoBigRewardnum() {
  const int n = store()->getIntegerForKey(kVideoBigReward, 0);
  if (n > 0) {
    store()->setIntegerForKey(kVideoBigReward, n - 1);
    return n - 1;
  }
  if (n < 0) return 2;  // a value this game never writes: no big reward, and nothing is stored
  // lrand48() is never negative, so the remainder is 0 to 3.
  const int fresh = static_cast<int>(lrand48() % 4) + 5;  // 5..8
  store()->setIntegerForKey(kVideoBigReward, fresh);
  return fresh;
}
void DataManager::setVideoBigRewardnum(int v) { store()->setIntegerForKey(kVideoBigReward, v); }

// The default passes through the same parser as a saved balance, and nothing is stored until the
// setter runs.
long long DataManager::getDiamonnum() { return atoi_(store()->getStringForKey(kDiamond, "100").c_str()); }
void DataManager::setDiamonnum(long long v) { store()->setStringForKey(kDiamond, formatBalance(v)); }
long long DataManager::getCoinnum() { return atoi_(store()->getStringForKey(kCoin, "2000").c_str()); }
void DataManager::setCoinnum(long long v) { store()->setStringForKey(kCoin, formatBalance(v)); }

// '0' needs no case of its own, since it gives the same 0 as a character that is not a digit.
int DataManager::getint(char c) { return (c >= '1' && c <= '9') ? c - '0' : 0; }

long long DataManager::atoi_(const char* s) {
  if (s == nullptr) return 0;
  // Unsigned arithmetic wraps where signed would be undefined; a corrupted text longer than 19 digits gives
  // garbage either way, but never a fault.
  unsigned long long v = 0;
  // "2000" builds up as 2, 20, 200, 2000. A character that is not a digit counts as 0 and does not
  // stop the reading, so "1a2" gives 102; a minus sign is likewise not honoured, so balances have
  // to be zero or more.
  for (const char* p = s; *p != '\0'; ++p) v = v * 10u + static_cast<unsigned>(getint(*p));
  return static_cast<long long>(v);
}

namespace {
const char* const kSavedGame = "SAVEDGAME";
const char* const kPendingResult = "PENDINGRESULT";
const char* const kLevelReward = "LEVELREWARD";
const char* const kOwedBonus = "OWEDBONUS";
}  // namespace

// An empty string means that no game is saved, the same answer as after removeSavedGame().
std::string DataManager::getSavedGame() { return store()->getStringForKey(kSavedGame, ""); }
void DataManager::setSavedGame(const std::string& row) { store()->setStringForKey(kSavedGame, row); }
void DataManager::removeSavedGame() {
  if (store()->hasKey(kSavedGame)) store()->deleteValueForKey(kSavedGame);
}
std::string DataManager::getPendingResult() { return store()->getStringForKey(kPendingResult, ""); }
void DataManager::setPendingResult(const std::string& row) { store()->setStringForKey(kPendingResult, row); }
void DataManager::removePendingResult() {
  if (store()->hasKey(kPendingResult)) store()->deleteValueForKey(kPendingResult);
}

// Both outputs are zeroed first, so every early return reports that nothing is owed.
void DataManager::getLevelReward(int& coins, int& diamonds) {
  coins = diamonds = 0;
  const std::string text = store()->getStringForKey(kLevelReward, "");
  if (text.empty()) return;
  long long c = 0, d = 0;
  char rest = 0;
  // The extra %c catches trailing text: "50,2" fills two fields and passes, "50,2x" fills three
  // and is refused. Reading into long long lets a value such as 3000000000 be compared with
  // INT_MAX before it is narrowed to int.
  if (std::sscanf(text.c_str(), "%lld,%lld%c", &c, &d, &rest) != 2 || c < 0 || d < 0 || c > INT_MAX || d > INT_MAX) {
    eng::log("DataManager: the level rewards \"%s\" are unreadable; none are owed", text.c_str());
    return;
  }
  coins = static_cast<int>(c);
  diamonds = static_cast<int>(d);
}

// Replaces what was owed, it does not add to it. With nothing positive left the key is deleted;
// otherwise a negative half is stored as 0, so 200 and -1 become "200,0", which getLevelReward()
// accepts.
void DataManager::setLevelReward(int coins, int diamonds) {
  if (coins <= 0 && diamonds <= 0) {
    if (store()->hasKey(kLevelReward)) store()->deleteValueForKey(kLevelReward);
    return;
  }
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d,%d", coins > 0 ? coins : 0, diamonds > 0 ? diamonds : 0);
  store()->setStringForKey(kLevelReward, buf);
}

// Entries are type,amount pairs split by semicolons: "0,50;1,3" gives (0, 50) and (1, 3). Order
// and duplicates are kept. A bad entry is skipped without losing the others, and stays in the
// store until the list is next written.
std::vector<std::pair<int, int>> DataManager::getOwedBonuses() {
  std::vector<std::pair<int, int>> owed;
  const std::string text = store()->getStringForKey(kOwedBonus, "");
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string entry = text.substr(start, end - start);
    int type = 0, amount = 0;
    char rest = 0;
    if (std::sscanf(entry.c_str(), "%d,%d%c", &type, &amount, &rest) == 2 && (type == 0 || type == 1) && amount >= 0)
      owed.emplace_back(type, amount);
    else
      eng::log("DataManager: an owed bonus \"%s\" is unreadable and dropped", entry.c_str());
    // After the last entry end equals the text's size, so start passes it and the loop stops.
    start = end + 1;
  }
  return owed;
}

// Writes the whole list, so adding or paying one bonus means reading the list, changing it and
// storing it again. Values are not checked here: a type other than 0 or 1, or a negative amount,
// would be dropped on the next read.
void DataManager::setOwedBonuses(const std::vector<std::pair<int, int>>& owed) {
  if (owed.empty()) {
    if (store()->hasKey(kOwedBonus)) store()->deleteValueForKey(kOwedBonus);
    return;
  }
  std::string text;
  for (const auto& [type, amount] : owed) {
    if (!text.empty()) text += ';';
    text += std::to_string(type) + "," + std::to_string(amount);
  }
  store()->setStringForKey(kOwedBonus, text);
}
