#pragma once
// A rectangle of a texture shown as one picture. Its design size is the original (untrimmed)
// pixel size divided by the pixel density (pixels per design unit) of its sheet.
#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class Texture;

class SpriteFrame : public Ref {
 public:
  // offsetInPixels: the trimmed rectangle's centre relative to the original picture's centre, y up.
  static SpriteFrame* create(Texture* texture, Rect rectInPixels, bool rotated, Vec2 offsetInPixels,
                             Size originalSizeInPixels, float pixelDensity = 1);
  // The whole texture.
  static SpriteFrame* create(Texture* texture, float pixelDensity = 1);
  ~SpriteFrame() override;

  Texture* getTexture() const { return texture_; }
  Rect getRectInPixels() const { return rect_; }
  bool isRotated() const { return rotated_; }
  Vec2 getOffsetInPixels() const { return offset_; }
  Size getOriginalSizeInPixels() const { return originalSize_; }
  float getPixelDensity() const { return density_; }
  Size getOriginalSize() const { return {originalSize_.width / density_, originalSize_.height / density_}; }
  // Where the trimmed pixels lie within the original picture, in design units from its bottom-left.
  Rect getTrimmedRectInDesign() const;

 private:
  SpriteFrame() = default;
  Texture* texture_ = nullptr;  // holds a reference
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
  float density_ = 1;
};

}  // namespace eng
