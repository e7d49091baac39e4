/*
 * Turns a text run into white textures, one for the glyphs and an optional one for their outline,
 * and finds them again by a key of what was asked for. A lookup that misses opens the font once,
 * draws the lines onto surfaces and uploads them. Each successful lookup stamps its entry with the
 * current frame number, and the end-of-frame sweep compares those stamps to decide what to free.
 * Fonts are shared between runs, so their size and outline are set again before measuring and
 * rendering.
 */
#include "engine/sdl/SdlTextCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"

namespace eng::sdl {

namespace {

constexpr unsigned kKeepFrames = 120;  // a text not drawn for two seconds is let go
constexpr size_t kMaxEntries = 768;

// Empty lines are kept so that later lines hold their vertical place: "a\n\nb" gives "a", "" and
// "b", and empty text gives one empty line.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Copies src onto dst at (x, y) keeping the alpha of both (source-over).
void blitOver(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  SDL_Rect at{x, y, src->w, src->h};
  SDL_BlitSurface(src, nullptr, dst, &at);
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) log("SdlTextCache: SDL_ttf did not start: %s", TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
  for (auto& entry : entries_) destroy(entry.second);
  // Fonts are closed while SDL_ttf is still running; labels keep their own fonts.
  if (TTF_WasInit() != 0) {
    for (auto& f : fonts_) TTF_CloseFont(f.second);
  }
}

TTF_Font* SdlTextCache::font(const std::string& file) {
  auto found = fonts_.find(file);
  if (found != fonts_.end()) return found->second;
  // A font that failed to open is remembered, so the file is not tried and logged again on each
  // frame.
  if (badFonts_.count(file) != 0) return nullptr;
  TTF_Font* opened = TTF_OpenFont(file.c_str(), 24);
  if (opened == nullptr) {
    log("SdlTextCache: cannot open font \"%s\": %s", file.c_str(), TTF_GetError());
    badFonts_[file] = true;
    return nullptr;
  }
  fonts_[file] = opened;
  return opened;
}

// The pointer refers into the map: adding other entries leaves it valid, but a sweep in endFrame()
// may erase it. A failed rasterisation is not stored, so the next call tries again.
const SdlTextCache::Entry* SdlTextCache::get(const TextRun& run, int pixelSize) {
  if (run.text.empty() || run.box.width <= 0 || run.box.height <= 0 || run.fontSize <= 0) return nullptr;
  // Clamped before the key is built, so requests for 600 and 700 share the entry made at 512.
  pixelSize = std::clamp(pixelSize, 2, 512);
  const int outline = std::max(0, run.outlineWidth);
  Key key{run.text, run.fontFile, pixelSize, outline, static_cast<int>(run.alignment)};
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    Entry entry;
    if (!rasterise(run, pixelSize, entry)) return nullptr;
    found = entries_.emplace(std::move(key), entry).first;
  }
  found->second.lastUsed = frame_;
  return &found->second;
}

bool SdlTextCache::rasterise(const TextRun& run, int pixelSize, Entry& entry) {
  TTF_Font* f = font(run.fontFile);
  if (f == nullptr) return false;
  const float k = static_cast<float>(pixelSize) / run.fontSize;  // texture pixels per design unit
  const int outlinePx = run.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(run.outlineWidth * k))) : 0;
  // The outline setting stays on the shared font and would widen the measurements below.
  TTF_SetFontOutline(f, 0);
  if (TTF_SetFontSize(f, pixelSize) != 0) {
    log("SdlTextCache: cannot size font \"%s\" to %d: %s", run.fontFile.c_str(), pixelSize, TTF_GetError());
    return false;
  }
  const std::vector<std::string> lines = splitLines(run.text);
  const int skip = TTF_FontLineSkip(f);
  std::vector<int> widths;
  int widest = 0;
  for (const std::string& line : lines) {
    int w = 0, h = 0;
    if (!line.empty()) TTF_SizeUTF8(f, line.c_str(), &w, &h);
    widths.push_back(w);
    widest = std::max(widest, w);
  }
  // The box is what the label measured; glyphs may reach a pixel or two past it, so leave room.
  const int pad = outlinePx + 2;
  const int boxW = static_cast<int>(std::ceil(run.box.width * k));
  entry.width = std::max(boxW, widest) + 2 * pad;
  entry.height = std::max(static_cast<int>(std::ceil(run.box.height * k)), 1);
  entry.pixelsPerUnit = k;
  entry.offsetX = static_cast<float>(pad) / k;

  SDL_Surface* fill = SDL_CreateRGBSurfaceWithFormat(0, entry.width, entry.height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* ring = outlinePx > 0
                          ? SDL_CreateRGBSurfaceWithFormat(0, entry.width, entry.height, 32, SDL_PIXELFORMAT_ARGB8888)
                          : nullptr;
  if (fill == nullptr || (outlinePx > 0 && ring == nullptr)) {
    SDL_FreeSurface(fill);
    SDL_FreeSurface(ring);
    return false;
  }
  // Transparent white rather than transparent black, so half-covered glyph edges stay white and
  // don't darken when blended, filtered or tinted.
  SDL_FillRect(fill, nullptr, SDL_MapRGBA(fill->format, 255, 255, 255, 0));
  if (ring != nullptr) SDL_FillRect(ring, nullptr, SDL_MapRGBA(ring->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    int x = pad;
    // In a space 200 wide with a pad of 4, a line of 120 starts at 44 when centred and at 84 when
    // right-aligned.
    if (run.alignment == TextHAlignment::CENTER) x = pad + (std::max(boxW, widest) - widths[i]) / 2;
    if (run.alignment == TextHAlignment::RIGHT) x = pad + std::max(boxW, widest) - widths[i];
    const int y = outlinePx + static_cast<int>(i) * skip;
    TTF_SetFontOutline(f, 0);
    if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, lines[i].c_str(), white)) {
      blitOver(glyphs, fill, x, y);
      SDL_FreeSurface(glyphs);
    }
    if (ring != nullptr) {
      TTF_SetFontOutline(f, outlinePx);
      if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, lines[i].c_str(), white)) {
        // Outlined glyphs come out larger by the outline on each side, so shifting them back by
        // that much centres them on the fill.
        blitOver(glyphs, ring, x - outlinePx, y - outlinePx);
        SDL_FreeSurface(glyphs);
      }
      TTF_SetFontOutline(f, 0);
    }
  }
  entry.fill = SDL_CreateTextureFromSurface(renderer_, fill);
  if (ring != nullptr) entry.outline = SDL_CreateTextureFromSurface(renderer_, ring);
  SDL_FreeSurface(fill);
  SDL_FreeSurface(ring);
  for (SDL_Texture* t : {entry.fill, entry.outline}) {
    if (t == nullptr) continue;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  if (entry.fill == nullptr) {
    destroy(entry);
    return false;
  }
  return true;
}

// With fewer than 64 entries the sweep runs only on every 60th frame. A text stamped 100 is still
// kept at frame 220 and is too old from 221, so a small cache frees it at 240.
void SdlTextCache::endFrame() {
  ++frame_;
  if (entries_.size() < 64 && frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames || entries_.size() > kMaxEntries) {
      destroy(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlTextCache::destroy(Entry& entry) {
  if (entry.fill != nullptr) SDL_DestroyTexture(entry.fill);
  if (entry.outline != nullptr) SDL_DestroyTexture(entry.outline);
  entry.fill = entry.outline = nullptr;
}

}  // namespace eng::sdl
