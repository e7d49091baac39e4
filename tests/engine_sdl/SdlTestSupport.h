#pragma once
// Helpers for the SDL backend's tests: a game that only shows a scene built by the test, a sprite
// sheet made on the spot, and reading pixels back in design coordinates.
#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <string>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace sdltest {

class SceneApp : public eng::Application {
 public:
  explicit SceneApp(std::function<void(eng::Scene*)> build) : build_(std::move(build)) {}
  bool applicationDidFinishLaunching() override {
    eng::Scene* scene = eng::Scene::create();
    build_(scene);
    eng::Director::getInstance()->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override {
    ++backgrounds;
    eng::Director::getInstance()->stopAnimation();
  }
  void applicationWillEnterForeground() override {
    ++foregrounds;
    eng::Director::getInstance()->startAnimation();
  }
  int backgrounds = 0, foregrounds = 0;

 private:
  std::function<void(eng::Scene*)> build_;
};

// A 64 x 64 sheet: white at (0,0,16,16); "split" at (16,0,32,16), red left half and blue right half;
// the same split picture stored turned a quarter clockwise at (0,16,16,32) (red on top).
struct TestSheet {
  eng::SpriteFrame* white = nullptr;
  eng::SpriteFrame* whiteDense = nullptr;  // the white square at 2 pixels per design unit
  eng::SpriteFrame* split = nullptr;
  eng::SpriteFrame* splitRotated = nullptr;
  std::string file;
};

inline void fill(SDL_Surface* s, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Rect rect{x, y, w, h};
  SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, 255));
}

// Frames are autoreleased: make the sheet inside the scene builder (the frame's pool drains them).
inline TestSheet makeSheet(const std::string& dir) {
  TestSheet sheet;
  sheet.file = dir + "sheet.png";
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  fill(s, 0, 0, 16, 16, 255, 255, 255);
  fill(s, 16, 0, 16, 16, 255, 0, 0);
  fill(s, 32, 0, 16, 16, 0, 0, 255);
  fill(s, 0, 16, 16, 16, 255, 0, 0);
  fill(s, 0, 32, 16, 16, 0, 0, 255);
  IMG_SavePNG(s, sheet.file.c_str());
  SDL_FreeSurface(s);
  eng::Texture* texture = eng::Texture::createWithFile(sheet.file);
  if (texture == nullptr) return sheet;
  sheet.white = eng::SpriteFrame::create(texture, eng::Rect(0, 0, 16, 16), false, {}, eng::Size(16, 16));
  sheet.whiteDense = eng::SpriteFrame::create(texture, eng::Rect(0, 0, 16, 16), false, {}, eng::Size(16, 16), 2);
  sheet.split = eng::SpriteFrame::create(texture, eng::Rect(16, 0, 32, 16), false, {}, eng::Size(32, 16));
  sheet.splitRotated = eng::SpriteFrame::create(texture, eng::Rect(0, 16, 32, 16), true, {}, eng::Size(32, 16));
  return sheet;
}

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// The colour at a design point of a picture of the whole visible area (design height 1136).
inline Rgb pixelAt(SDL_Surface* picture, float designX, float designY) {
  const float scale = static_cast<float>(picture->h) / 1136.0f;
  const int x = static_cast<int>(designX * scale), y = static_cast<int>(picture->h - designY * scale);
  if (x < 0 || y < 0 || x >= picture->w || y >= picture->h) return {-1, -1, -1};
  const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
  Uint32 value = 0;
  SDL_memcpy(&value, row + x * 4, 4);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(value, picture->format, &r, &g, &b);
  return {r, g, b};
}

inline SDL_Surface* loadPicture(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded == nullptr) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

}  // namespace sdltest
