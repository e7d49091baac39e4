#pragma once
// A picture widget: a sprite frame stretched over its box (the frame's size unless set otherwise).
#include <string>

#include "engine/ui/Widget.h"

namespace eng {
class SpriteFrame;
}

namespace eng::ui {

class ImageView : public Widget {
 public:
  // An unknown frame is logged and the image stays empty.
  static ImageView* create(const std::string& frame = "");
  ~ImageView() override;
  void loadTexture(const std::string& frame);
  SpriteFrame* getSpriteFrame() const { return frame_; }
  void setContentSize(Size size) override;
  void draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) override;

 protected:
  ImageView() = default;

 private:
  SpriteFrame* frame_ = nullptr;  // holds a reference
  bool customSize_ = false;
};

}  // namespace eng::ui
