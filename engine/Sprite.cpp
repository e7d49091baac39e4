/*
 * Draws one sprite frame inside a box of the frame's original size. The factories that take a
 * frame name or an image end in createWithSpriteFrame, and the pointer form of setSpriteFrame is
 * the one place where the held reference changes, together with the content size. At draw time the
 * trimmed pixels are placed in the box, the box is mirrored if asked, and a single quad goes to
 * the renderer.
 */
#include "engine/Sprite.h"

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

namespace eng {

Sprite* Sprite::create() {
  auto* s = new Sprite();
  s->init();
  s->autorelease();
  return s;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
  if (!frame) {
    log("Sprite: unknown sprite frame \"%s\"", frameName.c_str());
    return nullptr;
  }
  return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    log("Sprite: createWithSpriteFrame with a null frame");
    return nullptr;
  }
  auto* s = new Sprite();
  s->initWithSpriteFrame(frame);
  s->autorelease();
  return s;
}

Sprite* Sprite::create(const std::string& imageFile) {
  Texture* texture = TextureCache::getInstance().addImage(imageFile);
  if (!texture) {
    log("Sprite: image \"%s\" not available", imageFile.c_str());
    return nullptr;
  }
  // The new frame is autoreleased, so the sprite's own retain is what keeps it alive once the pool
  // drops its reference.
  return createWithSpriteFrame(SpriteFrame::create(texture));
}

Sprite::~Sprite() {
  if (frame_) frame_->release();
}

bool Sprite::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  init();
  setSpriteFrame(frame);
  return true;
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
  if (!frame) {
    log("Sprite: unknown sprite frame \"%s\"", frameName.c_str());
    return false;
  }
  setSpriteFrame(frame);
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  // Setting the same frame again changes nothing, not even a content size that was altered since.
  if (frame == frame_) return;
  if (frame) frame->retain();
  if (frame_) frame_->release();
  frame_ = frame;
  // A null frame leaves the content size as it was.
  if (frame_) setContentSize(frame_->getOriginalSize());
}

void Sprite::draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) {
  if (!frame_ || !frame_->getTexture() || opacity == 0) return;
  const Size box = getContentSize();
  // Flips mirror the whole content box; the trimmed picture sits inside it.
  Affine flip;
  if (flippedX_) {
    // Maps x to width - x: in a box 100 wide, a trimmed picture covering 10 to 40 ends up at 60 to
    // 90.
    flip.a = -1;
    flip.tx = box.width;
  }
  if (flippedY_) {
    flip.d = -1;
    flip.ty = box.height;
  }
  const Rect trimmed = frame_->getTrimmedRectInDesign();
  Affine place;
  place.tx = trimmed.origin.x;
  place.ty = trimmed.origin.y;
  const Affine quad = world.multiply(flip).multiply(place);
  Rect src = frame_->getRectInPixels();
  // The frame's rectangle keeps the upright size, so a rotated 40x20 picture is read from a 20x40
  // area of the texture, while the quad keeps its upright shape.
  if (frame_->isRotated()) src.size = Size(src.size.height, src.size.width);
  renderer.drawQuad(frame_->getTexture(), src, frame_->isRotated(), quad, trimmed.size,
                    Color4B(tint.r, tint.g, tint.b, opacity));
}

}  // namespace eng
