// A small scene that shows the desktop backend at work until the game's own application exists:
// moving, turning and fading sprites, a label, and a button that plays the host's rewarded video.
#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <string>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Host.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "platform/bridges/DesktopHost.h"
#include "platform/desktop/GameEntry.h"

namespace {

// Returns a path, not a promise that it loads: the fallback is not checked here, so each label
// made with it is tested for null.
std::string demoFont() {
  const std::string game = eng::FileUtils::getInstance()->fullPathForFilename("RES/text2.ttf");
  return game.empty() ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" : game;
}

// A plain card picture drawn here, so that the demo needs no art.
std::string makeCardPicture() {
  const std::string file = eng::FileUtils::getInstance()->getWritablePath() + "demo-card.png";
  SDL_Surface* card = SDL_CreateRGBSurfaceWithFormat(0, 120, 168, 32, SDL_PIXELFORMAT_ARGB8888);
  if (card == nullptr) return "";
  SDL_FillRect(card, nullptr, SDL_MapRGBA(card->format, 0, 0, 0, 0));
  // The face leaves a 4 pixel rim (4 + 112 + 4 = 120 and 4 + 160 + 4 = 168), and the pip is
  // centred (40 + 40 + 40 and 60 + 48 + 60). They are painted from back to front, since each fill
  // covers what lies below it.
  SDL_Rect edge{0, 0, 120, 168}, face{4, 4, 112, 160}, pip{40, 60, 40, 48};
  SDL_FillRect(card, &edge, SDL_MapRGBA(card->format, 200, 30, 40, 255));
  SDL_FillRect(card, &face, SDL_MapRGBA(card->format, 250, 248, 240, 255));
  SDL_FillRect(card, &pip, SDL_MapRGBA(card->format, 200, 30, 40, 255));
  // IMG_SavePNG gives 0 on success. The surface is freed on both outcomes, and an empty name tells
  // the caller that there is no picture.
  const bool saved = IMG_SavePNG(card, file.c_str()) == 0;
  SDL_FreeSurface(card);
  return saved ? file : "";
}

// Builds the whole scene at launch and then only reacts: a touch on the button asks the host for a
// video, and the host's close callback leads back to showReward on the main thread.
class DemoApp : public eng::Application {
 public:
  bool applicationDidFinishLaunching() override {
    eng::Director* director = eng::Director::getInstance();
    // Set before the visible size is read, because the layout below is worked out from that size.
    director->setDesignResolution(852, 1136);
    director->setAnimationInterval(1.0 / 60);
    const eng::Size visible = director->getVisibleSize();

    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(eng::Color4B(18, 92, 56, 255)), -1);

    const std::string font = demoFont();
    if (eng::Label* title = eng::Label::createWithTTF("Solitaire", font, 72)) {
      title->setPosition(visible.width / 2, visible.height - 140);
      title->enableOutline(eng::Color4B(0, 40, 20, 255), 3);
      scene->addChild(title, 5);
    }
    status_ = eng::Label::createWithTTF("Desktop backend demo", font, 32);
    if (status_ != nullptr) {
      status_->setPosition(visible.width / 2, visible.height - 220);
      status_->setTextColor(eng::Color4B(255, 230, 140, 255));
      scene->addChild(status_, 5);
    }

    // The game's own cards when its sheets are built, else a plain picture drawn here.
    const bool sheets = eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("RES/000.plist", "RES/000.png");
    // The picture is drawn and saved only when the sheets did not load; an empty name then makes
    // makeCard return null.
    const std::string picture = sheets ? "" : makeCardPicture();
    const auto makeCard = [&](int i) -> eng::Sprite* {
      if (!sheets) return picture.empty() ? nullptr : eng::Sprite::create(picture);
      // Steps through ranks and suits so that the cards differ: i = 0 gives "0_1_1.png", i = 1
      // gives "0_5_2.png", i = 3 gives "0_13_4.png", and i = 4 wraps round to "0_4_1.png".
      const std::string frame = "0_" + std::to_string(1 + (i * 4) % 13) + "_" + std::to_string(1 + i % 4) + ".png";
      return eng::Sprite::createWithSpriteFrameName(frame);
    };
    // Lays the cards out as a fan, from (120, 600) turned by -10 to (300, 480) turned by 11, each
    // above the one before. The first card that cannot be made ends the loop, and the scene goes
    // on without it.
    for (int i = 0; i < 4; ++i) {
      eng::Sprite* card = makeCard(i);
      if (card == nullptr) break;
      card->setPosition(120.0f + i * 60, 600.0f - i * 40);
      card->setRotation(-10.0f + i * 7);
      scene->addChild(card, i);
      auto* slide = eng::MoveBy::create(1.6f + 0.3f * i, eng::Vec2(visible.width - 340, 0));
      card->runAction(eng::RepeatForever::create(
          eng::Sequence::create(slide, slide->clone(), nullptr)));
    }
    {
      // Index 4 follows the four cards above; without a picture this part is left out.
      if (eng::Sprite* flipper = makeCard(4)) {
        flipper->setPosition(visible.width / 2, 320);
        scene->addChild(flipper, 10);
        // The card flip of the game: the x scale goes through 0 and back.
        flipper->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::ScaleTo::create(0.4f, 0.0f, 1.0f), eng::ScaleTo::create(0.4f, 1.0f, 1.0f),
            eng::DelayTime::create(0.6f), nullptr)));
      }
    }
    addVideoButton(scene, visible, font);

    desktop::GameCallbacks callbacks;
    callbacks.VideoShow = [] { eng::log("demo: the host started a video"); };
    callbacks.VideoClose = [this] {
      // The host calls from its own thread: hand the reward to the main thread.
      rewarded_ = true;
      eng::Director::getInstance()->getScheduler()->performFunctionInMainThread([this] { showReward(); });
    };
    desktop::setGameCallbacks(std::move(callbacks));

    // The scene is handed to the director first, so it is in place when the host is called.
    director->runWithScene(scene);
    callHost("removeImgView");
    callHost("enableKeyback");
    return true;
  }

  void applicationDidEnterBackground() override {
    eng::Director::getInstance()->stopAnimation();
    eng::log("applicationDidEnterBackground");
  }

  void applicationWillEnterForeground() override {
    eng::Director::getInstance()->startAnimation();
    eng::log("applicationWillEnterForeground");
  }

  // The close callback captures this object, so an empty set replaces it before the members are
  // destroyed.
  ~DemoApp() override { desktop::setGameCallbacks({}); }

 private:
  // Looks the method up by name with the signature "()V", which means no arguments and no result.
  // A method that is not found is passed over silently. Being static, it can be called from the
  // touch handlers without capturing the application.
  static void callHost(const char* method) {
    eng::host::MethodInfo info;
    if (eng::host::getStaticMethodInfo(info, desktop::kHostActivityClass, method, "()V")) {
      eng::host::callStaticVoidMethod(info);
    }
  }

  void addVideoButton(eng::Scene* scene, eng::Size visible, const std::string& font) {
    eng::LayerColor* button = eng::LayerColor::create(eng::Color4B(240, 170, 40, 255), 360, 110);
    button->setCornerRadius(28);
    // Half the width of 360 is taken off to centre the button; the caption's (180, 55) is likewise
    // the middle of 360 by 110.
    button->setPosition(visible.width / 2 - 180, 80);
    scene->addChild(button, 20);
    if (eng::Label* caption = eng::Label::createWithTTF("Watch a video", font, 36)) {
      caption->setPosition(180, 55);
      caption->setTextColor(eng::Color4B(60, 30, 0, 255));
      button->addChild(caption);
    }
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [button](eng::Touch* touch, eng::Event*) {
      // Tested in the button's own coordinates, so the bounds stay 0 to 360 and 0 to 110 wherever
      // the button stands; the edges count as inside. A miss returns false before the button
      // shrinks.
      const eng::Vec2 local = button->convertToNodeSpace(touch->getLocation());
      const eng::Size size = button->getContentSize();
      if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
      button->setScale(0.95f);
      return true;
    };
    // The position is not tested again: a touch that began on the button counts wherever it ends.
    // A cancelled touch only restores the size and starts no video.
    listener->onTouchEnded = [button](eng::Touch*, eng::Event*) {
      button->setScale(1.0f);
      callHost("showUnity");
    };
    listener->onTouchCancelled = [button](eng::Touch*, eng::Event*) { button->setScale(1.0f); };
    button->addTouchListener(listener);
  }

  void showReward() {
    // exchange clears the flag as it reads it, so one closed video changes the text once. With no
    // label the flag is not touched, since the null test comes first.
    if (status_ != nullptr && rewarded_.exchange(false)) status_->setString("Video watched: +25 diamonds");
  }

  eng::Label* status_ = nullptr;  // owned by the scene
  // Atomic because the host's thread sets it and the main thread clears it.
  std::atomic<bool> rewarded_{false};
};

}  // namespace

// Being weak, this definition gives way when an ordinary one is linked in, as the one in
// GameEntry.cpp is.
__attribute__((weak)) std::unique_ptr<eng::Application> createGameApplication() {
  return std::make_unique<DemoApp>();
}
