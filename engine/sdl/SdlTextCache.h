#pragma once
// Rasterises labels' text runs with SDL_ttf at the pixel size they are shown at, and keeps the
// textures while they are in use (a label drawn every frame is rasterised once).
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/Renderer.h"

namespace eng::sdl {

class SdlTextCache {
 public:
  struct Entry {
    SDL_Texture* fill = nullptr;     // white glyphs: tinted with the text colour when drawn
    SDL_Texture* outline = nullptr;  // white outline, or null: tinted with the outline colour
    int width = 0, height = 0;       // pixels of both textures
    float pixelsPerUnit = 1;         // how many texture pixels make one design unit
    float offsetX = 0;               // design units left of the label's box where the textures start
    unsigned lastUsed = 0;
  };

  explicit SdlTextCache(SDL_Renderer* renderer);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The textures of a run rasterised at pixelSize pixels per em; null when there is nothing to draw.
  const Entry* get(const TextRun& run, int pixelSize);
  // Frees what was not drawn for a while; call once a frame.
  void endFrame();
  size_t size() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::string, std::string, int, int, int>;  // text, font, size, outline, alignment
  TTF_Font* font(const std::string& file);
  bool rasterise(const TextRun& run, int pixelSize, Entry& entry);
  void destroy(Entry& entry);

  SDL_Renderer* renderer_;
  std::map<std::string, TTF_Font*> fonts_;  // one per file; its size is set before each use
  std::map<std::string, bool> badFonts_;
  std::map<Key, Entry> entries_;
  unsigned frame_ = 0;
};

}  // namespace eng::sdl
