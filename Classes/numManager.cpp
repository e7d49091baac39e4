/*
 * Keeps the player's coins, diamonds, level and experience, plus the earnings of the bet game in
 * play. Balance changes reach DataManager at once, while labels only count up to them afterwards.
 * A bet game runs from setBetNum() through foundationAddSolitaire() and its counterpart to
 * getWininfo(), whose record updateReward() pays out. An experience award is worked out and stored
 * whole by startExpAward(), then replayed on the bar by addexp() and expTick() in turn. Labels and
 * the event receiver are borrowed pointers: startEnd() drops the home screen's, GameSceneEnd() the
 * game's.
 */
#include "numManager.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "AudioEngine.h"
#include "DataManager.h"
#include "EconomyEvents.h"
#include "InfoHelper.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace {

numManager* g_instance = nullptr;

long long saturatingAdd(long long a, long long b, const char* what) {
  long long r = 0;
  // An overflow upwards needs a positive b and one downwards a negative b, so the sign of b tells
  // which limit to stop at.
  if (__builtin_add_overflow(a, b, &r)) {
    r = b > 0 ? LLONG_MAX : LLONG_MIN;
    eng::log("numManager: %s balance saturated at %lld", what, r);
  }
  return r;
}

int saturatingAdd32(int a, int b) {
  int r = 0;
  if (__builtin_add_overflow(a, b, &r)) r = b > 0 ? INT_MAX : INT_MIN;
  return r;
}

eng::Scene* runningScene() { return eng::Director::getInstance()->getRunningScene(); }

// Reads `count` integers from member `name` of `table`; false when the member is missing or not such an array.
bool readRow(const rapidjson::Value& table, const char* name, int count, int32_t* out) {
  const rapidjson::Value* row = eng::json::member(table, name);
  // A longer row passes; the values after the first `count` are ignored.
  if (!row || !row->IsArray() || row->Size() < static_cast<rapidjson::SizeType>(count)) return false;
  for (int i = 0; i < count; ++i) {
    const rapidjson::Value& v = (*row)[static_cast<rapidjson::SizeType>(i)];
    // The values before the bad one are already in `out`, so a caller must discard it on false.
    if (!v.IsInt()) return false;
    out[i] = v.GetInt();
  }
  return true;
}

}  // namespace

numManager* numManager::getInstance() {
  if (g_instance == nullptr) g_instance = new numManager();
  return g_instance;
}

// The next getInstance() builds a new object from the store; pointers taken before this call are
// dead.
void numManager::resetInstance() {
  delete g_instance;
  g_instance = nullptr;
}

numManager::numManager() {
  DataManager* data = DataManager::getInstance();
  coin_num = data->getCoinnum();
  diamon_num = data->getDiamonnum();
  LevelNum = data->getLevelnum();
  exp = data->getExp();
  data->getLevelReward(pendingLevelCoins, pendingLevelDiamonds);
  // The shown pair is what the bar and level label display. It differs from the real pair only
  // while an award is being replayed.
  shownExp = exp;
  shownLevel = LevelNum;
}

// ---------------------------------------------------------------------------------------------- balance file

void numManager::read() {
  const std::string text = eng::FileUtils::getInstance()->getStringFromFile("data.json");
  if (text.empty()) {
    levelTable.clear();
    betTable.clear();
    eng::log("numManager: data.json is missing or empty; prices and rewards read 0");
    return;
  }
  readFromText(text);
}

bool numManager::readFromText(const std::string& json) {
  // Cleared first, so that each failure below leaves both tables empty and getLevelRow() answers
  // with an empty row. curBet is a copy and keeps its values.
  levelTable.clear();
  betTable.clear();
  rapidjson::Document doc;
  std::string error;
  if (!eng::json::parse(doc, json, error) || !doc.IsObject()) {
    eng::log("numManager: data.json is not a JSON object (%s); prices and rewards read 0",
             error.empty() ? "another value" : error.c_str());
    return false;
  }
  const rapidjson::Value* level = eng::json::member(doc, "Level");
  const rapidjson::Value* bet = eng::json::member(doc, "Bet");
  if (!level || !level->IsObject() || !bet || !bet->IsObject()) {
    eng::log("numManager: data.json lacks the \"Level\" or \"Bet\" object; prices and rewards read 0");
    return false;
  }
  // All or nothing: half a table would price some stakes and not others.
  std::vector<levelinfo> levels;
  for (int k = 1; k <= kLevelRows; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "L%d", k);
    int32_t v[5];
    if (!readRow(*level, name, 5, v)) {
      eng::log("numManager: data.json row \"%s\" is missing or not five integers; prices and rewards read 0", name);
      return false;
    }
    // Filled by position: the order of numbers in the file must match the order of fields in
    // levelinfo.
    levels.push_back(levelinfo{v[0], v[1], v[2], v[3], v[4]});
  }
  std::vector<betinfo> bets;
  for (int k = 1; k <= kBetRows; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "B%d", k);
    int32_t v[6];
    if (!readRow(*bet, name, 6, v)) {
      eng::log("numManager: data.json row \"%s\" is missing or not six integers; prices and rewards read 0", name);
      return false;
    }
    bets.push_back(betinfo{v[0], v[1], v[2], v[3], v[4], v[5]});
  }
  levelTable = std::move(levels);
  betTable = std::move(bets);
  return true;
}

levelinfo numManager::getLevelRow(int level) const {
  // Row L1 sits at index 0. A level outside the table gets an empty row, whose zero requirement
  // the experience code reads as "no further level".
  if (level < 1 || level > static_cast<int>(levelTable.size())) return levelinfo{};
  return levelTable[static_cast<size_t>(level - 1)];
}

void numManager::save() {
  DataManager* data = DataManager::getInstance();
  // One transaction, so a killed app cannot leave new coins beside an old level.
  data->transaction([&] {
    data->setCoinnum(coin_num);
    data->setDiamonnum(diamon_num);
    data->setExp(exp);
    data->setLevelnum(LevelNum);
  });
}

// ---------------------------------------------------------------------------------------------- balances

void numManager::addCoin(long long n) {
  if (n < 0) {
    eng::log("numManager: addCoin(%lld) refused, amounts are never negative", n);
    return;
  }
  AudioEngine::getInstance()->coin();
  const long long after = saturatingAdd(coin_num, n, "coin");
  // The label counts from the old balance to the new one, so coin_num may change only after this
  // block.
  if (coinLabel != nullptr) {
    const TickPlan plan = tickRule(n);
    updateLable_format_coin(coinLabel, coin_num, after, plan.ticks, plan.step, 0.01f);
  }
  coin_num = after;
  DataManager::getInstance()->setCoinnum(coin_num);
  updaforBetUi();
}

bool numManager::loseCoin(long long n) {
  if (n < 0) {
    eng::log("numManager: loseCoin(%lld) refused, amounts are never negative", n);
    return false;
  }
  // A price above the balance changes nothing: with 100 coins, a loss of 150 returns false and the
  // 100 stay.
  if (coin_num < n) return false;
  coin_num -= n;
  if (coinLabel != nullptr) {
    coinLabel->stopAllActions();  // a count still running would overwrite the new balance
    setNodeText(coinLabel, format_coin_num(coin_num));
  }
  DataManager::getInstance()->setCoinnum(coin_num);
  updaforBetUi();
  return true;
}

void numManager::addSpark(eng::Node* counter) {
  eng::Node* parent = counter->getParent();
  if (parent == nullptr) return;
  if (eng::ParticleSystem* spark = eng::ParticleSystem::create("RES/spark.plist")) {
    spark->setPosition(eng::Vec2{0, 25});
    parent->addChild(spark);
  }
}

void numManager::addDiamon(long long n, bool spark) {
  if (n < 0) {
    eng::log("numManager: addDiamon(%lld) refused, amounts are never negative", n);
    return;
  }
  AudioEngine::getInstance()->gem();
  const long long after = saturatingAdd(diamon_num, n, "diamond");
  if (diamondLabel != nullptr) {
    if (spark) addSpark(diamondLabel);
    const TickPlan plan = tickRule(n);
    updateLable_format_diamond(diamondLabel, diamon_num, after, plan.ticks, plan.step, 0.01f);
  }
  // This second counter jumps straight to the new balance, in plain digits without separators.
  if (proppurchase_diamondtext != nullptr) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", after);
    setNodeText(proppurchase_diamondtext, buf);
    if (spark) addSpark(proppurchase_diamondtext);
  }
  diamon_num = after;
  DataManager::getInstance()->setDiamonnum(diamon_num);
}

bool numManager::loseDiamon(long long n) {
  if (n < 0) {
    eng::log("numManager: loseDiamon(%lld) refused, amounts are never negative", n);
    return false;
  }
  if (diamon_num < n) return false;
  diamon_num -= n;
  if (diamondLabel != nullptr) {
    // As with coins, a count still running would write an older figure over this one.
    diamondLabel->stopAllActions();
    setNodeText(diamondLabel, format_diamon_num(diamon_num));
  }
  DataManager::getInstance()->setDiamonnum(diamon_num);
  return true;
}

// ---------------------------------------------------------------------------------------------- experience

float numManager::getExpNeeded() const { return static_cast<float>(getLevelRow(LevelNum + 1).exp); }

void numManager::addexp(float x) {
  // Both the entry and the loop of an award: the first call stores the result, and expTick() then
  // calls back with the remainder until none is left. awardRunning keeps those later calls from
  // starting another award.
  if (!awardRunning && x > 0) startExpAward(x);
  // A first call with 0 awards nothing but still goes through finishExpAward(), which offers any
  // reward still owed.
  if (x <= 0) {
    finishExpAward();
    return;
  }
  if (expBar == nullptr) {
    finishExpAward();  // stored already; there is no bar to show it on
    return;
  }
  // The action belongs to the bar and stops with it. A whole level takes about 40 ticks, so at
  // least 0.6 seconds.
  expBar->runAction(eng::Sequence::create(
      eng::DelayTime::create(0.015f), eng::CallFunc::create([x] { numManager::getInstance()->expTick(x); }), nullptr));
}

// Works out the final level, experience and rewards before anything is shown, so that leaving the
// screen during the replay loses nothing. With a requirement of 200 a step is 5, and an award of
// 12 runs 12, 7, 2, -3: three steps, 15 gathered.
void numManager::startExpAward(float x) {
  // The same steps the bar will show: 2.5 % of the level's requirement each, a level gained when the
  // requirement is reached (the excess dropped), the last step overshooting by less than one step.
  float gathered = exp;
  int level = LevelNum;
  int coins = 0, diamonds = 0;
  for (float left = x; left > 0;) {
    const float need = static_cast<float>(getLevelRow(level + 1).exp);
    if (need <= 0) break;  // the top level, or no table
    // expTick() repeats this arithmetic with the same roundings to float. Change both together, or
    // the bar may reach a level on another step than the stored result did.
    const double stepSize = static_cast<double>(need) * 0.025;
    gathered = static_cast<float>(static_cast<double>(gathered) + stepSize);
    if (gathered >= need) {
      gathered = 0;
      if (level < static_cast<int>(levelTable.size())) {
        const levelinfo& row = levelTable[static_cast<size_t>(level)];  // the row of level `level` + 1
        coins = saturatingAdd32(coins, row.coin);
        diamonds = saturatingAdd32(diamonds, row.diamond);
        ++level;
      }
    }
    left = static_cast<float>(static_cast<double>(left) - stepSize);
  }
  // The replay starts from the old figures, so they are copied before the new ones replace them.
  shownExp = exp;
  shownLevel = LevelNum;
  exp = gathered;
  LevelNum = level;
  // Added to what is owed already: a reward not yet collected from an earlier award is kept.
  pendingLevelCoins = saturatingAdd32(pendingLevelCoins, coins);
  pendingLevelDiamonds = saturatingAdd32(pendingLevelDiamonds, diamonds);
  awardRunning = true;
  DataManager* data = DataManager::getInstance();
  data->transaction([&] {
    data->setExp(exp);
    data->setLevelnum(LevelNum);
    data->setLevelReward(pendingLevelCoins, pendingLevelDiamonds);
  });
}

void numManager::expTick(float x) {
  // Only the shown figures move here; the real ones already hold the final result.
  const float need = static_cast<float>(getLevelRow(shownLevel + 1).exp);
  if (need <= 0) {
    // The top level (or a missing table): there is nothing more to gather, the bar stays full.
    if (shownLevel < kLevelRows) eng::log("numManager: no experience requirement for level %d", shownLevel + 1);
    if (expBar != nullptr) expBar->setPercent(shownLevel >= kLevelRows ? 100.0f : 0.0f);
    finishExpAward();
    return;
  }
  const double stepSize = static_cast<double>(need) * 0.025;
  shownExp = static_cast<float>(static_cast<double>(shownExp) + stepSize);
  // For example, with a requirement of 200, 195 shown becomes 200: the level label goes up by one
  // and the bar falls back to 0.
  if (shownExp >= need) {
    shownExp = 0;  // any excess is dropped
    addlevel();
  }
  if (expBar != nullptr) expBar->setPercent(shownExp / need * 100.0f);
  addexp(static_cast<float>(static_cast<double>(x) - stepSize));
}

void numManager::finishExpAward() {
  awardRunning = false;
  // Brings the shown figures to the stored result, whichever way the replay ended.
  shownExp = exp;
  shownLevel = LevelNum;
  InfoHelper::getInstance()->setUserLevel(LevelNum);
  offerLevelReward();
  rateorads();
}

void numManager::offerLevelReward() {
  if (pendingLevelCoins <= 0 && pendingLevelDiamonds <= 0) return;
  // They stay owed, in memory and in the store, until the level-up dialog pays them.
  if (events != nullptr) events->onLevelUp(pendingLevelCoins, pendingLevelDiamonds);
}

void numManager::payLevelReward(int coins, int diamonds) {
  // addCoin() and addDiamon() refuse negative amounts, so these are brought to 0 first.
  coins = coins > 0 ? coins : 0;
  diamonds = diamonds > 0 ? diamonds : 0;
  DataManager* data = DataManager::getInstance();
  // Payment and debt change in one transaction: an app killed in between could otherwise pay the
  // same reward again on return.
  data->transaction([&] {
    addCoin(coins);
    addDiamon(diamonds, false);
    // Paying 200 of 300 owed leaves 100; paying 500 leaves 0, never a negative debt.
    pendingLevelCoins = pendingLevelCoins > coins ? pendingLevelCoins - coins : 0;
    pendingLevelDiamonds = pendingLevelDiamonds > diamonds ? pendingLevelDiamonds - diamonds : 0;
    data->setLevelReward(pendingLevelCoins, pendingLevelDiamonds);
  });
}

void numManager::addlevel() {
  AudioEngine::getInstance()->level_up();
  if (shownLevel >= static_cast<int>(levelTable.size())) return;  // no level beyond the table
  ++shownLevel;
  if (levelLabel == nullptr) return;
  setNodeText(levelLabel, format_level_num(shownLevel));
  // One second of bouncing that ends at scale 1, the label's normal size.
  levelLabel->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.2f, 0.9f),
                                              eng::ScaleTo::create(0.3f, 1.2f), eng::ScaleTo::create(0.3f, 1.0f),
                                              nullptr));
}

// ---------------------------------------------------------------------------------------------- home screen

void numManager::setcoin_lable(eng::Node* label) {
  // The label is not retained: its owner must pass null or call startEnd() before the label goes.
  coinLabel = label;
  if (label != nullptr) setNodeText(label, format_coin_num(coin_num));
}

void numManager::setdiamon_lable(eng::Node* label) {
  diamondLabel = label;
  if (label != nullptr) setNodeText(label, format_diamon_num(diamon_num));
}

void numManager::setlevel_lable(eng::Node* label) {
  levelLabel = label;
  if (label != nullptr) setNodeText(label, format_level_num(LevelNum));
}

void numManager::setexp_bar(eng::ui::LoadingBar* bar) {
  expBar = bar;
  if (bar == nullptr) return;
  // 50 gathered of 200 fill a quarter of the bar. With no next requirement it shows full at the
  // top level and empty when the table is missing.
  const float need = getExpNeeded();
  if (need > 0)
    bar->setPercent(exp / need * 100.0f);
  else
    bar->setPercent(LevelNum >= kLevelRows ? 100.0f : 0.0f);
}

void numManager::updaforBetUi() {
  if (events != nullptr) events->onCoinsChanged();
}

void numManager::startEnd() {
  if (awardRunning) {
    // The home screen goes with the award still showing: it is stored already; its level-up dialog is offered
    // by the next home screen.
    awardRunning = false;
    shownExp = exp;
    shownLevel = LevelNum;
    InfoHelper::getInstance()->setUserLevel(LevelNum);
  }
  // From here on balances still change and are stored, but these labels are no longer touched.
  start = nullptr;
  events = nullptr;
  coinLabel = nullptr;
  diamondLabel = nullptr;
  levelLabel = nullptr;
  expBar = nullptr;
}

// ---------------------------------------------------------------------------------------------- bet game

void numManager::setBetNum(int stake) {
  for (const betinfo& row : betTable) {
    if (row.bet == stake) {
      // Copied, so the game keeps its stake and rewards even if the tables are read again.
      curBet = row;
      return;
    }
  }
  eng::log("numManager: no bet row for the stake %d, the current bet row is kept", stake);
}

void numManager::setwin_lable(eng::Node* label) {
  // Attaching a label starts the earnings from zero, so a resumed game must call resumeEarnings()
  // after this, not before.
  clear();
  winLabel = label;
  if (label != nullptr) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(earnedCoins));
    setNodeText(label, buf);
  }
}

void numManager::resumeEarnings(int homeCount) {
  if (gameMode != GameMode_Bet) return;
  foundationSolitaireNum = homeCount;
  // Earnings are rebuilt from the count alone: 10 cards home at 50 coins each give 500.
  earnedCoins = static_cast<float>(static_cast<long long>(homeCount) * currentStakeReward());
  if (winLabel != nullptr) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(earnedCoins));
    setNodeText(winLabel, buf);
  }
}

void numManager::clear() {
  foundationSolitaireNum = 0;
  earnedCoins = 0;
  gameExp = 0;
  // Lets the next getWininfo() settle afresh instead of returning the last game's record.
  settled = false;
}

void numManager::GameSceneEnd() { winLabel = nullptr; }

// A twentieth of the stake for each card, fractions dropped: a stake of 1000 gives 50, one of 50
// gives 2, and one below 20 nothing.
int numManager::currentStakeReward() const { return static_cast<int>(static_cast<double>(curBet.bet) * 0.05); }

void numManager::foundationAddSolitaire(eng::Vec2 pos) {
  if (gameMode != GameMode_Bet) return;
  // Must come first, or the card's reward would be added to earnings that already include the
  // bonus.
  reopenSettlement();
  const int reward = currentStakeReward();
  ++foundationSolitaireNum;
  coin_Action(pos, reward);
  if (winLabel != nullptr) {
    const TickPlan plan = tickRule(reward);
    // Read before earnedCoins changes below, as the count starts from the old figure.
    const long long before = static_cast<long long>(earnedCoins);
    updateLable_noformat(winLabel, before, before + reward, plan.ticks, plan.step, 0.005f);
  }
  earnedCoins += static_cast<float>(reward);
}

void numManager::foundationLoseSolitaire() {
  if (gameMode != GameMode_Bet) return;
  // Taking a card back off a foundation undoes exactly what foundationAddSolitaire() gave for it.
  reopenSettlement();
  const int reward = currentStakeReward();
  --foundationSolitaireNum;
  if (winLabel != nullptr) {
    const TickPlan plan = tickRule(reward);
    const long long before = static_cast<long long>(earnedCoins);
    updateLable_noformat_lose(winLabel, before, before - reward, plan.ticks, plan.step, 0.005f);
  }
  earnedCoins -= static_cast<float>(reward);
}

void numManager::coin_Action(eng::Vec2 pos, int n) {
  eng::Scene* scene = runningScene();
  // The texts hang on the running scene, so `pos` is taken in the scene's coordinates.
  if (scene == nullptr) return;
  eng::Label* text = eng::Label::createWithTTF(format_coin(n), "RES/text2.ttf", 25);
  if (text == nullptr) return;
  text->enableOutline(eng::Color4B{63, 36, 32, 255}, 1);
  text->setPosition(pos.x + 14, pos.y + 60);
  text->setVisible(false);
  scene->addChild(text);
  // Built anew for each node, because text and coin each need an action of their own. It waits 0.3
  // seconds unseen, rises 40 while fading, then removes its node.
  auto fly = [] {
    return eng::Sequence::create(
        eng::DelayTime::create(0.3f), eng::Show::create(),
        eng::Spawn::create(eng::FadeOut::create(0.7f), eng::MoveBy::create(0.7f, eng::Vec2{0, 40}), nullptr),
        eng::RemoveSelf::create(), nullptr);
  };
  text->runAction(fly());
  if (eng::Sprite* coin = eng::Sprite::createWithSpriteFrameName("8-xxjinbi.png")) {
    // Left of the text by half its width plus 15, so the coin keeps its distance however long the
    // number is.
    coin->setPosition(text->getPositionX() - text->getContentSize().width / 2 - 15, pos.y + 60);
    coin->setVisible(false);
    scene->addChild(coin);
    coin->runAction(fly());
  }
}

// ---------------------------------------------------------------------------------------------- settlement

// A card that moves after the game was settled (a flight still landing) puts the figures back to what they were
// before the bonus, so that the next settlement starts from the real count.
void numManager::reopenSettlement() {
  // With 50 coins a card, 20 cards settle at 1200; a 21st puts the figure back to 1000 and then
  // makes it 1050.
  if (!settled) return;
  settled = false;
  earnedCoins = settledFromCoins;
  gameExp = settledFromExp;
}

wininfo numManager::getWininfo() {
  if (gameMode == GameMode_Daily) return wininfo{GameMode_Daily, 0, 0, 50};
  if (gameMode != GameMode_Bet) return wininfo{};
  // Asking again returns the same record; without this the factor would be applied to its own
  // result.
  if (settled) return settledInfo;
  settledFromCoins = earnedCoins;
  gameExp = static_cast<float>(curBet.exp);
  settledFromExp = gameExp;
  const int n = foundationSolitaireNum;
  double factor = 1.0;
  // All 52 cards home earn half as much again, 20 to 51 a fifth more, fewer nothing extra. At 50
  // coins a card, 20 cards make 1000 and settle at 1200, while 52 make 2600 and settle at 3900.
  if (n == 52) {
    factor = 1.5;
  } else if (n >= 20 && n <= 51) {
    factor = 1.2;
  }
  if (factor != 1.0) {
    earnedCoins = static_cast<float>(static_cast<double>(earnedCoins) * factor);
    gameExp = static_cast<float>(static_cast<double>(gameExp) * factor);
  }
  settledInfo = wininfo{GameMode_Bet, static_cast<int32_t>(earnedCoins), static_cast<int32_t>(gameExp), 0};
  settled = true;
  return settledInfo;
}

void numManager::updateReward(const wininfo& record) {
  // Records of other modes pay nothing, whatever amounts they carry.
  if (record.mode != GameMode_Bet && record.mode != GameMode_Daily) return;
  if (record.coin >= 1) addCoin(record.coin);
  if (record.exp > 0) addexp(static_cast<float>(record.exp));
  if (record.diamond >= 1) addDiamon(record.diamond, false);
}

int numManager::getGiftReward() {
  const levelinfo row = getLevelRow(LevelNum);
  int low = row.giftMin;
  int high = row.giftMax;
  // Limits in the wrong order are swapped, which keeps the span at 1 or more and the remainder
  // below defined.
  if (high < low) std::swap(low, high);
  const long long span = static_cast<long long>(high) - low + 1;
  // Both limits can come up: 100 and 200 give a span of 101 and results from 100 to 200. An empty
  // row gives 0.
  return static_cast<int>(low + lrand48() % span);
}

void numManager::rateorads() {
  DataManager* data = DataManager::getInstance();
  if (data->getRated() || !data->getFirstEnterGame() || rateShown) return;
  // The first five calls to get this far only count. From the sixth on, the prompt also needs at
  // least 30 cards home and a receiver that accepts it; a refusal leaves the flags alone, so a
  // later call asks again.
  if (++rateCounter <= 5) return;
  if (foundationSolitaireNum <= 29) return;
  if (events == nullptr || !events->onRatePromptDue()) return;
  data->setFirstEnterGame(false);
  rateShown = true;
}

// ---------------------------------------------------------------------------------------------- formats

std::string numManager::format_thousands_separator(long long n) {
  // Through the magnitude, so that even the smallest 64-bit value has digits to group.
  unsigned long long magnitude = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  const std::string digits = std::to_string(magnitude);
  std::string out = n < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 has six left after
    // the 1 and three after the 4, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string numManager::format_coin_num(long long n) {
  // Shortened figures are cut, not rounded: 99,999,999 is written out, 100,000,999 becomes
  // "100,000 K" and ten billion "10,000 M".
  if (n <= 99'999'999LL) return format_thousands_separator(n);
  if (n <= 9'999'999'999LL) return format_thousands_separator(n / 1'000) + " K";
  if (n <= 9'999'999'999'999LL) return format_thousands_separator(n / 1'000'000) + " M";
  return format_thousands_separator(n / 1'000'000'000) + " B";
}

std::string numManager::format_diamon_num(long long n) {
  if (n <= 999'999LL) return format_thousands_separator(n);
  if (n <= 999'999'999LL) return format_thousands_separator(n / 1'000) + " K";
  return format_thousands_separator(n / 1'000'000) + " M";
}

std::string numManager::format_level_num(int level) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "Lv.%d", level);
  return buf;
}

std::string numManager::format_coin(int n) {
  char buf[24];
  // 9999 stays as it is and 12,345 becomes "12k".
  if (n < 10'000)
    std::snprintf(buf, sizeof buf, "%d", n);
  else
    std::snprintf(buf, sizeof buf, "%dk", n / 1'000);
  return buf;
}

// ---------------------------------------------------------------------------------------------- counting

TickPlan numManager::tickRule(long long amount) {
  // Up to 100 counts one by one; more takes 25 ticks of 4 % each. 1000 moves by 40, and 130 by 5
  // (5.2 cut), the last tick making up the rest.
  if (amount <= 100) return TickPlan{static_cast<int>(amount), 1};
  return TickPlan{25, static_cast<long long>(static_cast<double>(amount) * 0.04)};
}

// Null, or a node that is neither kind of text, is left alone, so callers may pass a lookup result
// unchecked.
void numManager::setNodeText(eng::Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<eng::Label*>(node)) {
    label->setString(text);
  } else if (auto* widget = dynamic_cast<eng::ui::Text*>(node)) {
    widget->setString(text);
  }
}

namespace {

// Shared by the chained ticks of one count. `step` stays positive in both directions; `down`
// decides whether it is subtracted.
struct CountState {
  long long value;
  long long to;
  int remaining;
  long long step;
  float interval;
  bool down;
  std::string (*format)(long long);
};

// Schedules a single tick, whose callback schedules the next. Stopping the label's actions
// therefore ends the whole count, and the shared state is freed with the last callback.
void countStep(eng::Node* label, std::shared_ptr<CountState> state) {
  // The label owns the action, so the label is alive whenever the callback runs.
  label->runAction(eng::Sequence::create(eng::DelayTime::create(state->interval), eng::CallFunc::create([label, state] {
                                           // The last tick writes the target itself, so rounding
                                           // in the step never shows in the end. From 10 to 13 in
                                           // three ticks of 1 the label reads 11, 12, 13; with
                                           // zero ticks the first one writes the target.
                                           if (--state->remaining < 1) {
                                             numManager::setNodeText(label, state->format(state->to));
                                             return;
                                           }
                                           long long next = 0;
                                           const bool overflow =
                                               state->down ? __builtin_sub_overflow(state->value, state->step, &next)
                                                           : __builtin_add_overflow(state->value, state->step, &next);
                                           // Near the limits of 64 bits the count jumps to its
                                           // target rather than wrap around.
                                           state->value = overflow ? state->to : next;
                                           numManager::setNodeText(label, state->format(state->value));
                                           countStep(label, state);
                                         }),
                                         nullptr));
}

}  // namespace

void numManager::count(eng::Node* label, long long from, long long to, int ticks, long long step, float interval,
                       bool down, CountFormat format) {
  if (label == nullptr) return;
  label->stopAllActions();  // a new count replaces one in progress
  std::string (*formatter)(long long) = format == CountFormat::Coin      ? &numManager::format_coin_num
                                        : format == CountFormat::Diamond ? &numManager::format_diamon_num
                                                                         : &numManager::format_thousands_separator;
  // The label changes first after one interval; until then it keeps its old text.
  countStep(label, std::make_shared<CountState>(CountState{from, to, ticks, step, interval, down, formatter}));
}

void numManager::updateLable_noformat(eng::Node* label, long long from, long long to, int ticks, long long step,
                                      float interval) {
  count(label, from, to, ticks, step, interval, false, CountFormat::Thousands);
}

// Counts downwards: `to` lies below `from`, yet `step` is still passed as a positive number.
void numManager::updateLable_noformat_lose(eng::Node* label, long long from, long long to, int ticks, long long step,
                                           float interval) {
  count(label, from, to, ticks, step, interval, true, CountFormat::Thousands);
}

void numManager::updateLable_format_coin(eng::Node* label, long long from, long long to, int ticks, long long step,
                                         float interval) {
  count(label, from, to, ticks, step, interval, false, CountFormat::Coin);
}

// Differs from the coin count only in format: diamonds are shortened from a million on, coins from
// a hundred million.
void numManager::updateLable_format_diamond(eng::Node* label, long long from, long long to, int ticks, long long step,
                                            float interval) {
  count(label, from, to, ticks, step, interval, false, CountFormat::Diamond);
}
