/*
 * Shows a share of a frame's width by cropping the stretched picture, so the visible part is not
 * squeezed as the percentage changes. The box follows the loaded frame until setContentSize is
 * called.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/SpriteFrame.h"
#include "engine/ui/FrameLookup.h"
#include "engine/ui/FramePainter.h"

namespace eng::ui {

LoadingBar* LoadingBar::create(const std::string& frame, float percent) {
  auto* bar = new LoadingBar();
  if (!bar->Widget::init()) {
    delete bar;
    return nullptr;
  }
  bar->loadTexture(frame);
  bar->setPercent(percent);
  bar->autorelease();
  return bar;
}

LoadingBar::~LoadingBar() {
  if (frame_) frame_->release();
}

void LoadingBar::loadTexture(const std::string& frame) {
  frame_ = replaceFrame(frame, frame_, "loading bar");
  if (!customSize_) Node::setContentSize(frame_ ? frame_->getOriginalSize() : Size());
}

void LoadingBar::setPercent(float percent) {
  // NaN is caught first because std::clamp would hand it back unchanged.
  percent_ = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::setContentSize(Size size) {
  customSize_ = true;
  Node::setContentSize(size);
}

void LoadingBar::draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) {
  const float share = percent_ / 100;
  if (share <= 0) return;
  // At 25 percent, LEFT shows shares 0 to 0.25 of the width and RIGHT shows 0.75 to 1.
  const float from = direction_ == LEFT ? 0 : 1 - share;
  drawFrameCropped(renderer, frame_, world, getContentSize(), from, from + share, Color4B(tint, opacity));
}

}  // namespace eng::ui
