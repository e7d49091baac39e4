#pragma once
// A progress bar: its frame shown over `percent` of its width, from the left or from the right.
#include <string>

#include "engine/ui/Widget.h"

namespace eng {
class SpriteFrame;
}

namespace eng::ui {

class LoadingBar : public Widget {
 public:
  enum Direction { LEFT, RIGHT };  // LEFT: grows from the left edge
  // An unknown frame is logged and the bar draws nothing.
  static LoadingBar* create(const std::string& frame = "", float percent = 0);
  ~LoadingBar() override;
  void loadTexture(const std::string& frame);
  // Clamped to 0..100.
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setContentSize(Size size) override;
  void draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) override;

 protected:
  LoadingBar() = default;

 private:
  SpriteFrame* frame_ = nullptr;  // holds a reference
  float percent_ = 0;
  Direction direction_ = LEFT;
  bool customSize_ = false;
};

}  // namespace eng::ui
