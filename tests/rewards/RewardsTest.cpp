// The timed gift, the rewarded videos and the store, driven through the real game on the headless engine
// with a pinned clock: taps on what the player sees, minutes of scene time, time away across a trip to the
// background and across a restart, and the host's video reports arriving from threads of its own.
#include <atomic>
#include <functional>
#include <random>
#include <thread>

#include "engine/Host.h"
#include "engine/KeyValueStore.h"
#include "engine/Sprite.h"
#include "platform/bridges/DesktopHost.h"
#include "tests/dialogs/DialogFixture.h"
#include "tests/e2e/KillAtEveryWrite.h"

#include "DateUtils.h"
#include "SDKManager.h"
#include "Store.h"
#include "Video.h"
#include "bonus.h"
#include "gift.h"
#include "paycoin.h"

namespace {

constexpr std::time_t kNow = 1'800'000'000;

eng::KeyValueStore& keys() { return *eng::KeyValueStore::getInstance(); }

void hostVideoShow() { Java_com_solitaire_klondike_AppActivity_VideoShow(nullptr, nullptr); }
void hostVideoClose() { Java_com_solitaire_klondike_AppActivity_VideoClose(nullptr, nullptr); }
void hostSaveData() { Java_com_solitaire_klondike_AppActivity_saveData(nullptr, nullptr); }

class Rewards : public dialogs_test::DialogTest {
 protected:
  void SetUp() override {
    DateUtils::getInstance()->setFixedTime(kNow);
    SDKManager::getInstance()->cancelVideo();
    DialogTest::SetUp();
  }
  void TearDown() override {
    DialogTest::TearDown();
    DateUtils::getInstance()->setFixedTime(0);
    SDKManager::getInstance()->cancelVideo();
    eng::host::clearMethods();
  }

  gift* giftWidget() const { return Command::getInstance()->getGift(); }
  Video* videoWidget() const { return Command::getInstance()->getVideo(); }
  Store* store() const { return Command::getInstance()->getStore(); }

  void tapOn(eng::Node* node) {
    waitUntilTapsAreTaken();
    ASSERT_NE(node, nullptr);
    const eng::Size size = node->getContentSize();
    app().tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    app().step();
  }

  // The store as the player opens it from the home screen's store entry.
  void openStore() {
    tapNode("video/Button_1");
    app().advance(0.3f);
    ASSERT_NE(store(), nullptr);
  }
  void tapStore(const std::string& name) { tapOn(store()->findChild(name)); }

  // The box's bounce ends before the claim.
  void tapGift() {
    tapOn(giftWidget()->getShownBox());
    app().advance(0.3f);
  }

  void collect(bonus* reward) {
    ASSERT_NE(reward, nullptr);
    tapOn(reward->findChild("collect"));
    app().advance(0.3f);
  }

  // The app ends, the counters are put in the store as a run that saved `minutesAgo` ago left them, and
  // the app starts again.
  void relaunchWith(const std::string& prefix, int count, int countdown, int minutesAgo) {
    quit();
    keys().setIntegerForKey((prefix + "NUM").c_str(), count);
    keys().setIntegerForKey((prefix + "TIME").c_str(), countdown);
    keys().setDoubleForKey((prefix + "SEC").c_str(), static_cast<double>(kNow) - minutesAgo * 60.0);
    launch();
  }

  int countOf(const std::string& op, const std::string& file = "") const {
    int n = 0;
    for (const auto& call : audio()->calls()) n += call.op == op && (file.empty() || call.file == file) ? 1 : 0;
    return n;
  }
};

TEST_F(Rewards, ACoinOfferIsBoughtWithExactlyItsPriceAndOneDiamondShortShowsTheNotEnoughForm) {
  struct Case {
    long long diamonds;
    const char* form;
    long long diamondsLeft;
    long long coinsGained;
  };
  for (const Case& c : {Case{100, "payok", 0, 5000}, Case{99, "nomored", 99, 0}}) {
    SCOPED_TRACE(c.diamonds);
    numManager* economy = numManager::getInstance();
    economy->setdiamon_num(c.diamonds);
    const long long coins = economy->getcoin_num();
    openStore();
    tapStore("coin_1");
    // The diamonds go at once, before the player confirms.
    EXPECT_EQ(economy->getdiamon_num(), c.diamondsLeft);
    app().advance(0.3f);
    paycoin* dialog = one<paycoin>();
    ASSERT_NE(dialog, nullptr);
    eng::Node* form = dialog->findChild(c.form);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    tapOn(form->findChild("ok"));
    EXPECT_EQ(one<paycoin>(), nullptr);
    EXPECT_EQ(economy->getcoin_num(), coins + c.coinsGained);
    EXPECT_EQ(economy->getdiamon_num(), c.diamondsLeft);
    tapStore("close");
    EXPECT_EQ(store(), nullptr);
  }
}

TEST_F(Rewards, AGiftClaimPaysTheLevelsCoinsThroughTheBonusDialogAndStartsTheCountdownOnlyFromAFullBox) {
  gift* box = giftWidget();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getCount(), 2);
  EXPECT_TRUE(visible("gift/bonus"));
  EXPECT_FALSE(visible("gift/time"));

  numManager* economy = numManager::getInstance();
  const levelinfo row = economy->getLevelRow(economy->getLevelNum());
  for (int claim = 1; claim <= 2; ++claim) {
    SCOPED_TRACE(claim);
    const long long coins = economy->getcoin_num();
    tapGift();
    bonus* reward = one<bonus>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getType(), bonus_coin);
    EXPECT_GE(reward->getAmount(), row.giftMin);
    EXPECT_LE(reward->getAmount(), row.giftMax);
    EXPECT_EQ(economy->getcoin_num(), coins) << "paid only on collect";
    const int amount = reward->getAmount();
    collect(reward);
    EXPECT_EQ(economy->getcoin_num(), coins + amount);
    EXPECT_EQ(keys().getIntegerForKey("GIFTNUM"), 2 - claim);
    EXPECT_TRUE(visible("gift/time"));
    EXPECT_FALSE(visible("gift/bonus"));
    if (claim == 1) {
      EXPECT_EQ(text("gift/time_text"), "4h 0m");
      app().advance(gift::kTickSeconds);
      EXPECT_EQ(text("gift/time_text"), "3h 59m");
    }
  }
  // Taking the second gift left the countdown running; the box is empty.
  EXPECT_EQ(box->getCountdown(), 239);
  EXPECT_FALSE(visible("gift/libao1"));
  EXPECT_TRUE(visible("gift/libao2"));

  const int sounds = countOf("playEffect", "button_ok.mp3");
  tapGift();
  EXPECT_EQ(one<bonus>(), nullptr) << "an empty box grants nothing";
  EXPECT_EQ(countOf("playEffect", "button_ok.mp3"), sounds + 1);
  EXPECT_EQ(box->getCount(), 0);
}

TEST_F(Rewards, TimeAwayFromARestartIsCreditedAsIfTheWidgetHadTickedAndAClockSetBackGivesNothing) {
  struct Case {
    const char* prefix;
    int count, countdown, minutesAgo;
    int wantCount, wantCountdown;
  };
  const Case cases[] = {
      {"GIFT", 1, 100, 500, 2, 240},    // one waiting fills up; the countdown stops
      {"GIFT", 0, 10, 250, 2, 240},     // the saved countdown's end, then a whole period
      {"GIFT", 0, 100, 30, 0, 70},      // the countdown runs on
      {"GIFT", 0, 10, 30, 1, 220},      // its end came 20 minutes ago: those count in the new period
      {"GIFT", 1, 100, -1000, 1, 100},  // the clock was set back
      {"GIFT", 0, 5, -3, 0, 5},        {"VIDEO", 3, 50, 400, 5, 180},  // full again
      {"VIDEO", 4, 100, 90, 4, 10},    {"VIDEO", 0, 20, 200, 2, 180}, {"VIDEO", 2, 60, -500, 2, 60},
      {"VIDEO", 9, 999, 0, 5, 0},  // out-of-range values are pulled back in; full: the countdown stands
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + " " + std::to_string(c.count) + "/" + std::to_string(c.countdown) + " " +
                 std::to_string(c.minutesAgo) + " min");
    relaunchWith(c.prefix, c.count, c.countdown, c.minutesAgo);
    const bool isGift = std::string(c.prefix) == "GIFT";
    EXPECT_EQ(isGift ? giftWidget()->getCount() : videoWidget()->getCount(), c.wantCount);
    EXPECT_EQ(isGift ? giftWidget()->getCountdown() : videoWidget()->getCountdown(), c.wantCountdown);
  }

  // The last minute of the countdown fills the box: 0 hours 0 minutes, the time hidden, the glow shown.
  relaunchWith("GIFT", 1, 1, 0);
  app().advance(gift::kTickSeconds);
  EXPECT_EQ(giftWidget()->getCount(), 2);
  EXPECT_EQ(text("gift/time_text"), "0h 0m");
  EXPECT_FALSE(visible("gift/time"));
  EXPECT_TRUE(visible("gift/bonus"));
}

TEST_F(Rewards, TheGiftCountdownCreditsABackgroundTripButNotAClockSetBack) {
  tapGift();
  collect(one<bonus>());
  ASSERT_EQ(giftWidget()->getCountdown(), 240);

  app().enterBackground();
  DateUtils::getInstance()->setFixedTime(kNow + 90 * 60);
  app().enterForeground();
  app().step();
  EXPECT_EQ(giftWidget()->getCountdown(), 150);
  EXPECT_EQ(text("gift/time_text"), "2h 30m");

  app().enterBackground();
  DateUtils::getInstance()->setFixedTime(kNow - 600 * 60);
  app().enterForeground();
  app().step();
  EXPECT_EQ(giftWidget()->getCountdown(), 150);
  EXPECT_EQ(giftWidget()->getCount(), 1);

  app().advance(2 * gift::kTickSeconds);
  EXPECT_EQ(giftWidget()->getCountdown(), 148);
  // The state a restart finds is the one the screen showed.
  restart();
  EXPECT_EQ(giftWidget()->getCountdown(), 148);
  EXPECT_EQ(giftWidget()->getCount(), 1);
}

TEST_F(Rewards, TheHostsVideoReportsFromAnotherThreadRunOnTheMainThread) {
  AudioEngine::getInstance()->enterDaily();  // music that the video's start pauses
  ASSERT_TRUE(audio()->isBackgroundMusicPlaying());
  const int pauses = countOf("pauseBackgroundMusic");
  gift* box = giftWidget();
  tapGift();
  collect(one<bonus>());
  keys().deleteValueForKey("GIFTTIME");

  std::thread host([] {
    hostVideoShow();
    hostSaveData();
    hostVideoClose();
  });
  host.join();
  // Nothing of the game ran on the host's thread.
  EXPECT_EQ(countOf("pauseBackgroundMusic"), pauses);
  EXPECT_FALSE(keys().hasKey("GIFTTIME"));
  app().step();
  EXPECT_EQ(countOf("pauseBackgroundMusic"), pauses + 1);
  EXPECT_EQ(keys().getIntegerForKey("GIFTTIME"), box->getCountdown());
  // No video was asked for: the close report pays nothing, now or with the next video.
  app().advance(1.0f);
  EXPECT_EQ(one<bonus>(), nullptr);
  EXPECT_FALSE(SDKManager::getInstance()->getVideoShow());
}

TEST_F(Rewards, AVideoWatchedToTheEndInTheDesktopHostPaysOnceAndOneClosedEarlyPaysNothing) {
  desktop::DesktopHost host({[this] { app().enterBackground(); }, [this] { app().enterForeground(); }, nullptr});
  host.install();
  numManager* economy = numManager::getInstance();
  openStore();
  EXPECT_TRUE(store()->findChild("free")->isVisible());
  EXPECT_FALSE(store()->findChild("time_text")->isVisible());

  const long long diamonds = economy->getdiamon_num();
  tapStore("watch");
  ASSERT_TRUE(host.isVideoPlaying());
  host.update(0);  // the video covers the game
  host.update(desktop::DesktopHost::kVideoSeconds + desktop::DesktopHost::kVideoEndHoldSeconds);
  ASSERT_FALSE(host.isVideoPlaying());
  app().advance(0.5f);
  bonus* reward = one<bonus>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->getType(), bonus_diamond);
  EXPECT_GE(reward->getAmount(), 20);  // the first video of an installation is a small reward
  EXPECT_LE(reward->getAmount(), 30);
  EXPECT_FALSE(SDKManager::getInstance()->getVideoShow());
  EXPECT_EQ(store()->getCount(), 4);
  EXPECT_TRUE(store()->findChild("free")->isVisible()) << "videos are still there";
  EXPECT_EQ(store()->getCountdown(), 180);
  EXPECT_EQ(dynamic_cast<eng::ui::Text*>(store()->findChild("time_text"))->getString(), "3h 0m");
  const int amount = reward->getAmount();
  collect(reward);
  EXPECT_EQ(economy->getdiamon_num(), diamonds + amount);
  app().advance(1.0f);
  EXPECT_EQ(one<bonus>(), nullptr) << "paid once";

  // Closed before its end: no report of a reward, nothing paid, the count stays.
  tapStore("watch");
  ASSERT_TRUE(host.isVideoPlaying());
  host.update(0);
  host.update(1.0f);
  const eng::Rect closeButton = host.videoCloseButton(eng::Director::getInstance()->getVisibleSize());
  host.pointerReleased(closeButton.origin + eng::Vec2{closeButton.size.width / 2, closeButton.size.height / 2});
  ASSERT_FALSE(host.isVideoPlaying());
  app().advance(0.5f);
  EXPECT_EQ(one<bonus>(), nullptr);
  EXPECT_EQ(store()->getCount(), 4);
  EXPECT_EQ(store()->getCountdown(), 180);

  // Closing the store at once hands the lowered count to the home entry, whose lights blink on.
  tapStore("close");
  EXPECT_EQ(videoWidget()->getCount(), 4);
  EXPECT_EQ(keys().getIntegerForKey("VIDEONUM"), 4);
  EXPECT_GT(videoWidget()->getSale()->getNumberOfRunningActions(), 0u);
  // An app that ends with the store open keeps the store's count.
  openStore();
  restart();
  EXPECT_EQ(videoWidget()->getCount(), 4);
}

TEST_F(Rewards, OneRewardPerCheckAndTheBigRewardWhenItsCountdownRunsOut) {
  keys().setIntegerForKey("VIDEOBIGREWARDNUM", 1);
  openStore();
  // No host method: the check is armed all the same. Two reports before it make one reward.
  tapStore("watch");
  hostVideoClose();
  hostVideoClose();
  app().advance(0.5f);
  ASSERT_EQ(all<bonus>().size(), 1u);
  EXPECT_GE(one<bonus>()->getAmount(), 100);
  EXPECT_LE(one<bonus>()->getAmount(), 150);
  EXPECT_EQ(keys().getIntegerForKey("VIDEOBIGREWARDNUM"), 0);
  EXPECT_FALSE(SDKManager::getInstance()->getVideoShow());
  collect(one<bonus>());

  // A report that comes late, once the game runs again, still pays that video, once.
  tapStore("watch");
  app().advance(1.0f);
  EXPECT_EQ(one<bonus>(), nullptr);
  hostVideoClose();
  app().advance(0.5f);
  ASSERT_EQ(all<bonus>().size(), 1u);
  EXPECT_GE(one<bonus>()->getAmount(), 20);
  EXPECT_LE(one<bonus>()->getAmount(), 30);
  const int fresh = keys().getIntegerForKey("VIDEOBIGREWARDNUM");
  EXPECT_GE(fresh, 5);
  EXPECT_LE(fresh, 8);
  collect(one<bonus>());
  // A report long after its window, and a stray one before the next video, which is closed before its end:
  // nothing is paid for either.
  app().advance(10.0f);
  hostVideoClose();
  app().advance(0.5f);
  EXPECT_EQ(one<bonus>(), nullptr);
  tapStore("watch");
  hostVideoShow();
  app().advance(SDKManager::kCloseReportSeconds + 1.0f);
  hostVideoClose();
  app().advance(0.5f);
  EXPECT_EQ(one<bonus>(), nullptr);
  EXPECT_EQ(store()->getCount(), 3);  // the video closed early used none
}

// The host's video network reports from its own thread at any moment while frames run: every watched video is
// paid exactly once, and the stray report that follows a video closed early pays nothing.
TEST_F(Rewards, EveryWatchedVideoIsPaidExactlyOnceHoweverItsReportRacesTheFrames) {
  numManager* economy = numManager::getInstance();
  std::mt19937 rng(16);
  constexpr int kVideos = 300;
  int paid = 0;
  long long expected = economy->getdiamon_num();
  for (int i = 0; i < kVideos; ++i) {
    SDKManager::getInstance()->showVideo();
    const bool watched = i % 10 != 9;
    // The report comes on the host's thread once the frames have reached a random point up to half a second
    // of scene time on, and the frames go on meanwhile (up to a second more, however slow that thread is).
    const int reportFrame = std::uniform_int_distribution<int>(0, 30)(rng);
    std::atomic<int> frame{0};
    std::atomic<bool> done{false};
    std::thread host([&] {
      hostVideoShow();
      while (frame.load() < reportFrame) std::this_thread::yield();
      if (watched) {
        hostVideoClose();
        hostVideoClose();  // a network that reports twice
      }
      done = true;
    });
    while (!done) {
      if (frame.load() < reportFrame + 60) {
        app().advance(1.0f / 60);
        ++frame;
      } else {
        std::this_thread::yield();
      }
    }
    host.join();
    if (!watched) app().advance(SDKManager::kCloseReportSeconds + 0.5f);
    app().advance(0.5f);
    if (!watched) hostVideoClose();  // stray: its video was closed early
    app().advance(0.5f);
    std::vector<bonus*> rewards = all<bonus>();
    ASSERT_EQ(rewards.size(), watched ? 1u : 0u) << "video " << i;
    if (rewards.empty()) continue;
    ++paid;
    expected += rewards[0]->getAmount();
    collect(rewards[0]);
  }
  EXPECT_EQ(paid, kVideos - kVideos / 10);
  EXPECT_EQ(economy->getdiamon_num(), expected);
}

TEST_F(Rewards, WithNoVideoLeftTheWatchButtonOnlySoundsAndTheStoreShowsTheCountdown) {
  relaunchWith("VIDEO", 0, 100, 0);
  EXPECT_EQ(videoWidget()->getSale()->getNumberOfRunningActions(), 0u) << "the entry's lights are off";
  int shows = 0;
  eng::host::registerMethod(SDKManager::kHostActivityClass, "showUnity", "()V",
                            [&shows](const std::string*) { ++shows; });
  openStore();
  EXPECT_FALSE(store()->findChild("free")->isVisible());
  EXPECT_TRUE(store()->findChild("time_text")->isVisible());
  EXPECT_EQ(dynamic_cast<eng::ui::Text*>(store()->findChild("time_text"))->getString(), "1h 40m");
  const int sounds = countOf("playEffect", "button_ok.mp3");
  tapStore("watch");
  EXPECT_EQ(countOf("playEffect", "button_ok.mp3"), sounds + 1);
  EXPECT_EQ(shows, 0);
  // Opening and closing the store leaves the counters as the home entry had them.
  app().advance(Store::kTickSeconds);
  tapStore("close");
  EXPECT_EQ(videoWidget()->getCount(), 0);
  EXPECT_EQ(videoWidget()->getCountdown(), 99);
}

// A gift's or a video's reward shown in its dialog is owed until "collect" pays it: an app that ends with the
// dialog open offers it again on the next launch, once, and pays it once.
TEST_F(Rewards, ARewardLeftInItsDialogByAnEndedAppIsOfferedAgainAndPaidOnce) {
  struct Case {
    const char* name;
    std::function<void()> earn;
    bonusType type;
    int amount;  // 0: as the bonus dialog shows it
  };
  const Case cases[] = {
      {"timed gift", [this] { tapGift(); }, bonus_coin, 0},
      {"rewarded video",
       [this] {
         openStore();
         tapStore("watch");
         hostVideoClose();
         app().advance(0.5f);
       },
       bonus_diamond, 0},
      {"coins bought with diamonds",
       [this] {
         numManager::getInstance()->setdiamon_num(100);
         openStore();
         tapStore("coin_1");  // 100 diamonds for 5,000 coins, paid on the result's "ok"
         app().advance(0.3f);
         ASSERT_NE(one<paycoin>(), nullptr);
       },
       bonus_coin, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.earn();
    if (HasFatalFailure()) return;
    int amount = c.amount;
    if (amount == 0) {
      ASSERT_NE(one<bonus>(), nullptr);
      amount = one<bonus>()->getAmount();
      ASSERT_EQ(one<bonus>()->getType(), c.type);
    }
    const long long before =
        c.type == bonus_coin ? numManager::getInstance()->getcoin_num() : numManager::getInstance()->getdiamon_num();
    const int gifts = giftWidget()->getCount();

    restart();
    app().advance(0.5f);
    bonus* offered = one<bonus>();
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->getType(), c.type);
    EXPECT_EQ(offered->getAmount(), amount);
    EXPECT_EQ(giftWidget()->getCount(), gifts) << "what was used stays used";
    const eng::Size size = offered->findChild("collect")->getContentSize();
    const eng::Vec2 at = offered->findChild("collect")->convertToWorldSpace({size.width / 2, size.height / 2});
    waitUntilTapsAreTaken();
    app().tap(at);
    app().tap(at);
    app().advance(0.5f);
    EXPECT_TRUE(all<bonus>().empty());
    const long long after =
        c.type == bonus_coin ? numManager::getInstance()->getcoin_num() : numManager::getInstance()->getdiamon_num();
    EXPECT_EQ(after, before + amount);
    restart();
    app().advance(0.5f);
    EXPECT_TRUE(all<bonus>().empty()) << "paid once";
    if (store() != nullptr) tapStore("close");
  }
}

// Killed at any write from the gift's tap to its collect: the gift is used exactly when its reward is owed or paid.
TEST_F(Rewards, AKillAtAnyWriteOfAGiftNeverLosesItsReward) {
  const long long coins = numManager::getInstance()->getcoin_num();
  ASSERT_EQ(giftWidget()->getCount(), 2);
  const int kills = e2e::killAtEveryWrite(
      [this] {
        tapGift();
        collect(one<bonus>());
      },
      [&](int) {
        DataManager* data = DataManager::getInstance();
        const bool used = data->getgiftnum() == 1;
        const bool owed = !data->getOwedBonuses().empty();
        const bool paid = data->getCoinnum() > coins;
        EXPECT_TRUE(data->getgiftnum() == 1 || data->getgiftnum() == 2) << data->getgiftnum();
        EXPECT_FALSE(owed && paid);
        EXPECT_EQ(used, owed || paid) << "used " << used << ", owed " << owed << ", paid " << paid;
      });
  EXPECT_GE(kills, 3);
}
}  // namespace
