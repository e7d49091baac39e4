#pragma once
// A box that groups widgets: an optional background colour (with its own opacity and rounded corners)
// and an optional background frame stretched over the box, whole or in nine slices.
// Anchored at its bottom-left corner by default.
#include <string>

#include "engine/ui/FramePainter.h"
#include "engine/ui/Widget.h"

namespace eng {
class SpriteFrame;
}

namespace eng::ui {

class Panel : public Widget {
 public:
  static Panel* create();
  bool init() override;
  ~Panel() override;

  void setBackGroundColor(Color3B color);
  void setBackGroundColorOpacity(uint8_t opacity);
  void setBackGroundColor(Color4B color);
  Color4B getBackGroundColor() const { return background_; }
  bool hasBackGroundColor() const { return hasColor_; }
  void removeBackGroundColor() { hasColor_ = false; }
  void setCornerRadius(float radius) { radius_ = radius; }
  float getCornerRadius() const { return radius_; }
  // An unknown frame is logged and the panel keeps no picture.
  void setBackGroundImage(const std::string& frame);
  SpriteFrame* getBackGroundImage() const { return image_; }
  void setBackGroundImageSlices(SliceInsets insets) { slices_ = insets; }

  void draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) override;

 protected:
  Panel() = default;

 private:
  Color4B background_{0, 0, 0, 255};
  bool hasColor_ = false;
  float radius_ = 0;
  SpriteFrame* image_ = nullptr;  // holds a reference
  SliceInsets slices_;
};

}  // namespace eng::ui
