/*
 * Describes a picture by its pixels in a texture, which it keeps alive with a reference, and
 * converts to design units by dividing by the density. The whole-texture create is the untrimmed,
 * unrotated case of the full one.
 */
#include "engine/SpriteFrame.h"

#include "engine/Texture.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rectInPixels, bool rotated, Vec2 offsetInPixels,
                                 Size originalSizeInPixels, float pixelDensity) {
  auto* f = new SpriteFrame();
  f->texture_ = texture;
  if (texture) texture->retain();
  f->rect_ = rectInPixels;
  f->rotated_ = rotated;
  f->offset_ = offsetInPixels;
  f->originalSize_ = originalSizeInPixels;
  // The size getters divide by this, so zero and negative values become 1.
  f->density_ = pixelDensity > 0 ? pixelDensity : 1;
  f->autorelease();
  return f;
}

SpriteFrame* SpriteFrame::create(Texture* texture, float pixelDensity) {
  const float w = texture ? static_cast<float>(texture->pixelWidth()) : 0;
  const float h = texture ? static_cast<float>(texture->pixelHeight()) : 0;
  return create(texture, Rect(0, 0, w, h), false, Vec2(), Size(w, h), pixelDensity);
}

SpriteFrame::~SpriteFrame() {
  if (texture_) texture_->release();
}

Rect SpriteFrame::getTrimmedRectInDesign() const {
  // Goes from centre to corner: original width 100, offset 10, trimmed width 60 and density 2 give
  // (50 + 10 - 30) / 2 = 15.
  const float x = (originalSize_.width * 0.5f + offset_.x - rect_.size.width * 0.5f) / density_;
  const float y = (originalSize_.height * 0.5f + offset_.y - rect_.size.height * 0.5f) / density_;
  return Rect(x, y, rect_.size.width / density_, rect_.size.height / density_);
}

}  // namespace eng
