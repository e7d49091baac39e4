/*
 * Prepares the engine at launch and carries the game through trips to the background. The screen
 * geometry is fixed first, then init() registers search paths and fills the shared caches and
 * singletons, and after that firstScene() picks the scene to run. Going to the background stops
 * the frame loop before progress is written out and the music paused; coming back restarts both.
 */
#include "AppDelegate.h"

#include <vector>

#include "engine/Animation.h"
#include "engine/AudioPlayer.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/View.h"
#include "platform/bridges/MobClickCpp.h"

#include "AttributionHelper.h"
#include "AudioEngine.h"
#include "Command.h"
#include "GameScene.h"
#include "InfoHelper.h"
#include "SDKManager.h"
#include "SavedGame.h"
#include "Start.h"
#include "numManager.h"
#include "win.h"

namespace {

constexpr float kDesignWidth = 852;
constexpr float kDesignHeight = 1136;
const eng::Size kDesktopWindow{960, 640};
constexpr float kStoreLightsDelay = 0.3f;

}  // namespace

void AppDelegate::initGLContextAttrs() {
  eng::GLContextAttrs attrs;
  attrs.red = attrs.green = attrs.blue = attrs.alpha = 8;
  attrs.depth = 24;
  attrs.stencil = 8;
  eng::Application::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
  eng::Director* director = eng::Director::getInstance();
  // A phone's host hands us its view; on a desktop without one the game opens its own window.
  if (director->getView() == nullptr) {
    if (eng::View* view = eng::View::create("Solitaire", kDesktopWindow)) director->setView(view);
  }
  director->setDesignResolution(kDesignWidth, kDesignHeight);
  director->setDisplayStats(false);
  director->setAnimationInterval(1.0 / 60);

  // Has to run before firstScene(): the scenes are built after the search paths, sprite frames and
  // saved progress are in place.
  init();

  // Null when no scene could be built; the host's splash image then stays up, because removeLogo()
  // is skipped.
  eng::Scene* first = firstScene();
  if (first != nullptr)
    removeLogo();
  else
    eng::log("AppDelegate: the home screen could not be built");
  director->runWithScene(first);
  return true;
}

eng::Scene* AppDelegate::firstScene() {
  // A result decided but not collected when the app ended is offered again over the home screen.
  SavedGame::Result result;
  if (SavedGame::loadResult(result)) {
    // Dropped before the home screen is built, so a later launch does not resume a table whose
    // result is already decided.
    SavedGame::discard();  // its table is over
    eng::Scene* home = Start::createScene(wininfo{});
    // The dialog hangs on the home scene, so without a scene it is not created; without a dialog
    // the home screen is shown alone.
    if (home != nullptr) {
      if (win* dialog = win::createPending(result)) home->addChild(dialog, kPendingResultZ);
    }
    return home;
  }
  // A game in progress goes on where it was.
  SavedGame saved;
  if (SavedGame::load(saved)) {
    // A null scene falls through to the discard and then to the home screen, so an unusable save
    // cannot block the launch.
    if (eng::Scene* table = GameScene::createScene(saved)) return table;
    eng::log("AppDelegate: the saved game could not be laid out; it is discarded");
    SavedGame::discard();
  }
  return Start::createScene(wininfo{});
}

void AppDelegate::init() {
  eng::FileUtils* files = eng::FileUtils::getInstance();
  // Registered before any resource is loaded, since the sheet names below are relative paths.
  files->addSearchPath("res");
  files->addSearchPath("QOB");

  InfoHelper::getInstance()->init();
  SDKManager::getInstance()->initADS();
  AttributionHelper::start();

  eng::SpriteFrameCache& frames = eng::SpriteFrameCache::getInstance();
  for (const char* sheet : {"RES/000", "RES/001", "RES/002", "RES/003"}) {
    const std::string name = sheet;
    // A sheet that fails is logged and the loop goes on with the others. "RES/000" asks for
    // RES/000.plist and RES/000.png.
    if (!frames.addSpriteFramesWithFile(name + ".plist", name + ".png")) {
      eng::log("AppDelegate: sprite sheet %s.plist could not be loaded", sheet);
    }
  }

  numManager::getInstance()->read();
  // The first getInstance() also reads the player's sound switches; init() then preloads the
  // tracks.
  AudioEngine::getInstance()->init();

  // The lights of the store entry blink through these two frames.
  std::vector<eng::SpriteFrame*> lights;
  for (const char* frame : {"9-deng1.png", "9-deng2.png"}) {
    if (eng::SpriteFrame* f = frames.getSpriteFrameByName(frame))
      lights.push_back(f);
    else
      eng::log("AppDelegate: frame %s is missing; the store lights stay dark", frame);
  }
  // Blinking needs both frames. With one missing, no "store" animation is cached; otherwise one
  // pass shows two frames of 0.3 s, 0.6 s in all.
  if (lights.size() == 2) {
    eng::AnimationCache::getInstance().addAnimation(
        eng::Animation::createWithSpriteFrames(lights, kStoreLightsDelay, 1), "store");
  }
}

void AppDelegate::removeLogo() {
  eng::host::MethodInfo info;
  // "()V" is a method without arguments that returns nothing. Where the host has no such method
  // the lookup fails and the call is skipped.
  if (eng::host::getStaticMethodInfo(info, SDKManager::kHostActivityClass, "removeImgView", "()V")) {
    eng::host::callStaticVoidMethod(info);
  }
}

// A phone may end a backgrounded app without further notice, so everything worth keeping is
// written here.
void AppDelegate::applicationDidEnterBackground() {
  eng::Director::getInstance()->stopAnimation();
  numManager::getInstance()->save();
  Command::getInstance()->saveData();
  SavedGame::saveTime();
  AudioEngine::getInstance()->pauseMusic();
  MobClickCpp::applicationDidEnterBackground();
  eng::log("applicationDidEnterBackground");
}

void AppDelegate::applicationWillEnterForeground() {
  eng::Director::getInstance()->startAnimation();
  AudioEngine::getInstance()->resumeMusic();
  Command::getInstance()->updateData();
  eng::AudioPlayer::getInstance()->resumeBackgroundMusic();
  MobClickCpp::applicationWillEnterForeground();
  eng::log("applicationWillEnterForeground");
}
