#pragma once
// Text measuring with SDL_ttf: the engine's one TextMeasurer. SDL_ttf needs no video subsystem, so
// headless runs measure text exactly as the SDL2 backend draws it.
#include <map>
#include <string>
#include <utility>

#include "engine/TextMeasurer.h"

typedef struct _TTF_Font TTF_Font;

namespace eng::text {

class TtfTextMeasurer : public TextMeasurer {
 public:
  static TtfTextMeasurer& getInstance();
  ~TtfTextMeasurer() override;

  bool canUse(const std::string& fontPath, float size) override;
  float lineWidth(const std::string& fontPath, float size, const std::string& text) override;
  bool lineMetrics(const std::string& fontPath, float size, float& height, float& lineSkip) override;
  // Closes every font opened so far.
  void clear();

 private:
  TtfTextMeasurer();
  TtfTextMeasurer(const TtfTextMeasurer&) = delete;
  TtfTextMeasurer& operator=(const TtfTextMeasurer&) = delete;
  // Fonts are opened once per (file, size rounded to whole points); nullptr + log when unreadable.
  TTF_Font* font(const std::string& fullPath, float size);

  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  bool ready_ = false;
};

// Makes the SDL_ttf measurer the one labels use (what every backend calls when it starts).
void installTextMeasurer();

}  // namespace eng::text
