/*
 * Measures label text with SDL_ttf through one shared object that keeps each opened font, keyed by
 * path and whole point size. Every query goes through font(), which opens a font on first use.
 */
#include "engine/text/TtfTextMeasurer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace eng::text {

TtfTextMeasurer& TtfTextMeasurer::getInstance() {
  static TtfTextMeasurer measurer;
  return measurer;
}

TtfTextMeasurer::TtfTextMeasurer() {
  // TTF_Init counts its callers, so the renderer's own use of SDL_ttf is not disturbed by ours.
  ready_ = TTF_Init() == 0;
  if (!ready_) log("label fonts: TTF_Init failed: %s", TTF_GetError());
}

// Fonts must be closed before TTF_Quit, which may shut the library down under them.
TtfTextMeasurer::~TtfTextMeasurer() {
  clear();
  if (ready_) TTF_Quit();
}

TTF_Font* TtfTextMeasurer::font(const std::string& fullPath, float size) {
  if (!ready_ || fullPath.empty()) return nullptr;
  // Sizes are rounded to share fonts: 17.6 and 18.2 both use 18, and 0.3 is raised to 1.
  const int points = std::max(1, static_cast<int>(std::lround(size)));
  const std::pair<std::string, int> key{fullPath, points};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fullPath.c_str(), points);
  if (!f) {
    log("label fonts: cannot open %s at %d: %s", fullPath.c_str(), points, TTF_GetError());
    return nullptr;  // not cached: a font file that appears later is still found
  }
  fonts_.emplace(key, f);
  return f;
}

bool TtfTextMeasurer::canUse(const std::string& fontPath, float size) { return font(fontPath, size) != nullptr; }

float TtfTextMeasurer::lineWidth(const std::string& fontPath, float size, const std::string& text) {
  TTF_Font* f = font(fontPath, size);
  int w = 0, h = 0;
  // A missing font, empty text and a failed measurement all give a width of 0.
  if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

// On false, height and lineSkip are left as the caller set them.
bool TtfTextMeasurer::lineMetrics(const std::string& fontPath, float size, float& height, float& lineSkip) {
  TTF_Font* f = font(fontPath, size);
  if (!f) return false;
  height = static_cast<float>(TTF_FontHeight(f));
  lineSkip = static_cast<float>(TTF_FontLineSkip(f));
  return true;
}

// Font pointers handed out earlier are invalid after this; the next query opens its font again.
void TtfTextMeasurer::clear() {
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
}

void installTextMeasurer() { setTextMeasurer(&TtfTextMeasurer::getInstance()); }

}  // namespace eng::text
