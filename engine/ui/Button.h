#pragma once
// A pressable picture with up to three frames (normal, pressed, disabled) and an optional title.
// While held it shows the pressed frame, or grows by the press scale; disabled or dimmed it shows the
// disabled frame, or the normal one darkened.
#include <string>

#include "engine/ui/Widget.h"

namespace eng {
class Label;
class SpriteFrame;
}  // namespace eng

namespace eng::ui {

class Button : public Widget {
 public:
  // Frames are sprite-frame names; an unknown one is logged and leaves that state without a picture.
  static Button* create(const std::string& normalFrame, const std::string& pressedFrame = "",
                        const std::string& disabledFrame = "");
  ~Button() override;

  void loadTextureNormal(const std::string& frame);
  void loadTexturePressed(const std::string& frame);
  void loadTextureDisabled(const std::string& frame);
  // A size set from outside stretches the frames; otherwise the button takes the normal frame's size.
  void setContentSize(Size size) override;
  // The whole picture a player sees: the button and what is drawn on it (a caption under an icon).
  Rect getTouchArea() const override;

  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleFontName(const std::string& fontFile);
  void setTitleFontSize(float size);
  float getTitleFontSize() const { return titleSize_; }
  void setTitleColor(Color3B color);
  Color3B getTitleColor() const { return titleColor_; }
  // The title's label (null until a title is set).
  Label* getTitleLabel() const { return title_; }
  // Scale of the picture while held when there is no pressed frame; 1 for none.
  void setPressScale(float scale) { pressScale_ = scale; }
  float getPressScale() const { return pressScale_; }

  void draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) override;

 protected:
  Button() = default;
  bool initWithFrames(const std::string& normal, const std::string& pressed, const std::string& disabled);

 private:
  void ensureTitle();
  SpriteFrame* normal_ = nullptr;  // each holds a reference
  SpriteFrame* pressed_ = nullptr;
  SpriteFrame* disabled_ = nullptr;
  bool customSize_ = false;
  Label* title_ = nullptr;  // holds a reference; drawn by the button, not a child
  std::string titleFont_ = "RES/text2.ttf";
  float titleSize_ = 28;
  Color3B titleColor_ = Color3B::WHITE;
  float pressScale_ = 1.1f;
};

}  // namespace eng::ui
