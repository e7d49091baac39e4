#pragma once
// The desktop frame loop: SDL events to touches and lifecycle events, one director frame per display
// frame at the director's frame interval, the scene drawn into the window, and a clean quit.
#include <SDL.h>

#include <functional>
#include <string>

#include "engine/Types.h"
#include "engine/sdl/SdlInput.h"

namespace eng {
class Application;
class Renderer;
}  // namespace eng

namespace eng::sdl {

class SdlWindow;

// What the desktop program shows over the game (its host's splash and video). All optional.
struct LoopHooks {
  std::function<void(float dt)> update;               // once a frame, wall-clock seconds
  std::function<void(Renderer&, Size visible)> draw;  // after the scene
  std::function<bool(Vec2 design)> pointerPressed;    // true: taken, the game never sees it
  std::function<bool(Vec2 design)> pointerReleased;
  std::function<bool()> pointerBlocked;  // true: every pointer goes to the hooks
  std::function<bool()> backKey;         // Escape; true: handled
  std::function<void()> launching;       // the splash is shown and the game is about to start
};

struct RunOptions {
  long frames = -1;            // stop after this many frames (< 0: until the window closes)
  std::string screenshotFile;  // write the window's picture here once screenshotAfter of game time passed
  double screenshotAfter = 0;
  bool fixedStep = false;                     // frames of exactly the frame interval, as fast as they can be drawn
  std::function<void()> firstFramePresented;  // called once, right after the game's first frame is shown
};

class SdlRunLoop {
 public:
  // Why the game is in the background; it returns to the foreground when no cause is left.
  enum Cause : unsigned { kMinimised = 1, kCovered = 2 };

  SdlRunLoop(Application& app, SdlWindow& window);
  SdlRunLoop(const SdlRunLoop&) = delete;
  SdlRunLoop& operator=(const SdlRunLoop&) = delete;

  void setHooks(LoopHooks hooks);
  // Shows a first frame (the hooks' splash), then starts the game. False when the game refused to start.
  bool launch();
  // Runs until the window closes, the game quits or the options say so. Returns the exit status.
  int run(const RunOptions& options);

  // One event; false once the program should quit.
  bool handleEvent(const SDL_Event& event);
  // One frame of dt seconds: the hooks, the director, drawing.
  void frame(float dt);

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void enterBackground(Cause cause);
  void enterForeground(Cause cause);
  bool inBackground() const { return causes_ != 0; }

  // Saves the game (through its background handler) if it is in the foreground, and tears the scene down.
  void shutdown();

 private:
  bool writeScreenshot(const std::string& file);

  Application& app_;
  SdlWindow& window_;
  LoopHooks hooks_;
  SdlInput input_;
  unsigned causes_ = 0;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

}  // namespace eng::sdl
