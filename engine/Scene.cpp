/*
 * Creates autoreleased scenes, sized once in init from the Director's visible size at that moment.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace eng {

Scene* Scene::create() {
  auto* s = new Scene();
  if (s->init()) {
    s->autorelease();
    return s;
  }
  delete s;
  return nullptr;
}

bool Scene::init() {
  setContentSize(Director::getInstance()->getVisibleSize());
  return true;
}

}  // namespace eng
