/*
 * Opens an SDL window, picks a hardware or software renderer for it and wraps that in the
 * SdlRenderer the game draws through. A frame goes from beginFrame through drawing to endFrame,
 * with capture possible in between. The drawable size read by refreshFrameSize is shared by the
 * frame mapping, the pointer conversion and capture, so it has to be read again after each resize.
 */
#include "engine/sdl/SdlWindow.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Director.h"
#include "engine/Log.h"

namespace eng::sdl {

bool hasGpu() {
  // Every GPU driver a desktop uses (Mesa's, NVIDIA's) offers a DRM render node.
  std::error_code error;
  // With the error_code form a missing directory gives an empty loop instead of an exception, and
  // the answer is false.
  for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error)) {
    // A name must start with the prefix: renderD128 passes, card0 does not. The access check rules
    // out a node this user may not open.
    if (node.path().filename().string().rfind("renderD", 0) == 0 && access(node.path().c_str(), R_OK | W_OK) == 0)
      return true;
  }
  return false;
}

SdlWindow* SdlWindow::create(const std::string& title, int width, int height) {
  auto* window = new SdlWindow();
  if (!window->open(title, width, height)) {
    // The destructor checks each handle for null, so it also cleans up after an open that stopped
    // halfway.
    delete window;
    return nullptr;
  }
  window->autorelease();
  return window;
}

bool SdlWindow::open(const std::string& title, int width, int height) {
  if (width < 64 || height < 64 || width > 16384 || height > 16384) {
    log("SdlWindow: a window of %d x %d is not possible", width, height);
    return false;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    log("SdlWindow: cannot open a window: %s", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 160, 160);
  if (!hasGpu() && std::getenv("SDL_RENDER_DRIVER") == nullptr) {
    // With no GPU, "accelerated" GL would be Mesa's software rasterizer: SDL's own software renderer
    // draws these 2D frames sooner and without loading a compiler, in half the memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  } else {
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (sdlRenderer_ == nullptr) {
    log("SdlWindow: no accelerated renderer (%s); drawing in software", SDL_GetError());
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (sdlRenderer_ == nullptr) {
    log("SdlWindow: no renderer at all: %s", SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  // Vsync is read back from the renderer because asking for it does not guarantee it, and the
  // software path does not ask.
  if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // Making the renderer may hide and show the window again: those are no lifecycle events.
  SDL_PumpEvents();
  // Flushing removes only events already in the queue, hence the pump just before it.
  SDL_FlushEvent(SDL_WINDOWEVENT);
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
  title_ = title;
  refreshFrameSize();
  return true;
}

// SdlRenderer's textures belong to the SDL renderer, so they must go first, and the window last.
SdlWindow::~SdlWindow() {
  renderer_.reset();
  if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void SdlWindow::setTitle(const std::string& title) {
  View::setTitle(title);
  if (window_ != nullptr) SDL_SetWindowTitle(window_, title.c_str());
}

// The window is only hidden; its SDL handles stay valid until the destructor, so a frame in
// progress can still finish.
void SdlWindow::end() {
  View::end();
  if (window_ != nullptr) SDL_HideWindow(window_);
}

void SdlWindow::refreshFrameSize() {
  int w = 0, h = 0;
  // On failure or an empty size the last good size stays in force, which keeps zeros out of the
  // design mapping.
  if (SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  pixelWidth_ = w;
  pixelHeight_ = h;
  setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

Vec2 SdlWindow::windowToPixels(float x, float y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (ww <= 0 || wh <= 0) return Vec2(x, y);
  // On a high-density display an 800 unit wide window may have 1600 pixels, so x = 100 becomes
  // 200.
  return Vec2(x * static_cast<float>(pixelWidth_) / static_cast<float>(ww),
              y * static_cast<float>(pixelHeight_) / static_cast<float>(wh));
}

SdlRenderer& SdlWindow::beginFrame() {
  renderer_->beginFrame(Director::getInstance()->getVisibleSize(), pixelWidth_, pixelHeight_);
  renderer_->clear(Color4B(0, 0, 0, 255));
  return *renderer_;
}

SDL_Surface* SdlWindow::capture() {
  // The surface has the same pixel format as the read below, so rows are copied straight into it.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth_, pixelHeight_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (picture == nullptr) return nullptr;
  if (SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch) != 0) {
    log("SdlWindow: cannot read the frame back: %s", SDL_GetError());
    SDL_FreeSurface(picture);
    return nullptr;
  }
  return picture;
}

void SdlWindow::endFrame() {
  SDL_RenderPresent(sdlRenderer_);
  renderer_->endFrame();
}

}  // namespace eng::sdl
