#pragma once
// A frame animation (frames shown delayPerUnit seconds each, loops times) and the named cache of them.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/RefVector.h"
#include "engine/SpriteFrame.h"

namespace eng {

class Animation : public Ref {
 public:
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                           unsigned loops = 1);
  const RefVector<SpriteFrame>& getFrames() const { return frames_; }
  float getDelayPerUnit() const { return delay_; }
  unsigned getLoops() const { return loops_; }
  float getDuration() const { return delay_ * static_cast<float>(frames_.size()) * static_cast<float>(loops_); }
  // Whether the sprite shows its previous frame again when the animation ends.
  void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
  bool getRestoreOriginalFrame() const { return restore_; }

 private:
  Animation() = default;
  RefVector<SpriteFrame> frames_;
  float delay_ = 0;
  unsigned loops_ = 1;
  bool restore_ = false;
};

class AnimationCache {
 public:
  static AnimationCache& getInstance();
  void addAnimation(Animation* animation, const std::string& name);
  Animation* getAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name);
  void clear();

 private:
  AnimationCache() = default;
  ~AnimationCache();
  std::unordered_map<std::string, Animation*> animations_;  // each holds a reference
};

}  // namespace eng
