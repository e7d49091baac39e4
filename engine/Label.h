#pragma once
// Text labels: TrueType text (colour, outline, alignment, word wrap) and digit-atlas text.
// The content size comes from the installed TextMeasurer, so it is the same headless and on the desktop.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Types.h"

namespace eng {

class Texture;

class Label : public Node {
 public:
  // fontFile is looked up through the search paths; nullptr + log when it cannot be opened.
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float size);
  // image holds glyphs of glyphW x glyphH pixels in rows, starting with startChar; nullptr + log when missing.
  static Label* createWithCharMap(const std::string& text, const std::string& image, int glyphW, int glyphH,
                                  int startChar);
  ~Label() override;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setTextColor(Color4B color);
  Color4B getTextColor() const { return textColor_; }
  void enableOutline(Color4B color, int width);
  void disableOutline() { enableOutline(outlineColor_, 0); }
  int getOutlineWidth() const { return outlineWidth_; }
  void setAlignment(TextHAlignment alignment);
  TextHAlignment getAlignment() const { return alignment_; }
  // 0: no wrapping. Otherwise lines break between words (inside a word that is too long on its own).
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return maxLineWidth_; }
  // TTF labels only; false (and nothing changes) when the font cannot be opened at that size.
  bool setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  bool setFontFile(const std::string& fontFile);
  const std::string& getFontFile() const { return fontFile_; }
  bool isCharMap() const { return charMap_; }
  // The lines the text was broken into (after wrapping).
  size_t getLineCount() const { return lines_.size(); }
  const std::string& getLine(size_t i) const { return lines_.at(i).text; }

  void draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) override;

 protected:
  Label() = default;
  bool initWithTTF(const std::string& text, const std::string& fontFile, float size);
  bool initWithCharMap(const std::string& text, const std::string& image, int glyphW, int glyphH, int startChar);

 private:
  struct Line {
    std::string text;
    float width = 0;
  };
  void relayout();
  void wrapParagraph(const std::string& paragraph, std::vector<Line>& out) const;
  float measure(const std::string& text) const;
  void drawCharMap(Renderer& renderer, const Affine& world, Color4B modulate);

  std::string text_;
  bool charMap_ = false;
  // TrueType
  std::string fontFile_, fontPath_;
  float fontSize_ = 0;
  Color4B textColor_ = Color4B::WHITE;
  Color4B outlineColor_ = Color4B::BLACK;
  int outlineWidth_ = 0;
  TextHAlignment alignment_ = TextHAlignment::LEFT;
  float maxLineWidth_ = 0;
  std::vector<Line> lines_;
  TextRun run_;
  bool dirty_ = true;
  // digit atlas
  Texture* atlas_ = nullptr;
  int glyphW_ = 0, glyphH_ = 0, startChar_ = 0;
};

}  // namespace eng
