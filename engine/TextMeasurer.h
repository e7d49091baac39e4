#pragma once
// How labels measure their text. The engine's core links no font library, so measuring sits behind
// this interface; engine/text/ holds its one implementation, which every backend installs, so a label
// has the same size headless as on screen.
#include <string>

namespace eng {

class TextMeasurer {
 public:
  virtual ~TextMeasurer();
  // fontPath is a file on disk; size in design units. False (with a log line) when it cannot be used.
  virtual bool canUse(const std::string& fontPath, float size) = 0;
  // The width of one line of UTF-8 text; 0 for empty text or a font that cannot be used.
  virtual float lineWidth(const std::string& fontPath, float size, const std::string& text) = 0;
  // The height of one line and the distance between the tops of two lines; false when unusable.
  virtual bool lineMetrics(const std::string& fontPath, float size, float& height, float& lineSkip) = 0;
};

// The measurer labels use; null until a backend installs one (labels then refuse TrueType fonts).
void setTextMeasurer(TextMeasurer* measurer);
TextMeasurer* getTextMeasurer();

}  // namespace eng
