#pragma once
// Turns SDL mouse and touch events into the engine's touches, in design coordinates (y up).
// The mouse is touch 0; fingers get the ids 1, 2, ... while they are down.
#include <SDL.h>

#include <functional>
#include <map>

#include "engine/Types.h"

namespace eng::sdl {

class SdlWindow;
struct LoopHooks;

class SdlInput {
 public:
  SdlInput(SdlWindow& window, const LoopHooks& hooks);
  // True when the event was a pointer event (taken by the game or by the hooks).
  bool handle(const SDL_Event& event);
  // Cancels every touch in progress (the window went away, the game went to the background).
  void cancelAll();
  // Window coordinates to design coordinates.
  Vec2 toDesign(float windowX, float windowY) const;

 private:
  void press(int id, Vec2 design);
  void move(int id, Vec2 design);
  void release(int id, Vec2 design);
  int fingerId(SDL_FingerID finger, bool create);

  SdlWindow& window_;
  const LoopHooks& hooks_;
  std::map<int, bool> down_;  // touch id -> taken by the hooks instead of the game
  std::map<SDL_FingerID, int> fingers_;
  int nextFinger_ = 1;
};

}  // namespace eng::sdl
