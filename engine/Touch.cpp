/*
 * Creates autoreleased touches whose three locations start equal, so the first delta is zero.
 */
#include "engine/Touch.h"

namespace eng {

Touch* Touch::create(int id, Vec2 location) {
  auto* t = new Touch();
  t->id_ = id;
  t->location_ = t->previous_ = t->start_ = location;
  t->autorelease();
  return t;
}

}  // namespace eng
