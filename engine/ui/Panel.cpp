/*
 * Paints a panel's background: the colour fill with its corner radius first, then the frame over
 * it in slices. The colour setters only store what draw reads, and the fill shows once a colour
 * has been set and its opacity is above zero.
 */
#include "engine/ui/Panel.h"

#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/ui/FrameLookup.h"

namespace eng::ui {

Panel* Panel::create() {
  auto* p = new Panel();
  if (!p->init()) {
    delete p;
    return nullptr;
  }
  p->autorelease();
  return p;
}

bool Panel::init() {
  if (!Widget::init()) return false;
  // Must follow Widget::init, which puts the anchor at the centre.
  setAnchorPoint(Vec2(0, 0));
  return true;
}

Panel::~Panel() {
  if (image_) image_->release();
}

void Panel::setBackGroundColor(Color3B color) {
  // Keeps the opacity set earlier, unlike the Color4B overload.
  background_ = Color4B(color, background_.a);
  hasColor_ = true;
}

void Panel::setBackGroundColorOpacity(uint8_t opacity) { background_.a = opacity; }

void Panel::setBackGroundColor(Color4B color) {
  background_ = color;
  hasColor_ = true;
}

void Panel::setBackGroundImage(const std::string& frame) { image_ = replaceFrame(frame, image_, "panel"); }

void Panel::draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) {
  const Size box = getContentSize();
  if (hasColor_ && background_.a > 0 && box.width > 0 && box.height > 0) {
    // Adding 127 rounds to the nearest value: 150 * 200 / 255 is 117.6 and gives 118, where plain
    // division would give 117.
    auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    renderer.drawRect(world, box,
                      Color4B(mul(background_.r, tint.r), mul(background_.g, tint.g), mul(background_.b, tint.b),
                              mul(background_.a, opacity)),
                      radius_);
  }
  if (image_) drawFrameSliced(renderer, image_, world, box, slices_, Color4B(tint, opacity));
}

}  // namespace eng::ui
