/*
 * Builds autoreleased views, which a caller must retain to keep, and passes a new frame size on to
 * the director.
 */
#include "engine/View.h"

#include "engine/Director.h"

namespace eng {

View* View::create(const std::string& title, Size frameSize) {
  auto* v = new View();
  v->title_ = title;
  v->frameSize_ = frameSize;
  v->autorelease();
  return v;
}

void View::setFrameSize(float width, float height) {
  frameSize_ = Size(width, height);
  Director* director = Director::getInstance();
  // A view not attached to the director only records its size.
  if (director->getView() == this) director->setFrameSize(width, height);
}

}  // namespace eng
