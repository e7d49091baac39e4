#include "engine/LabelFontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace eng {

LabelFontCache& LabelFontCache::getInstance() {
  static LabelFontCache cache;
  return cache;
}

LabelFontCache::LabelFontCache() {
  // SDL_ttf needs no video subsystem, so headless runs measure text exactly as the desktop draws it.
  // TTF_Init counts its callers, so the renderer's own use of SDL_ttf is not disturbed by ours.
  ready_ = TTF_Init() == 0;
  if (!ready_) log("label fonts: TTF_Init failed: %s", TTF_GetError());
}

LabelFontCache::~LabelFontCache() {
  clear();
  if (ready_) TTF_Quit();
}

TTF_Font* LabelFontCache::font(const std::string& fullPath, float size, int outline) {
  if (!ready_ || fullPath.empty()) return nullptr;
  const int points = std::max(1, static_cast<int>(std::lround(size)));
  const Key key{fullPath, points, std::max(0, outline)};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fullPath.c_str(), points);
  if (!f) {
    log("label fonts: cannot open %s at %d: %s", fullPath.c_str(), points, TTF_GetError());
    return nullptr;  // not cached: a font file that appears later is still found
  }
  if (outline > 0) TTF_SetFontOutline(f, outline);
  fonts_.emplace(key, f);
  return f;
}

void LabelFontCache::clear() {
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
}

}  // namespace eng
