/*
 * Turns what happens in the game into analytics events and passes them to MobClickCpp. Start-up
 * loads the balance buckets from info.json, then looks up the country and starts the analytics
 * layer with the answer as its channel, or with "NULL" when the lookup fails or is not configured.
 * While a game runs, the prop counters just add up; GameEnd reports them and clears them for the
 * bet and daily modes. Game events mostly travel as one key with one value through sendOne, while
 * the daily user report sends plain labels.
 */
#include "InfoHelper.h"

#include <cstdio>

#include "DataManager.h"
#include "DateUtils.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "platform/bridges/MobClickCpp.h"
#include "platform/bridges/MobClickCppDelegate.h"

// SOLITAIRE_ANALYTICS_APPKEY and SOLITAIRE_COUNTRY_ENDPOINT are build settings (CMakeLists.txt).

namespace {

InfoHelper* g_instance = nullptr;
// Comes back with the response, where it is used only for the log line.
const char* const kLookupTag = "GET test";

// The tag of the first bucket holding v (bounds inclusive), "ERROR" when none does.
std::string bucketTag(const std::vector<numInfo>& buckets, long long v) {
  // The search is linear and the first match wins, so where two buckets overlap the earlier one
  // decides. An empty list, left by a failed load, falls straight through to "ERROR".
  for (const numInfo& b : buckets)
    if (b.min <= v && v <= b.max) return b.tag;
  return "ERROR";
}

// The format must hold exactly two %lld, one for each argument. Two 64-bit numbers take at most 20
// characters each, so with the underscore between them they fit the 64-byte buffer.
std::string printf2(const char* fmt, long long a, long long b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

// The attribute map lives on this stack frame, so the pointer handed on is good only until event
// returns.
void sendOne(const char* id, const char* key, const std::string& value) {
  std::map<std::string, std::string> attributes{{key, value}};
  InfoHelper::getInstance()->event(id, &attributes);
}

const char* onOff(bool v) { return v ? "on" : "off"; }

// Reads one bucket array; false when it is not an array of at least `count` well-formed buckets.
bool readBuckets(const rapidjson::Value& doc, const char* name, std::vector<numInfo>& out) {
  const rapidjson::Value* list = eng::json::member(doc, name);
  // Entries past the first kBuckets are ignored; a shorter list is refused as a whole.
  if (!list || !list->IsArray() || list->Size() < static_cast<rapidjson::SizeType>(InfoHelper::kBuckets)) {
    eng::log("InfoHelper: info.json \"%s\" is missing or holds fewer than %d buckets; balances report ERROR", name,
             InfoHelper::kBuckets);
    return false;
  }
  // Buckets collect in a local list and reach the caller's only once every one has passed, so a
  // bad entry halfway through leaves no partial list behind.
  std::vector<numInfo> buckets;
  for (rapidjson::SizeType i = 0; i < static_cast<rapidjson::SizeType>(InfoHelper::kBuckets); ++i) {
    const rapidjson::Value& b = (*list)[i];
    if (!b.IsObject() || !b.HasMember("min") || !b["min"].IsString() || !b.HasMember("max") || !b["max"].IsString() ||
        !b.HasMember("tag") || !b["tag"].IsString()) {
      eng::log("InfoHelper: info.json \"%s\"[%u] is not a bucket; balances report ERROR", name, i);
      return false;
    }
    // The file holds both limits as text, hence the string checks above and the conversion here.
    // Neither the order of the buckets nor min against max is checked.
    buckets.push_back(numInfo{DataManager::atoi_(b["min"].GetString()), DataManager::atoi_(b["max"].GetString()),
                              b["tag"].GetString()});
  }
  out = std::move(buckets);
  return true;
}

}  // namespace

InfoHelper* InfoHelper::getInstance() {
  if (g_instance == nullptr) g_instance = new InfoHelper();
  return g_instance;
}

// Pointers obtained from getInstance earlier dangle after this; the next getInstance builds a
// fresh object with no buckets and zero counters.
void InfoHelper::resetInstance() {
  delete g_instance;
  g_instance = nullptr;
}

// The endpoint starts from the build setting; setCountryEndpoint has to run before init to change
// which address is asked.
InfoHelper::InfoHelper() : countryEndpoint(SOLITAIRE_COUNTRY_ENDPOINT) {}

const char* InfoHelper::appKey() { return SOLITAIRE_ANALYTICS_APPKEY; }

// ---------------------------------------------------------------------------------------------- start-up

void InfoHelper::init() {
  readData();
  initUmengWithCountry();
}

void InfoHelper::readData() {
  const std::string text = eng::FileUtils::getInstance()->getStringFromFile("info.json");
  if (text.empty()) {
    coinBuckets.clear();
    diamondBuckets.clear();
    eng::log("InfoHelper: info.json is missing or empty; balances report ERROR");
    return;
  }
  readDataFromText(text);
}

// Loads both lists or neither. The old buckets go first, so after a failure balances report
// "ERROR" rather than a tag from earlier data; a broken "diamond" list also discards coins that
// read well.
bool InfoHelper::readDataFromText(const std::string& json) {
  coinBuckets.clear();
  diamondBuckets.clear();
  rapidjson::Document doc;
  std::string error;
  if (!eng::json::parse(doc, json, error) || !doc.IsObject()) {
    eng::log("InfoHelper: info.json is not a JSON object (%s); balances report ERROR",
             error.empty() ? "another value" : error.c_str());
    return false;
  }
  std::vector<numInfo> coins;
  std::vector<numInfo> diamonds;
  if (!readBuckets(doc, "coin", coins) || !readBuckets(doc, "diamond", diamonds)) return false;
  coinBuckets = std::move(coins);
  diamondBuckets = std::move(diamonds);
  return true;
}

void InfoHelper::initUmengWithCountry() {
  if (countryEndpoint.empty()) {
    // No lookup service in this build: the channel of a failed lookup, but nothing failed, so nothing is logged.
    initUmeng("NULL");
    return;
  }
  // The callback asks for the instance again instead of capturing this, so a resetInstance between
  // request and answer leaves it no dangling pointer.
  eng::HttpClient::getInstance()->get(
      countryEndpoint, kLookupTag, [](const eng::HttpResponse& r) { InfoHelper::getInstance()->onCountryResponse(r); });
}

void InfoHelper::onCountryResponse(const eng::HttpResponse& response) {
  if (!response.tag.empty()) eng::log("%s completed", response.tag.c_str());
  eng::log("response code: %d", static_cast<int>(response.statusCode));
  if (!response.succeeded) {
    eng::log("response failed");
    eng::log("error buffer: %s", response.error.c_str());
    initUmeng("NULL");
    return;
  }
  // The channel is everything after the first '>': a body of "<p>US" gives "US", and "a>b>c" gives
  // "b>c". A successful answer without that mark starts analytics with an empty channel, not with
  // "NULL".
  const std::size_t mark = response.body.find('>');
  initUmeng(mark == std::string::npos ? std::string() : response.body.substr(mark + 1));
}

// The start call comes last, once logging is off and the main loop delegate is installed.
void InfoHelper::initUmeng(const std::string& channel) {
  MobClickCpp::setLogEnabled(false);
  MobClickCppDelegate::installMainLoop();
  MobClickCpp::doNotCallItFromYourCode(appKey(), channel.c_str());
}

// ---------------------------------------------------------------------------------------------- sending

void InfoHelper::event(const char* id, const char* label) { MobClickCpp::event(id, label); }

void InfoHelper::event(const char* id, std::map<std::string, std::string>* attributes) {
  MobClickCpp::event(id, attributes);
}

// ---------------------------------------------------------------------------------------------- per game

void InfoHelper::GameStart(GameMode mode, int stake) {
  gameMode = mode;
  bet = stake;
  undoCount = freeCount = shuffleCount = flipCount = 0;
}

// The slots follow the order of getPropCounts, which is also the numeric order of PropType;
// changing it would mix up the counts of saved games.
void InfoHelper::setPropCounts(const std::array<int, 4>& counts) {
  undoCount = counts[0];
  freeCount = counts[1];
  shuffleCount = counts[2];
  flipCount = counts[3];
}

// Games in other modes send nothing and keep their counters until the next GameStart. Both end
// reports set the mode to GameMode_None, so a second call does not report the same game twice.
void InfoHelper::GameEnd() {
  if (gameMode == GameMode_Bet)
    EndBet();
  else if (gameMode == GameMode_Daily)
    EndDaily();
}

// The props can be listed without checks because a count of zero sends no event. The foundation
// count is read from numManager at this moment and is sent even when it is zero. Clearing comes
// last, since the calls above still need the stake and the counters.
void InfoHelper::EndBet() {
  Bet_PropBuy(PropType::flip, flipCount, bet);
  Bet_PropBuy(PropType::free, freeCount, bet);
  Bet_PropBuy(PropType::undo, undoCount, bet);
  Bet_PropBuy(PropType::shuffle, shuffleCount, bet);
  Bet_Win(numManager::getInstance()->getfoundationSolitaireNum(), bet);
  clearGameData();
}

void InfoHelper::EndDaily() {
  Daily_PropBuy(PropType::flip, flipCount);
  Daily_PropBuy(PropType::free, freeCount);
  Daily_PropBuy(PropType::undo, undoCount);
  Daily_PropBuy(PropType::shuffle, shuffleCount);
  clearGameData();
}

void InfoHelper::clearGameData() {
  gameMode = GameMode_None;
  undoCount = freeCount = shuffleCount = flipCount = 0;
  bet = 0;
}

// ---------------------------------------------------------------------------------------------- events

void InfoHelper::Bet_play(int stake) { sendOne("00Bet", "bet", std::to_string(stake)); }

// The value joins stake and count, so three undos at a stake of 500 go out as "500_3" under
// "00BetUndo". Each prop has its own event here, unlike in the daily mode.
void InfoHelper::Bet_PropBuy(PropType type, int count, int stake) {
  if (count <= 0) return;
  const std::string value = printf2("%lld_%lld", stake, count);
  switch (type) {
    case PropType::undo:
      sendOne("00BetUndo", "bet_undo", value);
      break;
    case PropType::free:
      sendOne("00BetFree", "bet_free", value);
      break;
    case PropType::shuffle:
      sendOne("00BetShuffle", "bet_shuffle", value);
      break;
    case PropType::flip:
      sendOne("00BetFlip", "bet_flip", value);
      break;
    default:
      eng::log("InfoHelper: no event for prop %d", static_cast<int>(type));
      break;
  }
}

// The stake comes first in the value although it is the second argument: 20 cards at a stake of
// 500 give "500_20".
void InfoHelper::Bet_Win(int onFoundations, int stake) {
  sendOne("00BetWin", "bet_win", printf2("%lld_%lld", stake, onFoundations));
}

void InfoHelper::Daily_Enter(const std::string& date) { sendOne("01Daily", "date", date + "_enter"); }

// All props share one event here and the value tells them apart, for example "undo_2".
void InfoHelper::Daily_PropBuy(PropType type, int count) {
  if (count <= 0) return;
  sendOne("01DailyProp", "bet_prop", ToString(type) + "_" + std::to_string(count));
}

void InfoHelper::ShopEnter(ShopEnterType type) { sendOne("02Shop", "shop", ToString(type)); }

void InfoHelper::ShopBuy(ShopBuyType type, int amount) {
  sendOne("02Purchase", "purchase", ToString(type) + "_" + std::to_string(amount));
}

// The cast picks the label overload; a bare nullptr would fit the map overload equally well and
// not compile.
void InfoHelper::Bonus() { event("03Bonus", static_cast<const char*>(nullptr)); }
void InfoHelper::Video() { event("03Video", static_cast<const char*>(nullptr)); }

// The value puts the source before the status, the reverse of the arguments: "unity_show".
void InfoHelper::adsVedio(AdsStatus status, VedioSource source) {
  sendOne("04Video", "ad_vid", ToString(source) + "_" + ToString(status));
}

void InfoHelper::Rate(RateType type) { sendOne("05Rating", "rating", ToString(type)); }

void InfoHelper::clickMoreapp(const std::string& app) { sendOne("08Moreapp", "app", app); }

// ---------------------------------------------------------------------------------------------- user report

void InfoHelper::setUserInfo() {
  DataManager* data = DataManager::getInstance();
  const YMD today = DateUtils::getInstance()->getCurrentYMD();
  if (data->getUserInfoDay() == today) return;
  data->setUserInfoDay(today);

  const long long coins = data->getCoinnum();
  const long long diamonds = data->getDiamonnum();
  const int level = data->getLevelnum();
  // The temporary string lives until the end of the whole call, which keeps its c_str valid for
  // event.
  event("06Coin", format_coin(coins).c_str());
  event("06Diamond", format_diamond(diamonds).c_str());
  event("07Music", onOff(data->getMusic()));
  event("07SFX", onOff(data->getEffect()));
  event("07AutoCollect", onOff(data->getisAutoCollect()));
  event("07Hint", onOff(data->getisAutoHint()));
  event("07Lefthand", onOff(data->getisLeft()));
  event("07CardBack", std::to_string(data->getCardBack()).c_str());
  event("07CardFront", std::to_string(data->getCardFront()).c_str());
  setUserLevel(level);
}

void InfoHelper::setUserLevel(int level) {
  MobClickCpp::setUserLevel(level);
  MobClickCpp::use("forlevel", 1, 4.0);
}

std::string InfoHelper::format_coin(long long v) const { return bucketTag(coinBuckets, v); }

std::string InfoHelper::format_diamond(long long v) const { return bucketTag(diamondBuckets, v); }

// ---------------------------------------------------------------------------------------------- names

std::string InfoHelper::ToString(PropType v) {
  switch (v) {
    case PropType::undo:
      return "undo";
    case PropType::free:
      return "free";
    case PropType::shuffle:
      return "shuffle";
    case PropType::flip:
      return "flip";
  }
  return "error";
}

std::string InfoHelper::ToString(ShopEnterType v) {
  switch (v) {
    case ShopEnterType::coin:
      return "coin";
    case ShopEnterType::diamon:
      return "diamon";
    case ShopEnterType::prop:
      return "prop";
    case ShopEnterType::store:
      return "store";
  }
  return "error";
}

std::string InfoHelper::ToString(ShopBuyType v) {
  switch (v) {
    case ShopBuyType::coin:
      return "coin";
  }
  return "error";
}

std::string InfoHelper::ToString(AdsStatus v) {
  switch (v) {
    case AdsStatus::request:
      return "request";
    case AdsStatus::show:
      return "show";
    case AdsStatus::fail:
      return "fail";
  }
  return "error";
}

std::string InfoHelper::ToString(VedioSource v) {
  switch (v) {
    case VedioSource::vungle:
      return "vungle";
    case VedioSource::unity:
      return "unity";
    case VedioSource::admob:
      return "admob";
  }
  return "error";
}

std::string InfoHelper::ToString(RateType v) {
  switch (v) {
    case RateType::popup:
      return "popup";
    case RateType::rate:
      return "rate";
  }
  return "error";
}
