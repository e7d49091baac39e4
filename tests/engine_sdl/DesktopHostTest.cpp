// The desktop host as the game sees it: the host methods found under their class paths and
// signatures, the back key only while allowed, the rewarded video's calls made from a thread of its
// own in the order a phone's host makes them, links limited to http and https, and its screens drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/sdl/SdlOffscreen.h"
#include "platform/bridges/DesktopHost.h"
#include "platform/bridges/DesktopHostLinks.h"

namespace {

using desktop::DesktopHost;

// Everything the host did, in order, with the thread it did it on.
struct Journal {
  std::mutex mutex;
  // The video's calls are added from the host's own thread while the test thread adds the rest, so
  // both vectors are touched only under this lock while a video may run.
  std::vector<std::string> events;
  // Runs parallel to events: threads[i] is the thread that added events[i]. Both pushes happen
  // under one lock, so the indexes stay matched.
  std::vector<std::thread::id> threads;
  void add(const std::string& what) {
    std::lock_guard<std::mutex> lock(mutex);
    events.push_back(what);
    threads.push_back(std::this_thread::get_id());
  }
};

class DesktopHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DesktopHost::Program program;
    program.enterBackground = [this] { journal_.add("background"); };
    program.enterForeground = [this] { journal_.add("foreground"); };
    program.quit = [this] { journal_.add("quit"); };
    program.openLink = [this](const std::string& url) {
      journal_.add("open " + url);
      return true;
    };
    host_ = std::make_unique<DesktopHost>(std::move(program));
    host_->install();
    desktop::GameCallbacks callbacks;
    callbacks.VideoShow = [this] { journal_.add("VideoShow"); };
    callbacks.VideoClose = [this] { journal_.add("VideoClose"); };
    callbacks.saveData = [this] { journal_.add("saveData"); };
    callbacks.backKey = [this] { return gameTakesBackKey; };
    desktop::setGameCallbacks(std::move(callbacks));
  }
  bool gameTakesBackKey = false;  // a dialog is open in the game
  void TearDown() override {
    host_.reset();
    desktop::setGameCallbacks({});
  }

  // Returns false when the lookup fails. True means the method was found and called, not that it
  // did anything: a refused link still gives true.
  static bool call(const char* classPath, const char* method, const char* signature, const std::string* arg = nullptr) {
    eng::host::MethodInfo info;
    if (!eng::host::getStaticMethodInfo(info, classPath, method, signature)) return false;
    if (arg != nullptr) {
      eng::host::callStaticVoidMethod(info, *arg);
    } else {
      eng::host::callStaticVoidMethod(info);
    }
    return true;
  }
  static bool callHost(const char* method) { return call(desktop::kHostActivityClass, method, "()V"); }

  // Advances the host in steps of 0.1 s, so the time may overshoot: run(0.25f) makes three steps,
  // 0.3 s. Checks near a time limit need more than one step of margin.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) host_->update(0.1f);
  }

  // Returns a copy taken under the lock, so a test can walk it even if the video thread adds more
  // meanwhile.
  std::vector<std::string> events() {
    std::lock_guard<std::mutex> lock(journal_.mutex);
    return journal_.events;
  }

  eng::TestEnvironment env_;
  Journal journal_;
  // Declared after the journal, so it is destroyed before it; the host's functions write to the
  // journal.
  std::unique_ptr<DesktopHost> host_;
};

TEST_F(DesktopHostTest, HostMethodsAreFoundByTheirExactNamesAndSignatures) {
  for (const char* method : {"removeImgView", "enableKeyback", "disenableKeyback", "showUnity"}) {
    eng::host::MethodInfo info;
    EXPECT_TRUE(eng::host::getStaticMethodInfo(info, desktop::kHostActivityClass, method, "()V")) << method;
    // The right name with a signature that takes an int must not match: a lookup by name alone
    // would fail here.
    EXPECT_FALSE(eng::host::getStaticMethodInfo(info, desktop::kHostActivityClass, method, "(I)V")) << method;
  }
  eng::host::MethodInfo info;
  EXPECT_TRUE(eng::host::getStaticMethodInfo(info, desktop::kEngineActivityClass, "gotoURL", "(Ljava/lang/String;)V"));
  // The class path is part of the key too: gotoURL belongs to the engine's class and is not found
  // under the host's.
  EXPECT_FALSE(eng::host::getStaticMethodInfo(info, desktop::kHostActivityClass, "gotoURL", "(Ljava/lang/String;)V"));
}

TEST_F(DesktopHostTest, SplashStaysUntilRemovedAndSwallowsInput) {
  EXPECT_TRUE(host_->isSplashShown());
  EXPECT_TRUE(host_->pointerPressed({100, 100}));
  EXPECT_TRUE(host_->backKey());
  EXPECT_TRUE(callHost("removeImgView"));
  EXPECT_FALSE(host_->isSplashShown());
  // The same press that the splash took now returns false, which leaves it to the game.
  EXPECT_FALSE(host_->pointerPressed({100, 100}));
  EXPECT_TRUE(events().empty());
}

TEST_F(DesktopHostTest, BackKeyQuitsOnASecondPressOnlyWhileAllowed) {
  callHost("removeImgView");
  // During a game the host leaves the key alone.
  callHost("disenableKeyback");
  // False means the host did not take the key. Two presses in a row are tried, since the second is
  // the one that would quit if the first had been counted.
  EXPECT_FALSE(host_->backKey());
  EXPECT_FALSE(host_->backKey());
  EXPECT_TRUE(events().empty());

  callHost("enableKeyback");
  EXPECT_TRUE(host_->backKey());
  EXPECT_EQ(host_->noticeText(), "Press Esc again to quit");
  run(DesktopHost::kQuitConfirmSeconds + 0.2f);  // too late: the first press is forgotten
  // Counts as a first press again, so nothing quits yet. The next one follows with no time passed,
  // falls inside the window and quits.
  EXPECT_TRUE(host_->backKey());
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(host_->backKey());
  EXPECT_EQ(events(), std::vector<std::string>{"quit"});
}

TEST_F(DesktopHostTest, TheGameTakesTheBackKeyFirstAndAPressItUsedIsNoStepTowardsQuitting) {
  callHost("removeImgView");
  EXPECT_TRUE(host_->backKey());  // nothing open in the game: the first press of two
  gameTakesBackKey = true;
  EXPECT_TRUE(host_->backKey());  // the game closed a dialog with it
  EXPECT_TRUE(host_->backKey());
  EXPECT_TRUE(events().empty());
  gameTakesBackKey = false;
  EXPECT_TRUE(host_->backKey());
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(host_->backKey());
  EXPECT_EQ(events(), std::vector<std::string>{"quit"});
}

TEST_F(DesktopHostTest, WatchedVideoReportsFromItsOwnThreadBeforeTheGameComesBack) {
  callHost("removeImgView");
  ASSERT_TRUE(callHost("showUnity"));
  EXPECT_TRUE(host_->isVideoPlaying());
  EXPECT_TRUE(host_->pointerBlocked());
  EXPECT_TRUE(host_->backKey());  // the video cannot be left with the back key
  callHost("showUnity");          // a second request while one plays is ignored
  // The half second on top covers the rounding of the steps, so the video ends by itself without
  // its close button.
  run(DesktopHost::kVideoSeconds + DesktopHost::kVideoEndHoldSeconds + 0.5f);
  EXPECT_FALSE(host_->isVideoPlaying());

  const std::vector<std::string> seen = events();
  // Calls whose place among the main thread's events is not fixed are left out here. Their number
  // and their order relative to each other are checked separately below.
  std::vector<std::string> order;
  for (const std::string& e : seen) {
    if (e != "VideoShow" && e != "saveData") order.push_back(e);
  }
  // VideoShow and saveData run on the host's thread at their own moment; VideoClose lands before the game resumes.
  EXPECT_EQ(order, (std::vector<std::string>{"background", "VideoClose", "foreground"}));
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "VideoShow"), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "saveData"), 1);
  EXPECT_LT(std::find(seen.begin(), seen.end(), "VideoShow"), std::find(seen.begin(), seen.end(), "saveData"));
  for (size_t i = 0; i < seen.size(); ++i) {
    const bool onMain = journal_.threads[i] == std::this_thread::get_id();
    // Comparing two booleans checks both directions: background and foreground must come from the
    // test's thread, and everything else must not.
    EXPECT_EQ(onMain, seen[i] == "background" || seen[i] == "foreground") << seen[i];
  }
}

TEST_F(DesktopHostTest, ClosingTheVideoEarlyEarnsNothingButClosingAfterTheEndDoes) {
  callHost("removeImgView");
  // The button's place depends on the screen size passed in, here the 852x1136 design size; its
  // centre is used for the touches.
  const eng::Rect close = host_->videoCloseButton({852, 1136});
  const eng::Vec2 onClose(close.getMidX(), close.getMidY());

  callHost("showUnity");
  run(2.0f);
  // After 2 s more than 2.5 s must be left, so this test needs kVideoSeconds to stay above about
  // 4.5.
  EXPECT_GT(host_->videoSecondsLeft(), 2.5f);
  EXPECT_TRUE(host_->pointerPressed(onClose));
  EXPECT_TRUE(host_->pointerReleased({400, 600}));  // released away from the button: still playing
  EXPECT_TRUE(host_->isVideoPlaying());
  // The release decides, not the press: this one closes the video although the earlier press was
  // already used up by the release elsewhere.
  host_->pointerReleased(onClose);
  EXPECT_FALSE(host_->isVideoPlaying());
  EXPECT_EQ(host_->noticeText(), "Video closed early: no reward");
  std::vector<std::string> seen = events();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "VideoClose"), 0);
  // Even without a reward the game must be brought back, so foreground is still the last event.
  EXPECT_EQ(seen.back(), "foreground");

  callHost("showUnity");
  // This lands inside the hold after the end, where the video still counts as playing. The hold
  // must therefore last longer than 0.3 s plus a step.
  run(DesktopHost::kVideoSeconds + 0.3f);  // watched to the end, closed during "reward earned"
  ASSERT_TRUE(host_->isVideoPlaying());
  host_->pointerReleased(onClose);
  seen = events();
  // The counts cover both videos: two shown, one rewarded. They are read right after the release,
  // so VideoClose must already be in the journal when pointerReleased returns.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "VideoClose"), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "VideoShow"), 2);
}

TEST_F(DesktopHostTest, QuittingDuringAVideoEndsItsThreadWithoutReward) {
  callHost("removeImgView");
  callHost("showUnity");
  run(1.0f);
  host_.reset();  // joins the video thread
  const std::vector<std::string> seen = events();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "VideoClose"), 0);
  eng::host::MethodInfo info;
  // Destroying the host also takes its methods out of the lookup, so a later call cannot reach a
  // host that is gone.
  EXPECT_FALSE(eng::host::getStaticMethodInfo(info, desktop::kHostActivityClass, "showUnity", "()V"));
}

TEST_F(DesktopHostTest, OnlyHttpAndHttpsLinksAreOpened) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.com/app?id=1&ref=rate", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"market://details?id=com.example", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.com", false},
      {"https://example.com/\n--x", false},
      {"", false},
  };
  std::vector<std::string> logged;
  eng::setLogHook([&](const std::string& line) { logged.push_back(line); });
  for (const Case& c : cases) {
    EXPECT_EQ(desktop::isOpenableLink(c.url), c.opens) << c.url;
    const std::string url = c.url;
    ASSERT_TRUE(call(desktop::kEngineActivityClass, "gotoURL", "(Ljava/lang/String;)V", &url));
  }
  eng::setLogHook(nullptr);
  std::vector<std::string> opened;
  for (const std::string& e : events()) opened.push_back(e);
  EXPECT_EQ(opened, (std::vector<std::string>{"open https://example.com/app?id=1&ref=rate", "open http://example.com",
                                              "open HTTPS://EXAMPLE.COM/"}));
  EXPECT_EQ(logged.size(), 9u);
}

// Draws the host over a plain scene, as the desktop program does after every frame.
class HostLayer : public eng::Node {
 public:
  static HostLayer* create(DesktopHost* host) {
    auto* layer = new HostLayer();
    layer->host_ = host;
    layer->init();
    layer->autorelease();
    return layer;
  }
  // The node's own transform, opacity and tint are ignored: the host draws over the full design
  // size wherever this node sits.
  void draw(eng::Renderer& renderer, const eng::Affine&, uint8_t, eng::Color3B) override {
    host_->draw(renderer, eng::Size(852, 1136));
  }

 private:
  // Borrowed from the fixture, not owned, so the host must be alive whenever the scene is drawn.
  DesktopHost* host_ = nullptr;
};

TEST_F(DesktopHostTest, SplashAndVideoCoverTheGame) {
  eng::Scene* scene = eng::Scene::create();
  scene->addChild(HostLayer::create(host_.get()));
  // Half the design size each way, so one pixel stands for two design units.
  SDL_Surface* splash = eng::sdl::renderToSurface(scene, 426, 568);
  ASSERT_NE(splash, nullptr);
  const sdltest::Rgb felt = sdltest::pixelAt(splash, 20, 20);
  EXPECT_GT(felt.g, felt.r + 40);  // the green table of the splash
  SDL_FreeSurface(splash);

  callHost("removeImgView");
  // For input the splash is gone as soon as it is removed, but its picture fades, so time must
  // pass before the pixels are checked.
  run(1.0f);  // the splash has faded
  SDL_Surface* game = eng::sdl::renderToSurface(scene, 426, 568);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(sdltest::pixelAt(game, 20, 20).g, 0);  // nothing of the host over the game
  SDL_FreeSurface(game);

  callHost("showUnity");
  run(2.0f);
  SDL_Surface* video = eng::sdl::renderToSurface(scene, 426, 568);
  ASSERT_NE(video, nullptr);
  const eng::Rect close = host_->videoCloseButton({852, 1136});
  const sdltest::Rgb corner = sdltest::pixelAt(video, 5, 5);
  // The button's rectangle is in design units and pixelAt takes those too, so no halving is needed
  // for the smaller surface.
  const sdltest::Rgb button = sdltest::pixelAt(video, close.getMinX() + 12, close.getMidY());
  EXPECT_LT(corner.r + corner.g, 40);  // the video's dark screen
  EXPECT_GT(button.r + button.g + button.b, corner.r + corner.g + corner.b + 60);
  SDL_FreeSurface(video);
}

}  // namespace
