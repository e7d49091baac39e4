#pragma once
// A full-screen node (content size = visible size), and a coloured rectangle layer.
#include "engine/Node.h"

namespace eng {

class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;

 protected:
  Layer() = default;
};

class LayerColor : public Layer {
 public:
  static LayerColor* create(Color4B color, float width, float height);
  // Covers the visible size.
  static LayerColor* create(Color4B color);
  bool initWithColor(Color4B color, float width, float height);
  // The fill's colour and alpha belong to the layer alone: a dimming layer does not dim its children.
  void setColor(Color3B color) override;
  Color3B getColor() const override;
  void setOpacity(uint8_t opacity) override;
  uint8_t getOpacity() const override;
  void setCornerRadius(float radius) { cornerRadius_ = radius; }
  float getCornerRadius() const { return cornerRadius_; }
  void draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) override;

 protected:
  LayerColor() = default;

 private:
  Color4B fill_;
  float cornerRadius_ = 0;
};

}  // namespace eng
