#pragma once
// The concrete actions: moves, scales, fades, rotation, delays, callbacks, visibility, removal,
// sequences, spawns, easing, repetition and frame animation.
#include <functional>
#include <vector>

#include "engine/Action.h"
#include "engine/RefVector.h"
#include "engine/Types.h"

namespace eng {

class Animation;
class SpriteFrame;

class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, Vec2 position);
  MoveTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 start_, end_;
};

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, Vec2 delta);
  MoveBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Vec2 start_, delta_;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  FadeTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  uint8_t start_ = 255, end_ = 255;
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
};

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
};

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override;
};

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> fn);
  CallFunc* clone() const override;
  void update(float t) override;

 private:
  std::function<void()> fn_;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  Show* clone() const override;
  void update(float t) override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  Hide* clone() const override;
  void update(float t) override;
};

// Removes the target from its parent with cleanup.
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create();
  RemoveSelf* clone() const override;
  void update(float t) override;
};

// Runs its actions one after another; an instant action runs in the frame the one before it ended.
class Sequence : public ActionInterval {
 public:
  // The list ends with nullptr.
  static Sequence* create(FiniteTimeAction* first, ...);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  Sequence* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
  RefVector<FiniteTimeAction> actions_;
  std::vector<float> ends_;  // end time of each action within the sequence
  size_t next_ = 0;          // first action not finished yet
  bool nextStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(FiniteTimeAction* first, ...);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  Spawn* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
  RefVector<FiniteTimeAction> actions_;
  std::vector<bool> finished_;
};

// Restarts the inner action each time it ends, carrying the surplus time over; never done.
class RepeatForever : public Action {
 public:
  static RepeatForever* create(ActionInterval* action);
  RepeatForever* clone() const override;
  ~RepeatForever() override;
  bool isDone() const override { return false; }
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;

 private:
  ActionInterval* inner_ = nullptr;
  float innerElapsed_ = 0;
};

// An action played along a curve of its progress; the curve's steepness is the rate.
class EaseRate : public ActionInterval {
 public:
  ~EaseRate() override;
  void startWithTarget(Node* target) override;
  void stop() override;

 protected:
  // Takes the inner action and its duration; false (with a log line naming the action) for a null one.
  bool initWithAction(const char* name, ActionInterval* action, float rate);
  ActionInterval* inner_ = nullptr;
  float rate_ = 2;
};

// Fast at first, slow at the end: progress t^(1/rate).
class EaseOut : public EaseRate {
 public:
  static EaseOut* create(ActionInterval* action, float rate);
  EaseOut* clone() const override;
  void update(float t) override;
};

// Shows the animation's frames on a Sprite target.
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  Animate* clone() const override;
  ~Animate() override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Animation* getAnimation() const { return animation_; }

 private:
  Animation* animation_ = nullptr;
  SpriteFrame* original_ = nullptr;  // the sprite's frame before the animation
  int lastFrame_ = -1;
};

}  // namespace eng
