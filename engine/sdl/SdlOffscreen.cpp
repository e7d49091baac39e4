#include "engine/sdl/SdlOffscreen.h"

#include <SDL_image.h>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlRenderer.h"

namespace eng::sdl {

Size visibleSizeForFrame(int width, int height) {
  const float designHeight = Director::getInstance()->getDesignResolution().height;
  if (width <= 0 || height <= 0) return Size(designHeight, designHeight);
  return Size(designHeight * static_cast<float>(width) / static_cast<float>(height), designHeight);
}

SDL_Surface* renderToSurface(Node* root, int width, int height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    log("Offscreen: refused a picture of %d x %d pixels", width, height);
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    log("Offscreen: no surface of %d x %d: %s", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
  if (software == nullptr) {
    log("Offscreen: no software renderer: %s", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  {
    SdlRenderer renderer(software);
    renderer.beginFrame(visibleSizeForFrame(width, height), width, height);
    renderer.clear(Color4B(0, 0, 0, 255));
    renderer.drawTree(root);
    SDL_RenderFlush(software);
  }
  SDL_DestroyRenderer(software);
  return surface;
}

bool renderScenePng(Scene* scene, Size frameSize, const std::string& file) {
  if (scene == nullptr) {
    log("Offscreen: no scene to render into \"%s\"", file.c_str());
    return false;
  }
  SDL_Surface* surface =
      renderToSurface(scene, static_cast<int>(frameSize.width + 0.5f), static_cast<int>(frameSize.height + 0.5f));
  if (surface == nullptr) return false;
  const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
  if (!saved) log("Offscreen: cannot write \"%s\": %s", file.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

void installOffscreenRenderer() { setOffscreenRenderFn(&renderScenePng); }

}  // namespace eng::sdl
