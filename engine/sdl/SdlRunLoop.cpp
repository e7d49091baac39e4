/*
 * Drives the game from launch to quit: launch presents one frame and starts the application, then
 * run repeats a cycle of handling SDL events, timing the step, calling frame and presenting the
 * picture. The background state is a set of cause bits shared by event handling, drawing and
 * shutdown. A quit request only sets a flag, which run acts on at its next check, leaving through
 * shutdown.
 */
#include "engine/sdl/SdlRunLoop.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/text/TtfTextMeasurer.h"

namespace eng::sdl {

namespace {

constexpr double kLongestStep = 0.25;  // after a stall the game jumps at most this far ahead

}  // namespace

SdlRunLoop::SdlRunLoop(Application& app, SdlWindow& window) : app_(app), window_(window), input_(window, hooks_) {
  text::installTextMeasurer();
}

void SdlRunLoop::setHooks(LoopHooks hooks) { hooks_ = std::move(hooks); }

bool SdlRunLoop::launch() {
  // Something is on screen at once: the host's splash stays up while the game loads.
  SdlRenderer& renderer = window_.beginFrame();
  if (hooks_.draw) hooks_.draw(renderer, Director::getInstance()->getVisibleSize());
  window_.endFrame();
  if (hooks_.launching) hooks_.launching();
  if (!app_.applicationDidFinishLaunching()) {
    log("SdlRunLoop: the game did not start");
    return false;
  }
  return true;
}

bool SdlRunLoop::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          window_.refreshFrameSize();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          enterBackground(kMinimised);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          enterForeground(kMinimised);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          return false;
        default:
          break;
      }
      return true;
    // The same events as a phone's system sends them (SDL reports them on mobile builds).
    case SDL_APP_DIDENTERBACKGROUND:
      enterBackground(kMinimised);
      return true;
    case SDL_APP_WILLENTERFOREGROUND:
      enterForeground(kMinimised);
      return true;
    case SDL_APP_TERMINATING:
      return false;
    case SDL_KEYDOWN:
      // Auto-repeat is dropped so that holding the key counts as one press.
      if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        if (hooks_.backKey) hooks_.backKey();
      }
      return true;
    default:
      input_.handle(event);
      return true;
  }
}

// Only the step from no cause to some cause reaches the application: minimised, then covered,
// takes causes_ from 1 to 3 and the second call returns early. Input is cancelled before the
// game's handler runs.
void SdlRunLoop::enterBackground(Cause cause) {
  const bool was = inBackground();
  causes_ |= cause;
  if (was) return;
  input_.cancelAll();
  app_.applicationDidEnterBackground();
}

// A cause that was not set is ignored, so a shown event for a window that was not hidden does not
// reach the game. With both causes set, clearing kCovered leaves 1 and the game stays in the
// background.
void SdlRunLoop::enterForeground(Cause cause) {
  if ((causes_ & cause) == 0) return;
  causes_ &= ~static_cast<unsigned>(cause);
  if (!inBackground()) app_.applicationWillEnterForeground();
}

void SdlRunLoop::frame(float dt) {
  if (hooks_.update) hooks_.update(dt);
  Director* director = Director::getInstance();
  director->mainLoop(dt);  // does nothing while the game has stopped it
  // The hooks and the director still advance while minimised; a game that is merely covered is
  // still drawn.
  if ((causes_ & kMinimised) != 0) return;
  SdlRenderer& renderer = window_.beginFrame();
  if (Scene* scene = director->getRunningScene()) renderScene(scene, renderer);
  if (hooks_.draw) hooks_.draw(renderer, director->getVisibleSize());
}

// Must run before the window's endFrame: the back buffer cannot be relied on once it has been
// presented.
bool SdlRunLoop::writeScreenshot(const std::string& file) {
  SDL_Surface* picture = window_.capture();
  if (picture == nullptr) return false;
  const bool saved = IMG_SavePNG(picture, file.c_str()) == 0;
  if (saved) {
    log("SdlRunLoop: wrote %s (%d x %d)", file.c_str(), picture->w, picture->h);
  } else {
    log("SdlRunLoop: cannot write %s: %s", file.c_str(), IMG_GetError());
  }
  SDL_FreeSurface(picture);
  return saved;
}

int SdlRunLoop::run(const RunOptions& options) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double gameTime = 0;
  long frames = 0;
  int status = 0;
  while (!quitRequested_) {
    SDL_Event event;
    if ((causes_ & kMinimised) != 0 && !options.fixedStep) {
      // Nothing to show: sleep until the window comes back rather than spin.
      if (SDL_WaitEventTimeout(&event, 100) != 0 && !handleEvent(event)) quitRequested_ = true;
    }
    while (!quitRequested_ && SDL_PollEvent(&event) != 0) {
      if (!handleEvent(event)) quitRequested_ = true;
    }
    if (!window_.isOpen()) quitRequested_ = true;  // the game closed its view
    if (quitRequested_) break;

    // The floor of 1/240 s keeps a zero interval from giving fixed steps that never advance game
    // time.
    const double interval = std::max(Director::getInstance()->getAnimationInterval(), 1.0 / 240);
    const Uint64 start = SDL_GetPerformanceCounter();
    double dt = options.fixedStep ? interval : static_cast<double>(start - last) / frequency;
    last = start;
    // A 3 s stall becomes a 0.25 s step, and gameTime adds that clamped value.
    dt = std::clamp(dt, 0.0, kLongestStep);
    frame(static_cast<float>(dt));
    gameTime += dt;
    ++frames;

    // Summed steps can land a hair below the target, so the 1e-9 keeps rounding from costing one
    // more frame.
    if (!options.screenshotFile.empty() && gameTime + 1e-9 >= options.screenshotAfter) {
      status = writeScreenshot(options.screenshotFile) ? 0 : 1;
      quitRequested_ = true;
    }
    if ((causes_ & kMinimised) == 0) window_.endFrame();
    if (frames == 1 && options.firstFramePresented) options.firstFramePresented();
    if (options.frames >= 0 && frames >= options.frames) quitRequested_ = true;

    if (!options.fixedStep) {
      // Vsync already holds a frame to the display; this keeps a longer frame interval as well.
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
      // With a 33.3 ms interval and 16.7 ms spent this sleeps 16 ms, the fraction cut off. With 2
      // ms or less to spare it does not sleep, as SDL_Delay may overshoot.
      if (spent + 0.002 < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000.0));
    }
  }
  shutdown();
  return status;
}

// Later calls do nothing. A game already in the background had its handler called on the way in,
// so it is not called twice; the director is reset only after the handler has run.
void SdlRunLoop::shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  // Closing the window must not lose anything: the game saves as it does when sent to the background.
  if (!inBackground()) app_.applicationDidEnterBackground();
  causes_ = 0;
  Director::getInstance()->reset();
}

}  // namespace eng::sdl
