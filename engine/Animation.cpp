/*
 * Builds frame animations and maps names to them, each entry owning one reference. A new animation
 * is autoreleased, so it outlives the pool's drain only if something retains it, as the cache
 * does. Lookups lend the pointer without retaining it.
 */
#include "engine/Animation.h"

#include "engine/Log.h"

namespace eng {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
  auto* a = new Animation();
  for (SpriteFrame* f : frames)
    if (f) a->frames_.pushBack(f);
  if (a->frames_.empty()) log("Animation: created without frames");
  a->delay_ = delayPerUnit > 0 ? delayPerUnit : 0;
  // Zero loops count as one, so 4 frames of 0.1 s last 0.4 s.
  a->loops_ = loops > 0 ? loops : 1;
  a->autorelease();
  return a;
}

AnimationCache& AnimationCache::getInstance() {
  static AnimationCache* cache = new AnimationCache();
  return *cache;
}

AnimationCache::~AnimationCache() { clear(); }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
  if (!animation) return;
  // Retained before the old entry is released, so adding the same animation again under its name
  // cannot free it.
  animation->retain();
  auto it = animations_.find(name);
  if (it != animations_.end()) {
    it->second->release();
    it->second = animation;
  } else {
    animations_[name] = animation;
  }
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimation(const std::string& name) {
  auto it = animations_.find(name);
  if (it == animations_.end()) return;
  it->second->release();
  animations_.erase(it);
}

void AnimationCache::clear() {
  std::unordered_map<std::string, Animation*> old;
  // Emptied before the releases, so a destructor that reaches the cache meets no half-walked map.
  old.swap(animations_);
  for (auto& [name, a] : old) a->release();
}

}  // namespace eng
