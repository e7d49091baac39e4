#pragma once
// A text widget: a label that can take touches. Its size is the measured text.
// A font that cannot be opened is logged and the text shows nothing, but keeps its string.
#include <string>

#include "engine/ui/Widget.h"

namespace eng {
class Label;
}

namespace eng::ui {

class Text : public Widget {
 public:
  static Text* create(const std::string& text, const std::string& fontFile, float size);
  // Digit-atlas text (see Label::createWithCharMap).
  static Text* createWithCharMap(const std::string& text, const std::string& image, int glyphW, int glyphH,
                                 int startChar);
  ~Text() override;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setTextColor(Color4B color);
  Color4B getTextColor() const { return color_; }
  void enableOutline(Color4B color, int width);
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  void setFontName(const std::string& fontFile);
  void setTextHorizontalAlignment(TextHAlignment alignment);
  void setMaxLineWidth(float width);
  Label* getLabel() const { return label_; }

  void draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) override;

 protected:
  Text() = default;

 private:
  void adopt(Label* label);
  void refreshSize();
  Label* label_ = nullptr;  // holds a reference; drawn by the text, not a child
  std::string text_;
  Color4B color_ = Color4B::WHITE;
  float fontSize_ = 0;
};

}  // namespace eng::ui
