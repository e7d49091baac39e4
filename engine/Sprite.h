#pragma once
// A picture: a sprite frame drawn at the frame's design size, anchored at its centre by default.
#include <string>

#include "engine/Node.h"

namespace eng {

class SpriteFrame;

class Sprite : public Node {
 public:
  // Empty: draws nothing until it gets a frame.
  static Sprite* create();
  // nullptr + log when the frame is unknown.
  static Sprite* createWithSpriteFrameName(const std::string& frameName);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // A whole image file found through the search paths; nullptr + log when absent.
  static Sprite* create(const std::string& imageFile);
  ~Sprite() override;

  bool init() override;
  bool initWithSpriteFrame(SpriteFrame* frame);
  // False + log (the frame is kept) when the name is unknown.
  bool setSpriteFrame(const std::string& frameName);
  // Also sets the content size to the frame's design size.
  void setSpriteFrame(SpriteFrame* frame);
  SpriteFrame* getSpriteFrame() const { return frame_; }
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) override;

 protected:
  Sprite() = default;

 private:
  SpriteFrame* frame_ = nullptr;  // holds a reference
  bool flippedX_ = false, flippedY_ = false;
};

}  // namespace eng
