// The desktop loop with a real SDL window (the dummy video driver: no display needed): mouse and
// finger events become touches in design coordinates, the host's hooks take pointers first, window
// events drive the game's lifecycle, and the window shows the scene with the hooks' drawing on top.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/sdl/SdlRunLoop.h"
#include "engine/sdl/SdlWindow.h"

namespace {

// One touch callback as the listener saw it: 'b' began, 'm' moved, 'e' ended or 'c' cancelled,
// with the touch id and its place in design units.
struct Seen {
  char phase;
  int id;
  eng::Vec2 at;
};

// Every test starts with a window and a loop but no running scene, since the scene builder runs
// inside launch(). Tests then feed hand-made SDL events to the loop and read what reached the game
// from seen_ and from the counters in game_.
class WindowLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when its video subsystem starts, so it has to be set before
    // SDL_InitSubSystem.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    game_ = std::make_unique<sdltest::SceneApp>([this](eng::Scene* scene) {
      scene->addChild(eng::LayerColor::create(eng::Color4B(200, 0, 0, 255)));
      eng::TouchListener* listener = eng::TouchListener::create();
      listener->onTouchBegan = [this](eng::Touch* t, eng::Event*) {
        seen_.push_back({'b', t->getId(), t->getLocation()});
        // Returning true claims the touch; without that the listener would not be given the moves
        // and the end that follow.
        return true;
      };
      listener->onTouchMoved = [this](eng::Touch* t, eng::Event*) {
        seen_.push_back({'m', t->getId(), t->getLocation()});
      };
      listener->onTouchEnded = [this](eng::Touch* t, eng::Event*) {
        seen_.push_back({'e', t->getId(), t->getLocation()});
      };
      listener->onTouchCancelled = [this](eng::Touch* t, eng::Event*) {
        seen_.push_back({'c', t->getId(), t->getLocation()});
      };
      scene->addTouchListener(listener);
    });
    // Half the design height: one window unit is two design units.
    window_ = eng::sdl::SdlWindow::create("Solitaire", 426, 568);
    ASSERT_NE(window_, nullptr);
    // The fixture keeps its own reference because tests use window_ directly and TearDown still
    // needs it after the director has been reset.
    window_->retain();
    eng::Director::getInstance()->setView(window_);
    loop_ = std::make_unique<eng::sdl::SdlRunLoop>(*game_, *window_);
  }

  // The loop goes first because it was built on references to the game and the window. The
  // director is reset while the window still exists, and SDL's video is shut down last. The null
  // check matters because googletest runs TearDown even when an assertion in SetUp failed before a
  // window was made.
  void TearDown() override {
    loop_.reset();
    eng::Director::getInstance()->reset();
    if (window_ != nullptr) window_->release();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Sends a left-button or motion event in window units, with y counted downwards from the top.
  // SDL_Event is a union, so the coordinates must go into the member that matches the type: motion
  // for SDL_MOUSEMOTION, button for the other two types used here.
  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    loop_->handleEvent(e);
  }

  // Passes on the loop's answer: true means carry on, while the close event is expected to give
  // false.
  bool windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return loop_->handleEvent(e);
  }

  eng::TestEnvironment env_;
  std::unique_ptr<sdltest::SceneApp> game_;
  eng::sdl::SdlWindow* window_ = nullptr;
  std::unique_ptr<eng::sdl::SdlRunLoop> loop_;
  std::vector<Seen> seen_;
};

TEST_F(WindowLoop, MouseAndFingersBecomeTouchesInDesignCoordinates) {
  ASSERT_TRUE(loop_->launch());
  EXPECT_EQ(eng::Director::getInstance()->getVisibleSize(), eng::Size(852, 1136));
  mouse(SDL_MOUSEMOTION, 10, 10);  // hovering: no touch
  // Window y runs down and design y runs up, so (213, 142) becomes x = 213 * 2 = 426 and y = 1136
  // - 142 * 2 = 852.
  mouse(SDL_MOUSEBUTTONDOWN, 213, 142);
  mouse(SDL_MOUSEMOTION, 100, 500);
  mouse(SDL_MOUSEBUTTONUP, 100, 500);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 7;
  finger.tfinger.fingerId = 42;
  // Finger positions are fractions of the window: 0.25 * 852 = 213 across and (1 - 0.75) * 1136 =
  // 284 up. The touch is expected under id 1, not under SDL's finger id 42.
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.75f;
  loop_->handleEvent(finger);
  finger.type = SDL_FINGERUP;
  loop_->handleEvent(finger);

  // Stops the test on a wrong count, since the loop below indexes expected[] by the size of seen_.
  ASSERT_EQ(seen_.size(), 5u);
  const Seen expected[] = {
      {'b', 0, {426, 852}}, {'m', 0, {200, 136}}, {'e', 0, {200, 136}}, {'b', 1, {213, 284}}, {'e', 1, {213, 284}}};
  for (size_t i = 0; i < seen_.size(); ++i) {
    EXPECT_EQ(seen_[i].phase, expected[i].phase) << i;
    EXPECT_EQ(seen_[i].id, expected[i].id) << i;
    EXPECT_NEAR(seen_[i].at.x, expected[i].at.x, 0.5f) << i;
    EXPECT_NEAR(seen_[i].at.y, expected[i].at.y, 0.5f) << i;
  }
}

TEST_F(WindowLoop, ResizedWindowKeepsTheDesignHeightAndWidensTheView) {
  ASSERT_TRUE(loop_->launch());
  SDL_SetWindowSize(window_->sdlWindow(), 852, 568);
  // This test never calls run(), so the events caused by the resize are collected and handed to
  // the loop by hand.
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) loop_->handleEvent(e);
  EXPECT_EQ(window_->pixelWidth(), 852);
  // The height still maps 568 to 1136, a factor of 2, so the doubled width gives 852 * 2 = 1704
  // design units.
  EXPECT_EQ(eng::Director::getInstance()->getVisibleSize(), eng::Size(1704, 1136));
  mouse(SDL_MOUSEBUTTONDOWN, 852, 0);  // the top-right corner
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_NEAR(seen_[0].at.x, 1704, 0.5f);
  EXPECT_NEAR(seen_[0].at.y, 1136, 0.5f);
}

TEST_F(WindowLoop, HooksTakePointersBeforeTheGame) {
  bool blocked = true;
  std::vector<eng::Vec2> released;
  eng::sdl::LoopHooks hooks;
  hooks.pointerBlocked = [&] { return blocked; };
  hooks.pointerReleased = [&](eng::Vec2 p) {
    released.push_back(p);
    return true;
  };
  loop_->setHooks(hooks);
  ASSERT_TRUE(loop_->launch());
  mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
  blocked = false;  // what was taken on press stays taken until its release
  mouse(SDL_MOUSEMOTION, 60, 60);
  mouse(SDL_MOUSEBUTTONUP, 60, 60);
  EXPECT_TRUE(seen_.empty());
  ASSERT_EQ(released.size(), 1u);
  // The hook gets design coordinates too: 60 * 2 = 120 and 1136 - 60 * 2 = 1016.
  EXPECT_NEAR(released[0].x, 120, 0.5f);
  EXPECT_NEAR(released[0].y, 1016, 0.5f);
  // The taken press ended with its release and nothing blocks any more, so this new press reaches
  // the game.
  mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
  EXPECT_EQ(seen_.size(), 1u);
}

TEST_F(WindowLoop, WindowEventsDriveTheLifecycleAndClosingSavesOnce) {
  ASSERT_TRUE(loop_->launch());
  mouse(SDL_MOUSEBUTTONDOWN, 50, 50);
  EXPECT_TRUE(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  // Minimising already put the game in the background; a second reason must not notify it again.
  EXPECT_TRUE(windowEvent(SDL_WINDOWEVENT_HIDDEN));
  EXPECT_EQ(game_->backgrounds, 1);
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[1].phase, 'c');  // a touch held while the window went away is cancelled
  EXPECT_FALSE(eng::Director::getInstance()->isAnimating());

  // Covered by the host's video as well: restoring the window is not enough to come back.
  loop_->enterBackground(eng::sdl::SdlRunLoop::kCovered);
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(game_->foregrounds, 0);
  loop_->enterForeground(eng::sdl::SdlRunLoop::kCovered);
  EXPECT_EQ(game_->foregrounds, 1);
  EXPECT_TRUE(eng::Director::getInstance()->isAnimating());

  // Closing only asks the loop to stop. The background count of 2 below is one from minimising and
  // one from the way out, however often shutdown() is called.
  EXPECT_FALSE(windowEvent(SDL_WINDOWEVENT_CLOSE));
  loop_->shutdown();
  loop_->shutdown();
  EXPECT_EQ(game_->backgrounds, 2);  // the game's own save on the way out, once
}

TEST_F(WindowLoop, GameClosingItsViewEndsTheRunWithASave) {
  ASSERT_TRUE(loop_->launch());
  window_->end();
  EXPECT_EQ(loop_->run(eng::sdl::RunOptions{}), 0);  // no frame limit: only the closed view ends it
  EXPECT_EQ(game_->backgrounds, 1);
}

TEST_F(WindowLoop, WindowShowsTheSceneWithTheHooksOnTop) {
  eng::sdl::LoopHooks hooks;
  hooks.draw = [](eng::Renderer& renderer, eng::Size) {
    // The square covers 400 to 500 across and 500 to 600 up, so the point (450, 550) sampled later
    // is its centre and (100, 100) lies well outside it.
    eng::Affine at;
    at.tx = 400;
    at.ty = 500;
    renderer.drawRect(at, eng::Size(100, 100), eng::Color4B(0, 0, 250, 255), 0);
  };
  loop_->setHooks(hooks);
  ASSERT_TRUE(loop_->launch());
  eng::sdl::RunOptions options;
  options.frames = 3;
  options.fixedStep = true;
  options.screenshotFile = env_.writableDir + "window.png";
  options.screenshotAfter = 2.0 / 60;
  EXPECT_EQ(loop_->run(options), 0);
  EXPECT_EQ(eng::Director::getInstance()->getTotalFrames(), 0u);  // torn down after the run
  SDL_Surface* picture = sdltest::loadPicture(options.screenshotFile);
  ASSERT_NE(picture, nullptr);
  // The picture has the window's size, half the design size, so design point (450, 550) is read at
  // pixel (225, 568 - 275 = 293).
  EXPECT_EQ(picture->w, 426);
  EXPECT_EQ(picture->h, 568);
  const sdltest::Rgb scene = sdltest::pixelAt(picture, 100, 100);
  const sdltest::Rgb hook = sdltest::pixelAt(picture, 450, 550);
  EXPECT_EQ(scene.r, 200);
  EXPECT_EQ(scene.b, 0);
  EXPECT_EQ(hook.b, 250);
  EXPECT_EQ(hook.r, 0);
  SDL_FreeSurface(picture);
  EXPECT_EQ(game_->backgrounds, 1);
}

}  // namespace
