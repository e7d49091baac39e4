#include "Start.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include "AudioEngine.h"
#include "BetLadder.h"
#include "Command.h"
#include "DataManager.h"
#include "Daily.h"
#include "GameScene.h"
#include "IButton.h"
#include "SDKManager.h"
#include "SavedGame.h"
#include "SeleteBet.h"
#include "Store.h"
#include "Toast.h"
#include "stats.h"
#include "Video.h"
#include "ads.h"
#include "alpha.h"
#include "gift.h"
#include "setting.h"
#include "bonus.h"
#include "levelup.h"
#include "rate.h"
#include "GameConstants.h"

namespace {

constexpr int kLowestStake = 500;
constexpr int kHighestStake = 10000000;
constexpr float kStakePanelY = 540;
constexpr int kShortOfCoinsTag = 0x5c01;
constexpr float kShortOfCoinsSeconds = 1.0f;  // the message shows this long before the store opens
const eng::Color4B kAffordable{255, 247, 158, 255};
const eng::Color4B kUnaffordable{127, 127, 127, 255};

// Lives outside the screen, so a seed survives until a play() gets as far as dealing, even if the
// home screen is rebuilt in between.
std::optional<long> g_nextDealSeed;

// A null root returns null without a log line, so lookups inside a missing panel do not repeat the
// message about the panel itself. A node of the wrong type counts as missing.
template <class T>
T* findAs(eng::Node* root, const char* name) {
  if (root == nullptr) return nullptr;
  auto* node = dynamic_cast<T*>(root->findChild(name));
  if (node == nullptr) eng::log("Start: the home layout has no usable node \"%s\"", name);
  return node;
}

}  // namespace

Start::Start() {
  numManager::getInstance()->setStart(this);
  numManager::getInstance()->setEvents(this);
  SDKManager::getInstance()->enableKeyback();
}

Start::~Start() {
  // A home screen replacing this one (a result collected over it) has registered its own counters already.
  numManager* economy = numManager::getInstance();
  if (economy->getStart() == this) economy->startEnd();
}

namespace {

// A dialog over whatever scene runs when the economy's award ends; false when it cannot be shown.
bool showOverRunningScene(eng::Layer* dialog) {
  eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
  if (scene == nullptr || dialog == nullptr) return false;
  scene->addChild(dialog);
  return true;
}

}  // namespace

bool Start::onLevelUp(int coins, int diamonds) {
  // On this screen, which may not be running yet (a home screen being built offers rewards still owed).
  if (getChildByName("levelup") != nullptr) return true;
  levelup* dialog = levelup::create(coins, diamonds);
  if (dialog == nullptr) return false;
  addChild(dialog, zorder::kHomeReward);
  return true;
}

bool Start::onRatePromptDue() {
  if (eng::Director::getInstance()->getRunningScene() == nullptr) return false;
  return showOverRunningScene(rate::create());
}

eng::Scene* Start::createScene(const wininfo& record) {
  eng::Scene* scene = eng::Scene::create();
  Start* layer = create(record);
  if (scene == nullptr || layer == nullptr) return nullptr;
  scene->addChild(layer);
  return scene;
}

// The layer joins the autorelease pool only after init() succeeds; a failed one is deleted
// directly, which also runs startEnd().
Start* Start::create(const wininfo& record) {
  auto* layer = new Start();
  if (layer->init(record)) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

bool Start::init(const wininfo& record) {
  if (!eng::Layer::init()) return false;
  initData();
  initUI();
  if (record.mode != GameMode_None) {
    // Paid once: the kept result goes with the payout, in one transaction with the balances it changes.
    DataManager::getInstance()->transaction([&record] {
      numManager::getInstance()->updateReward(record);
      SavedGame::resultPaid();
    });
  }
  // Level rewards still owed (a home screen left during its award, a killed app) are offered again.
  if (!numManager::getInstance()->isExpAwardRunning()) numManager::getInstance()->offerLevelReward();
  // So are bonus rewards shown and not collected before the app ended.
  bonus::offerOwed(this, zorder::kHomeReward);
  if (record.mode == GameMode_Daily) {
    if (Daily* daily = Daily::create()) addChild(daily, zorder::kScreenPage);
  }
  return true;
}

void Start::initData() {
  betnum_ = DataManager::getInstance()->getSelectBetnum();
  // A value that is no tier has no neighbours: addBet() and loseBet() would both return 0 and the
  // stake could never be changed.
  if (!BetLadder::isStake(betnum_)) {
    eng::log("Start: stored stake %d is no tier; using %d", betnum_, kLowestStake);
    betnum_ = kLowestStake;
  }
}

void Start::initUI() {
  eng::Node* root = eng::LayoutLoader::load("UI/Start.lyt", eng::Director::getInstance()->getVisibleSize());
  if (root == nullptr) {
    eng::log("Start: the home layout is missing; the home screen stays empty");
    return;
  }
  addChild(root);
  AudioEngine* sound = AudioEngine::getInstance();

  eng::Node* bet = root->getChildByName("bet");
  if (bet == nullptr) eng::log("Start: the home layout has no stake panel \"bet\"");
  if (bet != nullptr) bet->setPositionY(kStakePanelY);
  initADS();

  auto* flip1 = findAs<eng::ui::Button>(bet, "flip_1");
  auto* flip3 = findAs<eng::ui::Button>(bet, "flip_3");
  sel1_ = bet != nullptr ? bet->findChild("sel_1") : nullptr;
  sel3_ = bet != nullptr ? bet->findChild("sel_3") : nullptr;
  flipMode_ = DataManager::getInstance()->getisFlip_1() ? DrawOne : DrawThree;
  if (sel1_ != nullptr) sel1_->setVisible(flipMode_ == DrawOne);
  if (sel3_ != nullptr) sel3_->setVisible(flipMode_ == DrawThree);
  if (flip1 != nullptr) flip1->addClickEventListener([this](eng::Ref*) { selectFlipMode(DrawOne); });
  if (flip3 != nullptr) flip3->addClickEventListener([this](eng::Ref*) { selectFlipMode(DrawThree); });

  if (auto* playButton = findAs<eng::ui::Button>(bet, "play")) {
    playButton->addClickEventListener([this, sound](eng::Ref*) {
      sound->button_ok();
      play();
    });
  }

  betText_ = findAs<eng::ui::Text>(bet, "bet_text");
  eachText_ = findAs<eng::ui::Text>(bet, "each_text");
  addButton_ = findAs<eng::ui::Button>(bet, "add");
  loseButton_ = findAs<eng::ui::Button>(bet, "lose");
  if (addButton_ != nullptr) addButton_->addClickEventListener([this](eng::Ref*) { stepStake(true); });
  if (loseButton_ != nullptr) loseButton_->addClickEventListener([this](eng::Ref*) { stepStake(false); });
  if (addButton_ != nullptr) addButton_->setEnabled(betnum_ != kHighestStake);
  if (loseButton_ != nullptr) loseButton_->setEnabled(betnum_ != kLowestStake);
  refreshStake();

  numManager* economy = numManager::getInstance();
  if (eng::Node* up1 = root->getChildByName("up_1")) {
    economy->setexp_bar(findAs<eng::ui::LoadingBar>(up1, "expbar"));
    economy->setlevel_lable(up1->findChild("level_text"));
  }
  if (auto* up2 = findAs<eng::ui::Widget>(root, "up_2")) {
    economy->setcoin_lable(up2->findChild("coin_text"));
    up2->addClickEventListener([this](eng::Ref*) { openStore(ShopEnterType::coin); });
  }
  if (auto* up3 = findAs<eng::ui::Widget>(root, "up_3")) {
    economy->setdiamon_lable(up3->findChild("diamon_text"));
    up3->addClickEventListener([this](eng::Ref*) { openStore(ShopEnterType::diamon); });
  }

  if (auto* record = findAs<eng::ui::Widget>(root, "stats")) {
    record->addClickEventListener([this, sound](eng::Ref*) {
      sound->button_ok();
      if (stats* dialog = stats::create()) addChild(dialog, zorder::kScreenPage);
    });
  }
  if (gift* timedGift = gift::create(root->getChildByName("gift"))) addChild(timedGift);
  if (Video* video = Video::create(root->getChildByName("video"))) addChild(video);
  // The same settings as at the table (without auto-collect, a choice of a game in play); how to play is there.
  if (auto* settings = findAs<eng::ui::Widget>(root, "home_setting")) {
    settings->addClickEventListener([this, sound](eng::Ref*) {
      sound->button_ok();
      if (setting* dialog = setting::create(false)) addChild(dialog, zorder::kScreenPage);
    });
  }
  if (IButton* daily = IButton::create(root->getChildByName("daily"))) {
    addChild(daily);
    daily->addClickEvent([this, sound] {
      sound->button_ok();
      if (Daily* screen = Daily::create()) addChild(screen, zorder::kScreenPage);
    });
  }
}

void Start::initADS() {
  if (ads* page = ads::create()) addChild(page);
}

// Tapping the mode already chosen plays the sound but writes nothing to the stored settings.
void Start::selectFlipMode(FlipMode mode) {
  if (flipMode_ != mode) {
    flipMode_ = mode;
    if (sel1_ != nullptr) sel1_->setVisible(mode == DrawOne);
    if (sel3_ != nullptr) sel3_->setVisible(mode == DrawThree);
    DataManager::getInstance()->setisFlip_1(mode == DrawOne);
  }
  AudioEngine::getInstance()->button_ok();
}

void Start::stepStake(bool up) {
  AudioEngine::getInstance()->button_ok();
  const int next = up ? addBet(betnum_) : loseBet(betnum_);
  if (next == 0) return;  // already at the end of the ladder: the button should have been disabled
  betnum_ = next;
  // Only a step next to an end can change a button. Going up from 500 lands on addBet(500), so
  // "lose" comes back on; reaching 10000000 turns "add" off. Going down mirrors this.
  if (up) {
    if (betnum_ == kHighestStake) {
      if (addButton_ != nullptr) addButton_->setEnabled(false);
    } else if (betnum_ == addBet(kLowestStake)) {
      if (loseButton_ != nullptr) loseButton_->setEnabled(true);
    }
  } else {
    if (betnum_ == kLowestStake) {
      if (loseButton_ != nullptr) loseButton_->setEnabled(false);
    } else if (betnum_ == loseBet(kHighestStake)) {
      if (addButton_ != nullptr) addButton_->setEnabled(true);
    }
  }
  refreshStake();
}

void Start::refreshStake() {
  if (betText_ != nullptr) betText_->setString(numManager::format_thousands_separator(betnum_));
  if (eachText_ != nullptr) {
    // Five percent of the stake, with any fraction cut off: 500 shows 25 and 10000000 shows
    // 500,000.
    eachText_->setString(numManager::format_thousands_separator(static_cast<long long>(betnum_ * 0.05)));
  }
  updateBetnum();
}

void Start::updateBetnum() {
  if (betText_ == nullptr) return;
  // Coins equal to the stake are enough, the same limit play() applies, so the colour agrees with
  // what a tap will do.
  const bool affordable = numManager::getInstance()->getcoin_num() >= betnum_;
  betText_->setTextColor(affordable ? kAffordable : kUnaffordable);
}

void Start::openStore(ShopEnterType entry) {
  AudioEngine::getInstance()->button_ok();
  InfoHelper::getInstance()->ShopEnter(entry);
  if (Store* store = Store::create()) addChild(store);
}

void Start::play() {
  // The table replaces this screen only at the end of the frame: a second tap before then is no new game.
  if (leaving_) {
    eng::log("Start: a game is already being dealt; the tap is ignored");
    return;
  }
  numManager* economy = numManager::getInstance();
  if (economy->getcoin_num() < betnum_) {
    // First a word of why, then the store where coins are bought; taps meanwhile change nothing.
    if (getActionByTag(kShortOfCoinsTag) != nullptr) return;
    Toast::show(this, "Not enough coins for this stake", kShortOfCoinsSeconds + Toast::kFadeSeconds);
    eng::Action* then =
        eng::Sequence::create(eng::DelayTime::create(kShortOfCoinsSeconds),
                              eng::CallFunc::create([this] { openStore(ShopEnterType::coin); }), nullptr);
    then->setTag(kShortOfCoinsTag);
    runAction(then);
    return;
  }
  // The stake and the table it pays for are kept together: a killed app never loses the one without the other.
  DataManager::getInstance()->transaction([this, economy] { payAndDeal(economy); });
}

void Start::payAndDeal(numManager* economy) {
  if (!economy->loseCoin(betnum_)) return;
  DataManager::getInstance()->setSelectBetnum(betnum_);

  alpha generator;
  SeleteBet ladder;  // seeds the random generator with the clock
  if (g_nextDealSeed) {
    srand48(*g_nextDealSeed);
    g_nextDealSeed.reset();
  }
  BetLadder::BetDeal dealt = BetLadder::dealForStake(ladder, generator, betnum_, flipMode_);
  char description[96];
  std::snprintf(description, sizeof description, "zone : %d-%d\ntime : %d\nresult : %d", dealt.band.low,
                dealt.band.high, dealt.attempts, dealt.score);

  Command::getInstance()->setFlipMode(flipMode_);
  eng::Scene* table = GameScene::createScene(dealt.deal.data(), GameMode_Bet, description, betnum_);
  if (table == nullptr) {
    // The stake is already paid: give it back rather than lose it to a table that could not be built.
    eng::log("Start: the table could not be built; the stake is returned");
    economy->addCoin(betnum_);
    return;
  }
  leaving_ = true;
  eng::Director::getInstance()->replaceScene(table);
}

// A second call before the next deal replaces the first seed.
void Start::setNextDealSeed(long seed) { g_nextDealSeed = seed; }

int Start::addBet(int stake) { return BetLadder::nextStake(stake); }
int Start::loseBet(int stake) { return BetLadder::previousStake(stake); }
