/*
 * Shows a string by owning one Label, which the widget draws itself and whose measured size it
 * copies to its own content size, the box that touches are tested against. Both factories and a
 * late setFontName bring the label in through adopt; setters that can change the measurement end
 * in refreshSize. String, colour and font size are also kept here, so they survive while there is
 * no label.
 */
#include "engine/ui/Text.h"

#include "engine/Label.h"
#include "engine/Log.h"

namespace eng::ui {

Text* Text::create(const std::string& text, const std::string& fontFile, float size) {
  auto* t = new Text();
  if (!t->Widget::init()) {
    delete t;
    return nullptr;
  }
  t->text_ = text;
  t->fontSize_ = size;
  t->adopt(Label::createWithTTF(text, fontFile, size));
  t->autorelease();
  return t;
}

Text* Text::createWithCharMap(const std::string& text, const std::string& image, int glyphW, int glyphH,
                              int startChar) {
  auto* t = new Text();
  if (!t->Widget::init()) {
    delete t;
    return nullptr;
  }
  t->text_ = text;
  t->adopt(Label::createWithCharMap(text, image, glyphW, glyphH, startChar));
  t->autorelease();
  return t;
}

Text::~Text() {
  if (label_) label_->release();
}

void Text::adopt(Label* label) {
  // The new label is retained before the old one is released, so adopting the label already held
  // cannot destroy it midway.
  if (label) label->retain();
  if (label_) label_->release();
  label_ = label;
  if (label_) label_->setTextColor(color_);
  refreshSize();
}

void Text::refreshSize() { Node::setContentSize(label_ ? label_->getContentSize() : Size()); }

void Text::setString(const std::string& text) {
  text_ = text;
  if (label_) label_->setString(text);
  refreshSize();
}

void Text::setTextColor(Color4B color) {
  color_ = color;
  if (label_) label_->setTextColor(color);
}

void Text::enableOutline(Color4B color, int width) {
  if (label_ && !label_->isCharMap()) label_->enableOutline(color, width);
  refreshSize();
}

void Text::setFontSize(float size) {
  fontSize_ = size;
  if (label_) label_->setFontSize(size);
  refreshSize();
}

void Text::setFontName(const std::string& fontFile) {
  if (label_ && !label_->isCharMap()) {
    label_->setFontFile(fontFile);
  } else if (!label_) {
    // Without a label, the kept string and size build one and adopt applies the kept colour. A
    // char-map label takes neither branch.
    adopt(Label::createWithTTF(text_, fontFile, fontSize_));
  }
  refreshSize();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
  if (label_) label_->setAlignment(alignment);
}

void Text::setMaxLineWidth(float width) {
  if (label_) label_->setMaxLineWidth(width);
  refreshSize();
}

void Text::draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint) {
  if (label_) label_->draw(renderer, world, opacity, tint);
}

}  // namespace eng::ui
