#pragma once
// The desktop window: an SDL2 window with its renderer (vsync'd), resizable, whose drawable size is
// the frame size the director maps to the design resolution.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/View.h"
#include "engine/sdl/SdlRenderer.h"

namespace eng::sdl {

// Whether this machine has a GPU to draw with (a DRM render node it may open). Without one the window
// draws with SDL's software renderer unless SDL_RENDER_DRIVER says otherwise.
bool hasGpu();

class SdlWindow : public View {
 public:
  // Opens a window of width x height (window units); nullptr + log when SDL cannot.
  // SDL's video must already be initialised.
  static SdlWindow* create(const std::string& title, int width, int height);
  ~SdlWindow() override;

  void setTitle(const std::string& title) override;
  void end() override;

  // Reads the drawable size again (after a resize) and tells the director.
  void refreshFrameSize();
  // Window coordinates (mouse) to drawable pixels.
  Vec2 windowToPixels(float x, float y) const;

  SDL_Window* sdlWindow() const { return window_; }
  SdlRenderer& renderer() { return *renderer_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  bool isVsynced() const { return vsync_; }

  // A frame: beginFrame clears and sets the design mapping, then anything may be drawn through
  // renderer(); capture reads the picture back (the caller frees it); endFrame shows it.
  SdlRenderer& beginFrame();
  SDL_Surface* capture();
  void endFrame();

 private:
  SdlWindow() = default;
  bool open(const std::string& title, int width, int height);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  bool vsync_ = false;
};

}  // namespace eng::sdl
