/*
 * Provides a node sized to the visible area and a variant that paints itself as a filled
 * rectangle. The factories allocate, run the init step, then return an autoreleased node, or
 * delete it and return nullptr when init fails. The colour and opacity setters write into one fill
 * value, which draw combines with the tint and opacity passed to it.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace eng {
namespace {
// Multiplies two channels as fractions of 255: 255 leaves the other one unchanged, and 128 with
// 128 gives (16384 + 127) / 255 = 64.
uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }
}  // namespace

Layer* Layer::create() {
  auto* l = new Layer();
  if (l->init()) {
    l->autorelease();
    return l;
  }
  delete l;
  return nullptr;
}

bool Layer::init() {
  setContentSize(Director::getInstance()->getVisibleSize());
  return true;
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
  auto* l = new LayerColor();
  if (l->initWithColor(color, width, height)) {
    l->autorelease();
    return l;
  }
  delete l;
  return nullptr;
}

LayerColor* LayerColor::create(Color4B color) {
  const Size visible = Director::getInstance()->getVisibleSize();
  return create(color, visible.width, visible.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
  fill_ = color;
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::setColor(Color3B color) {
  fill_.r = color.r;
  fill_.g = color.g;
  fill_.b = color.b;
}

Color3B LayerColor::getColor() const { return {fill_.r, fill_.g, fill_.b}; }
void LayerColor::setOpacity(uint8_t opacity) { fill_.a = opacity; }
uint8_t LayerColor::getOpacity() const { return fill_.a; }

void LayerColor::draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) {
  const Color4B c{mul(fill_.r, tint.r), mul(fill_.g, tint.g), mul(fill_.b, tint.b), mul(fill_.a, opacity)};
  if (c.a == 0) return;
  renderer.drawRect(world, getContentSize(), c, cornerRadius_);
}

}  // namespace eng
