/*
 * Hands out listeners already autoreleased: whoever keeps one must retain it.
 */
#include "engine/TouchListener.h"

namespace eng {

TouchListener* TouchListener::create() {
  auto* l = new TouchListener();
  l->autorelease();
  return l;
}

}  // namespace eng
