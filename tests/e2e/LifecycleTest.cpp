// The application shell: what a launch sets up, what going to the background keeps, what coming back
// restores, and the way home from a daily challenge.
#include "GameFixture.h"

#include "engine/Animation.h"
#include "engine/AudioPlayer.h"
#include "engine/Host.h"
#include "engine/NullAudioPlayer.h"
#include "engine/SpriteFrameCache.h"

#include "Daily.h"
#include "DailyControl.h"
#include "SDKManager.h"

namespace e2e {
namespace {

class Lifecycle : public GameTest {
 protected:
  eng::NullAudioPlayer* audio() { return dynamic_cast<eng::NullAudioPlayer*>(eng::AudioPlayer::getInstance()); }
  // Counts recorded calls whose name matches exactly, over the whole log since it was last
  // cleared. It needs the silent player to be the installed one, because the cast result is used
  // directly.
  int count(const std::string& op) {
    int n = 0;
    for (const auto& c : audio()->calls()) n += c.op == op ? 1 : 0;
    return n;
  }
};

TEST_F(Lifecycle, LaunchSetsUpTheScreenTheResourcesAndTheSdksAndRemovesTheSplashOnce) {
  // The three hooks share one list, which keeps the order of calls across different methods.
  std::vector<std::string> hostCalls;
  for (const char* method : {"removeImgView", "enableKeyback", "disenableKeyback"}) {
    eng::host::registerMethod(SDKManager::kHostActivityClass, method, "()V",
                              [&hostCalls, method](const std::string*) { hostCalls.push_back(method); });
  }
  // The fixture has already launched the app when the test body starts, so a relaunch is needed
  // for the hooks to see the startup calls.
  restart();
  // The home screen hands the back key to the host before the splash goes; a game takes it back.
  EXPECT_EQ(hostCalls, (std::vector<std::string>{"enableKeyback", "removeImgView"}));

  eng::Director* director = eng::Director::getInstance();
  EXPECT_EQ(director->getDesignResolution().width, 852);
  EXPECT_EQ(director->getDesignResolution().height, 1136);
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
  EXPECT_FALSE(director->isDisplayStats());
  const eng::GLContextAttrs attrs = eng::Application::getGLContextAttrs();
  // Only the total colour depth is checked, not how the bits are split between channels.
  EXPECT_EQ(attrs.red + attrs.green + attrs.blue + attrs.alpha, 32);
  EXPECT_EQ(attrs.depth, 24);
  EXPECT_EQ(attrs.stencil, 8);

  const std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
  // Fatal on a mismatch, because the entries are indexed next.
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0], "res/");
  EXPECT_EQ(paths[1], "QOB/");
  // One frame from each of the four sheets.
  for (const char* frame : {"0-z0.png", "0-b0.png", "9-deng1.png", "8-beijing2.png"}) {
    EXPECT_TRUE(eng::SpriteFrameCache::getInstance().hasFrame(frame)) << frame;
  }
  eng::Animation* lights = eng::AnimationCache::getInstance().getAnimation("store");
  ASSERT_NE(lights, nullptr);
  EXPECT_EQ(lights->getFrames().size(), 2u);
  // Two frames in 0.6 s average 0.3 s per frame.
  EXPECT_FLOAT_EQ(lights->getDuration(), 0.6f);

  EXPECT_TRUE(MobClickCpp::isStarted());
  EXPECT_EQ(numManager::getInstance()->getLevelTable().size(), static_cast<size_t>(numManager::kLevelRows));
  EXPECT_EQ(count("preloadBackgroundMusic"), 2) << "the two music tracks";
  ASSERT_NE(running<Start>(), nullptr);
  // Starting a game must add the third host call, the one missing from the launch list above.
  tapNode("play");
  EXPECT_EQ(hostCalls.back(), "disenableKeyback");
}

TEST_F(Lifecycle, BackgroundStopsTheLoopKeepsProgressAndPausesTheMusicAndForegroundUndoesIt) {
  tapNode("play");
  ASSERT_NE(running<GameScene>(), nullptr);
  app().advance(3.0f);
  numManager::getInstance()->setcoin_num(1234);  // the plain setter writes nothing: the save below must
  // Emptied so that the counts below cover only the move to the background and back.
  audio()->clear();

  app().enterBackground();
  EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
  // Reads the stored balance rather than the one in memory, so 1,234 here proves that going to the
  // background saved it.
  EXPECT_EQ(DataManager::getInstance()->getCoinnum(), 1234);
  EXPECT_EQ(count("pauseBackgroundMusic"), 1);
  EXPECT_TRUE(logged("applicationDidEnterBackground"));
  EXPECT_EQ(AnalyticsRecorder::getInstance().ofKind("background").size(), 1u);
  // This snapshot serves twice: the count must equal it after a second in the background and
  // exceed it once the loop runs again.
  const unsigned frames = eng::Director::getInstance()->getTotalFrames();
  app().advance(1.0f);
  EXPECT_EQ(eng::Director::getInstance()->getTotalFrames(), frames) << "no frame runs in the background";

  app().enterForeground();
  EXPECT_TRUE(eng::Director::getInstance()->isAnimating());
  // A lower bound, so more than one resume call is accepted.
  EXPECT_GE(count("resumeBackgroundMusic"), 1);
  EXPECT_TRUE(logged("applicationWillEnterForeground"));
  EXPECT_EQ(AnalyticsRecorder::getInstance().ofKind("foreground").size(), 1u);
  app().advance(0.5f);
  EXPECT_GT(eng::Director::getInstance()->getTotalFrames(), frames);
  EXPECT_NE(running<GameScene>(), nullptr) << "the game goes on where it was";
}

TEST_F(Lifecycle, LeavingADailyChallengeReturnsHomeWithTheCalendarOpenAndNoReward) {
  // The selected day matches the date string given to the scene below.
  DailyControl::getInstance()->selectDay({2026, 3, 7});
  int deal[52];
  // Cards are numbered 1 to 52, and this deal holds each once in ascending order.
  for (int i = 0; i < 52; ++i) deal[i] = i + 1;
  eng::Director::getInstance()->replaceScene(GameScene::createScene(deal, GameMode_Daily, "2026-03-07", 0));
  app().step();
  app().advance(3.0f);
  // Balances are taken after the deal has finished, so a later difference can come only from
  // leaving the game.
  const long long coins = numManager::getInstance()->getcoin_num();
  const long long diamonds = numManager::getInstance()->getdiamon_num();

  tapNode("exit");
  // Gives the confirmation time to appear before its yes button is tapped.
  app().advance(0.5f);
  tapNode("yes");
  Start* home = running<Start>();
  ASSERT_NE(home, nullptr);
  bool calendarOpen = false;
  // The calendar is a direct child of the home screen, so one pass over its children is enough.
  for (eng::Node* child : home->getChildren()) calendarOpen |= dynamic_cast<Daily*>(child) != nullptr;
  EXPECT_TRUE(calendarOpen);
  // Waits three seconds before comparing, so a reward paid with a delay or after an animation
  // would still be caught.
  app().advance(3.0f);
  EXPECT_EQ(numManager::getInstance()->getcoin_num(), coins);
  EXPECT_EQ(numManager::getInstance()->getdiamon_num(), diamonds);
  // The controller is a singleton that outlives the test, and the reset keeps the chosen day from
  // reaching the next one.
  DailyControl::resetInstance();
}

}  // namespace
}  // namespace e2e
