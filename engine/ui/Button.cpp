/*
 * Draws a button as one stretched frame, chosen from its enabled, bright and highlighted state,
 * with a centred title on top. Widget tracks the touch and keeps that state; draw reads it each
 * time, so a press needs no update here. Frames are swapped through replaceFrame, and the title
 * label is created only once there is text to show, taking the font, size and colour stored until
 * then.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/SpriteFrame.h"
#include "engine/ui/FrameLookup.h"
#include "engine/ui/FramePainter.h"

namespace eng::ui {

namespace {
constexpr uint8_t kDimmed = 140;  // how dark a dimmed button without a disabled frame gets
}

Button* Button::create(const std::string& normalFrame, const std::string& pressedFrame,
                       const std::string& disabledFrame) {
  auto* b = new Button();
  if (!b->initWithFrames(normalFrame, pressedFrame, disabledFrame)) {
    delete b;
    return nullptr;
  }
  b->autorelease();
  return b;
}

Button::~Button() {
  for (SpriteFrame* f : {normal_, pressed_, disabled_}) {
    if (f) f->release();
  }
  if (title_) title_->release();
}

bool Button::initWithFrames(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  loadTextureNormal(normal);
  loadTexturePressed(pressed);
  loadTextureDisabled(disabled);
  return true;
}

void Button::loadTextureNormal(const std::string& frame) {
  normal_ = replaceFrame(frame, normal_, "button");
  // Node's version is called directly, because the override here would mark the size as custom and
  // stop later normal frames from resizing the button.
  if (!customSize_) Node::setContentSize(normal_ ? normal_->getOriginalSize() : Size());
}

void Button::loadTexturePressed(const std::string& frame) { pressed_ = replaceFrame(frame, pressed_, "button"); }

void Button::loadTextureDisabled(const std::string& frame) { disabled_ = replaceFrame(frame, disabled_, "button"); }

void Button::setContentSize(Size size) {
  customSize_ = true;
  Node::setContentSize(size);
}

void Button::ensureTitle() {
  if (title_) return;
  title_ = Label::createWithTTF("", titleFont_, titleSize_);
  if (!title_) return;
  title_->retain();
  title_->setTextColor(Color4B(titleColor_, 255));
}

void Button::setTitleText(const std::string& text) {
  // Clearing a title that never existed creates no label; with a label, the empty string is stored
  // and draw skips it.
  if (!title_ && text.empty()) return;
  ensureTitle();
  if (title_) title_->setString(text);
}

std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

void Button::setTitleFontName(const std::string& fontFile) {
  titleFont_ = fontFile;
  if (title_) title_->setFontFile(fontFile);
}

void Button::setTitleFontSize(float size) {
  titleSize_ = size;
  if (title_) title_->setFontSize(size);
}

void Button::setTitleColor(Color3B color) {
  titleColor_ = color;
  if (title_) title_->setTextColor(Color4B(color, 255));
}

void Button::draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) {
  const Size box = getContentSize();
  SpriteFrame* frame = normal_;
  Affine at = world;
  const bool dim = !isEnabled() || !isBright();
  if (dim) {
    if (disabled_) {
      frame = disabled_;
    } else {
      // Integer scaling that rounds down: a channel of 200 becomes 200 * 140 / 255 = 109. The
      // title is drawn with this darkened tint too, but keeps the full tint when there is a
      // disabled frame.
      auto darken = [](uint8_t c) { return static_cast<uint8_t>(c * kDimmed / 255); };
      tint = Color3B(darken(tint.r), darken(tint.g), darken(tint.b));
    }
  } else if (isHighlighted()) {
    if (pressed_) {
      frame = pressed_;
    } else if (pressScale_ != 1) {
      // Grow about the centre; the touch area stays the button's box.
      const float cx = box.width / 2, cy = box.height / 2;
      // Maps x to cx + scale * (x - cx): with width 100 and scale 1.1, the edges 0 and 100 land on
      // -5 and 105. The title is placed through the same transform, so it grows along.
      at = translated(world, cx, cy)
               .multiply(Affine{pressScale_, 0, 0, pressScale_, -cx * pressScale_, -cy * pressScale_});
    }
  }
  drawFrame(renderer, frame, at, box, Color4B(tint, opacity));
  if (title_ && !title_->getString().empty()) {
    const Size t = title_->getContentSize();
    title_->draw(renderer, translated(at, (box.width - t.width) / 2, (box.height - t.height) / 2), opacity, tint);
  }
}

// The title is not a child, so a title wider than the box does not widen this area.
Rect Button::getTouchArea() const { return pressArea(this); }

}  // namespace eng::ui
