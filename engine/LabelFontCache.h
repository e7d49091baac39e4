#pragma once
// The TrueType fonts that labels use, opened once per (file, size, outline) with SDL_ttf.
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class LabelFontCache {
 public:
  static LabelFontCache& getInstance();
  // fullPath is a file on disk; size in design units (pixels at one pixel per unit), rounded to whole points.
  // outline > 0 gives a font that renders the glyphs' outline of that width. nullptr + log when unreadable.
  TTF_Font* font(const std::string& fullPath, float size, int outline = 0);
  void clear();
  ~LabelFontCache();

 private:
  LabelFontCache();
  LabelFontCache(const LabelFontCache&) = delete;
  LabelFontCache& operator=(const LabelFontCache&) = delete;
  using Key = std::tuple<std::string, int, int>;
  std::map<Key, TTF_Font*> fonts_;
  bool ready_ = false;
};

}  // namespace eng
