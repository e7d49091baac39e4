/*
 * Turns SDL's mouse and finger events into numbered touches and sends each to the hooks or to the
 * game's touch dispatcher. The choice is made at the press and kept until the release, so one
 * touch is never split between the two. Moves and releases without a recorded press are dropped.
 */
#include "engine/sdl/SdlInput.h"

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"
#include "engine/sdl/SdlRunLoop.h"
#include "engine/sdl/SdlWindow.h"

namespace eng::sdl {

namespace {

constexpr int kMouseTouch = 0;

TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }

}  // namespace

SdlInput::SdlInput(SdlWindow& window, const LoopHooks& hooks) : window_(window), hooks_(hooks) {}

Vec2 SdlInput::toDesign(float windowX, float windowY) const {
  return Director::getInstance()->convertFrameToDesign(window_.windowToPixels(windowX, windowY));
}

bool SdlInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports a finger as a mouse; the finger events already carry it.
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;
      if (event.button.button == SDL_BUTTON_LEFT) {
        press(kMouseTouch, toDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      }
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      move(kMouseTouch, toDesign(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;
      if (event.button.button == SDL_BUTTON_LEFT) {
        release(kMouseTouch, toDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      }
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // the mouse, reported again as a finger
      // SDL gives finger positions as fractions of the window, so they scale directly to pixels:
      // 0.5 across 1920 pixels is 960. Mouse positions are window coordinates and go through
      // toDesign instead.
      const Vec2 pixel(event.tfinger.x * static_cast<float>(window_.pixelWidth()),
                       event.tfinger.y * static_cast<float>(window_.pixelHeight()));
      const Vec2 design = Director::getInstance()->convertFrameToDesign(pixel);
      const int id = fingerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (id < 0) return true;
      if (event.type == SDL_FINGERDOWN) press(id, design);
      if (event.type == SDL_FINGERMOTION) move(id, design);
      if (event.type == SDL_FINGERUP) {
        release(id, design);
        fingers_.erase(event.tfinger.fingerId);
      }
      return true;
    }
    default:
      return false;
  }
}

int SdlInput::fingerId(SDL_FingerID finger, bool create) {
  auto found = fingers_.find(finger);
  if (found != fingers_.end()) return found->second;
  if (!create) return -1;
  // Numbering restarts only when no finger is down, so ids in use never clash: with fingers 1 and
  // 2 down, lifting 1 and adding another gives 3.
  if (fingers_.empty()) nextFinger_ = 1;
  const int id = nextFinger_++;
  fingers_[finger] = id;
  return id;
}

void SdlInput::press(int id, Vec2 design) {
  if (down_.count(id) != 0) return;  // a second press without a release: keep the first
  // A blocked pointer counts as taken without pointerPressed being asked.
  const bool taken =
      (hooks_.pointerBlocked && hooks_.pointerBlocked()) || (hooks_.pointerPressed && hooks_.pointerPressed(design));
  down_[id] = taken;
  if (!taken) dispatcher()->touchesBegan(id, design);
}

void SdlInput::move(int id, Vec2 design) {
  auto found = down_.find(id);
  if (found == down_.end() || found->second) return;  // moves without a press are hovering
  dispatcher()->touchesMoved(id, design);
}

void SdlInput::release(int id, Vec2 design) {
  auto found = down_.find(id);
  if (found == down_.end()) return;
  const bool taken = found->second;
  // The entry goes before the callbacks run, so a cancelAll made from one of them no longer counts
  // this touch. The flag is copied first because erasing invalidates the iterator.
  down_.erase(found);
  if (taken) {
    if (hooks_.pointerReleased) hooks_.pointerReleased(design);
  } else {
    dispatcher()->touchesEnded(id, design);
  }
}

// Forgetting the fingers means that one still on the glass gets -1 from fingerId, and its later
// events are ignored until it is pressed again.
void SdlInput::cancelAll() {
  if (!down_.empty()) dispatcher()->cancelAll();
  down_.clear();
  fingers_.clear();
}

}  // namespace eng::sdl
