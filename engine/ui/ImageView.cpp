/*
 * Stretches one sprite frame over the widget's box and owns a reference to that frame. Loading a
 * frame also sets the box's size, until the first call of setContentSize fixes it.
 */
#include "engine/ui/ImageView.h"

#include "engine/SpriteFrame.h"
#include "engine/ui/FrameLookup.h"
#include "engine/ui/FramePainter.h"

namespace eng::ui {

ImageView* ImageView::create(const std::string& frame) {
  auto* v = new ImageView();
  if (!v->Widget::init()) {
    delete v;
    return nullptr;
  }
  v->loadTexture(frame);
  v->autorelease();
  return v;
}

ImageView::~ImageView() {
  if (frame_) frame_->release();
}

void ImageView::loadTexture(const std::string& frame) {
  frame_ = replaceFrame(frame, frame_, "image");
  // Goes past the override below, which would set customSize_ and end the automatic sizing.
  if (!customSize_) Node::setContentSize(frame_ ? frame_->getOriginalSize() : Size());
}

void ImageView::setContentSize(Size size) {
  customSize_ = true;
  Node::setContentSize(size);
}

void ImageView::draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) {
  drawFrame(renderer, frame_, world, getContentSize(), Color4B(tint, opacity));
}

}  // namespace eng::ui
