/*
 * Draws a node tree into an in-memory surface through SDL's software renderer, then hands out a
 * copy or saves a PNG. Both ways go through drawOnCanvas, which reuses one process-wide canvas
 * while the size stays the same. That shared canvas has no locking, so calls must not overlap.
 */
#include "engine/sdl/SdlOffscreen.h"

#include <SDL_image.h>

#include <memory>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlRenderer.h"

namespace eng::sdl {

// With a design height of 640, for example, a 1600 x 800 frame shows 1280 x 640 units. An empty
// frame gets a square, which avoids dividing by zero.
Size visibleSizeForFrame(int width, int height) {
  const float designHeight = Director::getInstance()->getDesignResolution().height;
  if (width <= 0 || height <= 0) return Size(designHeight, designHeight);
  return Size(designHeight * static_cast<float>(width) / static_cast<float>(height), designHeight);
}

namespace {

// A software renderer on a surface, kept between pictures of the same size so that textures are
// uploaded once rather than for every picture.
struct Canvas {
  int width = 0, height = 0;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* software = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  // The order matters: SdlRenderer destroys its textures while their SDL renderer still exists,
  // and the surface goes last because that renderer draws into it.
  ~Canvas() {
    renderer.reset();
    if (software != nullptr) SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
  }
};

std::unique_ptr<Canvas>& keptCanvas() {
  static std::unique_ptr<Canvas> canvas;
  return canvas;
}

// Draws into the kept canvas (made anew for another size); null on failure (logged).
SDL_Surface* drawOnCanvas(Node* root, int width, int height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    log("Offscreen: refused a picture of %d x %d pixels", width, height);
    return nullptr;
  }
  std::unique_ptr<Canvas>& canvas = keptCanvas();
  if (!canvas || canvas->width != width || canvas->height != height) {
    // The old canvas is freed before the new one is made, and a new one is kept only once
    // complete, so a failure leaves none behind.
    canvas.reset();
    auto made = std::make_unique<Canvas>();
    made->width = width;
    made->height = height;
    made->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (made->surface == nullptr) {
      log("Offscreen: no surface of %d x %d: %s", width, height, SDL_GetError());
      return nullptr;
    }
    made->software = SDL_CreateSoftwareRenderer(made->surface);
    if (made->software == nullptr) {
      log("Offscreen: no software renderer: %s", SDL_GetError());
      return nullptr;
    }
    made->renderer = std::make_unique<SdlRenderer>(made->software);
    canvas = std::move(made);
  }
  SdlRenderer& renderer = *canvas->renderer;
  renderer.beginFrame(visibleSizeForFrame(width, height), width, height);
  renderer.clear(Color4B(0, 0, 0, 255));
  renderer.drawTree(root);
  // SDL may queue draw commands; flushing puts them into the surface before the caller reads its
  // pixels.
  SDL_RenderFlush(canvas->software);
  renderer.endFrame();
  return canvas->surface;
}

}  // namespace

// The kept surface belongs to the canvas and is overwritten by the next picture, so the caller
// gets a duplicate to own.
SDL_Surface* renderToSurface(Node* root, int width, int height) {
  SDL_Surface* drawn = drawOnCanvas(root, width, height);
  return drawn != nullptr ? SDL_DuplicateSurface(drawn) : nullptr;
}

bool renderScenePng(Scene* scene, Size frameSize, const std::string& file) {
  if (scene == nullptr) {
    log("Offscreen: no scene to render into \"%s\"", file.c_str());
    return false;
  }
  SDL_Surface* drawn =
      drawOnCanvas(scene, static_cast<int>(frameSize.width + 0.5f), static_cast<int>(frameSize.height + 0.5f));
  if (drawn == nullptr) return false;
  const bool saved = IMG_SavePNG(drawn, file.c_str()) == 0;
  if (!saved) log("Offscreen: cannot write \"%s\": %s", file.c_str(), IMG_GetError());
  return saved;
}

void releaseOffscreenCanvas() { keptCanvas().reset(); }

long long offscreenTextureBytes() { return keptCanvas() ? keptCanvas()->renderer->textureBytes() : 0; }

void installOffscreenRenderer() { setOffscreenRenderFn(&renderScenePng); }

}  // namespace eng::sdl
