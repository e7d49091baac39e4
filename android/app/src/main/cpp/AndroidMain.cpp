// The game on a phone: SDL2's activity runs SDL_main on its own thread with the resource root and the
// writable directory the host activity passes; the host's methods are found over JNI.
#include <SDL.h>
#include <SDL_image.h>
#include <jni.h>

#include <memory>
#include <string>

#include "engine/AudioPlayer.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/jni/JniHost.h"
#include "engine/sdl/SdlAudioPlayer.h"
#include "engine/sdl/SdlPictures.h"
#include "engine/sdl/SdlRunLoop.h"
#include "engine/sdl/SdlWindow.h"

#include "AppDelegate.h"
#include "SDKManager.h"

// System.loadLibrary("main") runs this on the activity's thread, whose class loader sees the app's classes.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  if (!eng::host::jni::install(vm)) eng::log("solitaire: no JNI host; host calls are skipped");
  return JNI_VERSION_1_6;
}

namespace {

std::string argument(int argc, char** argv, const std::string& name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (name == argv[i]) return argv[i + 1];
  }
  return "";
}

}  // namespace

extern "C" int SDL_main(int argc, char** argv) {
  const std::string resources = argument(argc, argv, "--resources");
  const std::string data = argument(argc, argv, "--data");
  if (resources.empty() || data.empty()) {
    eng::log("solitaire: the host gave no resource root or data directory");
    return 1;
  }
  eng::FileUtils* files = eng::FileUtils::getInstance();
  files->setResourceRoot(resources);
  files->setWritablePath(data + "/");

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the host activity decides what the back key does
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    eng::log("solitaire: SDL did not start: %s", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  // Pictures decoded once are kept converted beside the player's data, so that later starts skip the PNGs.
  eng::sdl::usePictureCache(data + "/picture-cache");
  int status = 1;
  {
    AppDelegate app;
    app.initGLContextAttrs();
    // The window fills the display whatever size is asked; the display's own size keeps the sizes honest.
    SDL_DisplayMode display{};
    if (SDL_GetDesktopDisplayMode(0, &display) != 0) display.w = 1080, display.h = 1920;
    eng::sdl::SdlWindow* window = eng::sdl::SdlWindow::create("Solitaire", display.w, display.h);
    if (window != nullptr) {
      window->retain();
      eng::Director::getInstance()->setView(window);
      eng::AudioPlayer::setInstance(eng::SdlAudioPlayer::create());
      {
        eng::sdl::SdlRunLoop loop(app, *window);
        eng::sdl::LoopHooks hooks;
        hooks.backKey = [] {
          // The game closes its dialogs or asks to leave a game first; what it leaves goes to the host.
          if (Java_com_solitaire_klondike_AppActivity_backKey(nullptr, nullptr) == JNI_TRUE) return true;
          eng::host::MethodInfo info;
          if (eng::host::getStaticMethodInfo(info, SDKManager::kHostActivityClass, "onBackKey", "()V"))
            eng::host::callStaticVoidMethod(info);
          return true;
        };
        loop.setHooks(std::move(hooks));
        if (loop.launch()) {
          status = loop.run(eng::sdl::RunOptions{});
        } else {
          loop.shutdown();
        }
      }
      eng::AudioPlayer::setInstance(nullptr);
      eng::Director::getInstance()->setView(nullptr);
      window->release();
    }
  }
  eng::sdl::usePictureCache("");  // lets the cache's writes finish
  IMG_Quit();
  SDL_Quit();
  return status;
}
