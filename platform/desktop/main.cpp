// The desktop program: the game in an SDL2 window, with the desktop host playing the phone's activity.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ctime>
#include <string>
#include <vector>

#include "engine/AsyncAudioPlayer.h"
#include "engine/AudioPlayer.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/sdl/SdlAudioPlayer.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlPictures.h"
#include "engine/sdl/SdlRunLoop.h"
#include "engine/sdl/SdlWindow.h"
#include "platform/bridges/DesktopHost.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/GameEntry.h"
#include "platform/desktop/ScriptedPlay.h"

namespace {

// Wall-clock nanoseconds, the clock a script that starts the program can read too.
long long wallNanos() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long long mainEntered = 0, windowReady = 0, gameStarted = 0;

// One line for scripts/first-frame: when main began, when the window existed, when the game started
// (the splash shown), when its first frame was shown (wall-clock ns), the peak resident memory so far
// and the bytes of the textures the window holds.
void reportStart(eng::sdl::SdlWindow& window) {
  const long long shown = wallNanos();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf(
      "start: main_ns=%lld window_ns=%lld game_ns=%lld first_frame_ns=%lld peak_rss_kb=%ld texture_bytes=%lld\n",
      mainEntered, windowReady, gameStarted, shown, usage.ru_maxrss, window.renderer().textureBytes());
  std::fflush(stdout);
}

// SDL uses these values when the window and its context are created, so they must be set before
// that; later changes would not reach an existing window.
void applyContextAttributes() {
  const eng::GLContextAttrs attrs = eng::Application::getGLContextAttrs();
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencil);
}

bool prepareDataDir(const std::string& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  // A directory that already exists is no error, so the second test settles whether the path can
  // be used. The engine's path changes only after both pass.
  if (error || !std::filesystem::is_directory(dir)) {
    eng::log("solitaire: cannot use \"%s\" as the data directory", dir.c_str());
    return false;
  }
  eng::FileUtils::getInstance()->setWritablePath(dir);
  return true;
}

int runGame(const desktop::DesktopOptions& options) {
  std::unique_ptr<eng::Application> app = createGameApplication();
  if (!app) {
    eng::log("solitaire: no game to run");
    return 1;
  }
  app->initGLContextAttrs();
  applyContextAttributes();

  int width = options.width, height = options.height;
  if (width <= 0 || height <= 0) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
    desktop::fitPhoneWindow(usable.w, usable.h, width, height);
  }
  // Opening the sound device may take a tenth of a second (longer with no device to find): it opens on
  // a thread of its own while the window opens and the game starts. SDL's audio and video start apart.
  auto opening = std::make_unique<eng::AsyncAudioPlayer>([] {
    std::unique_ptr<eng::AudioPlayer> player = eng::SdlAudioPlayer::create();
    SDL_TLSCleanup();  // SDL's data for this thread (its error text), which SDL did not start
    return player;
  });
  eng::AsyncAudioPlayer* audio = opening.get();
  eng::AudioPlayer::setInstance(std::move(opening));
  eng::sdl::SdlWindow* window = eng::sdl::SdlWindow::create("Solitaire", width, height);
  if (window == nullptr) {
    eng::AudioPlayer::setInstance(nullptr);
    return 1;
  }
  window->retain();  // the program keeps its window until the very end, past the director's reset
  windowReady = wallNanos();
  eng::Director::getInstance()->setView(window);
  eng::sdl::installOffscreenRenderer();

  int status = 1;
  {
    eng::sdl::SdlRunLoop loop(*app, *window);
    desktop::DesktopHost::Program program;
    program.enterBackground = [&loop] { loop.enterBackground(eng::sdl::SdlRunLoop::kCovered); };
    program.enterForeground = [&loop] { loop.enterForeground(eng::sdl::SdlRunLoop::kCovered); };
    program.quit = [&loop] { loop.requestQuit(); };
    desktop::DesktopHost host(std::move(program));
    host.install();

    std::unique_ptr<desktop::ScriptedPlay> script;
    if (options.playScript >= 0) {
      script = std::make_unique<desktop::ScriptedPlay>(options.playScript, options.scriptJournal, options.scriptReport);
    }
    eng::sdl::LoopHooks hooks;
    hooks.update = [&host, audio, &script](float dt) {
      audio->poll();
      host.update(dt);
      if (script) script->update();
    };
    hooks.draw = [&host](eng::Renderer& renderer, eng::Size visible) { host.draw(renderer, visible); };
    hooks.pointerPressed = [&host](eng::Vec2 p) { return host.pointerPressed(p); };
    hooks.pointerReleased = [&host](eng::Vec2 p) { return host.pointerReleased(p); };
    hooks.pointerBlocked = [&host] { return host.pointerBlocked(); };
    hooks.backKey = [&host] { return host.backKey(); };
    hooks.launching = [] { gameStarted = wallNanos(); };
    loop.setHooks(std::move(hooks));

    if (loop.launch()) {
      eng::sdl::RunOptions run;
      run.frames = options.frames;
      run.screenshotFile = options.screenshotFile;
      run.screenshotAfter = options.screenshotAfter;
      run.fixedStep = options.frames >= 0 || !options.screenshotFile.empty();
      if (options.reportStart) {
        run.firstFramePresented = [window, &loop] {
          reportStart(*window);
          loop.requestQuit();
        };
      }
      status = loop.run(run);
    } else {
      loop.shutdown();
    }
  }
  app.reset();
  eng::AudioPlayer::setInstance(nullptr);
  eng::Director::getInstance()->setView(nullptr);
  window->release();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  mainEntered = wallNanos();
  desktop::DesktopOptions options;
  std::string error;
  if (!desktop::parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "solitaire: %s\n%s", error.c_str(), desktop::desktopUsage());
    return 2;
  }
  if (options.help) {
    std::fputs(desktop::desktopUsage(), stdout);
    return 0;
  }
  // A demo run needs no display; the user's own choice of video driver wins.
  if (options.frames >= 0 && std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (!options.dataDir.empty() && !prepareDataDir(options.dataDir)) return 1;

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    eng::log("solitaire: SDL did not start: %s", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  // Pictures decoded once are kept converted in the user's cache, so that later starts skip the PNGs.
  eng::sdl::usePictureCache(eng::PictureCache::defaultDirectory());
  const int status = runGame(options);
  eng::sdl::usePictureCache("");  // lets the cache's writes finish
  IMG_Quit();
  SDL_Quit();
  return status;
}
