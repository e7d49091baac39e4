/*
 * Implements the concrete actions, most of which turn a progress value t, from 0 to 1, into a
 * change on the target node. A create method fills in a new object and passes it through finish;
 * startWithTarget then records the node's current state, update(t) applies the progress, and stop
 * ends the run. Sequence, Spawn, RepeatForever and the easing classes drive inner actions through
 * these same calls, translating their own time into the inner action's progress. Since an inner
 * update can run a callback that stops the outer action, the containers check target_ after
 * finishing an inner action and before touching it again.
 */
#include "engine/Actions.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace eng {
namespace {

// Common ending of the create methods: a good action is autoreleased, so a caller that keeps it
// must retain it, while a failed one is deleted and the caller gets null.
template <class T>
T* finish(T* action, bool ok) {
  if (ok) {
    action->autorelease();
    return action;
  }
  delete action;
  return nullptr;
}

// Returns b itself at the end, since a + (b - a) * t can miss it by a rounding error.
float lerp(float a, float b, float t) { return t >= 1.0f ? b : a + (b - a) * t; }

// Works in float because b - a may be negative, and rounds to the nearest value: from 255 to 0 at
// t = 0.5 gives 127.5, stored as 128.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
  if (t >= 1.0f) return b;
  return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}

std::vector<FiniteTimeAction*> collect(FiniteTimeAction* first, va_list args) {
  std::vector<FiniteTimeAction*> list;
  // The first null ends the list, so a null among the arguments drops those after it, and a call
  // without a closing nullptr would read past its arguments.
  for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*)) list.push_back(a);
  return list;
}

}  // namespace

// ---- MoveTo / MoveBy ----

MoveTo* MoveTo::create(float duration, Vec2 position) {
  auto* a = new MoveTo();
  a->end_ = position;
  return finish(a, a->initWithDuration(duration));
}
MoveTo* MoveTo::clone() const { return create(duration_, end_); }
void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read at start rather than at creation, so the move begins wherever the node is by then, for
  // instance after earlier steps of a sequence.
  start_ = target->getPosition();
}
void MoveTo::update(float t) {
  if (target_) target_->setPosition(t >= 1.0f ? end_ : start_ + (end_ - start_) * t);
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
  auto* a = new MoveBy();
  a->delta_ = delta;
  return finish(a, a->initWithDuration(duration));
}
MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}
void MoveBy::update(float t) {
  // Computed from the start position rather than added step by step, so rounding does not build
  // up, but position changes made by others during the move are overwritten.
  if (target_) target_->setPosition(start_ + delta_ * std::min(t, 1.0f));
}

// ---- scale ----

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  auto* a = new ScaleTo();
  a->endX_ = scaleX;
  a->endY_ = scaleY;
  return finish(a, a->initWithDuration(duration));
}
ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }
void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
  if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

// ---- fades ----

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  auto* a = new FadeTo();
  a->end_ = opacity;
  return finish(a, a->initWithDuration(duration));
}
FadeTo* FadeTo::clone() const { return create(duration_, end_); }
void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}
void FadeTo::update(float t) {
  if (target_) target_->setOpacity(lerpByte(start_, end_, t));
}

FadeOut* FadeOut::create(float duration) {
  auto* a = new FadeOut();
  a->end_ = 0;
  return finish(a, a->initWithDuration(duration));
}
FadeOut* FadeOut::clone() const { return create(duration_); }

// Sets only the end value; the fade starts from the node's current opacity, so a node at 200 goes
// from 200 to 255 and one already at 255 shows no change.
FadeIn* FadeIn::create(float duration) {
  auto* a = new FadeIn();
  a->end_ = 255;
  return finish(a, a->initWithDuration(duration));
}
FadeIn* FadeIn::clone() const { return create(duration_); }

// ---- delay ----

DelayTime* DelayTime::create(float duration) {
  auto* a = new DelayTime();
  return finish(a, a->initWithDuration(duration));
}
DelayTime* DelayTime::clone() const { return create(duration_); }

// ---- instants ----

CallFunc* CallFunc::create(std::function<void()> fn) {
  auto* a = new CallFunc();
  a->fn_ = std::move(fn);
  return finish(a, true);
}
// The copy shares whatever the function refers to by pointer or reference, so that must outlive
// the clones too.
CallFunc* CallFunc::clone() const { return create(fn_); }
void CallFunc::update(float) {
  if (fn_ && target_) fn_();
}

Show* Show::create() { return finish(new Show(), true); }
Show* Show::clone() const { return create(); }
void Show::update(float) {
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return finish(new Hide(), true); }
Hide* Hide::clone() const { return create(); }
void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create() { return finish(new RemoveSelf(), true); }
RemoveSelf* RemoveSelf::clone() const { return create(); }
void RemoveSelf::update(float) {
  if (target_) target_->removeFromParentAndCleanup(true);
}

// ---- Sequence ----

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
  va_list args;
  va_start(args, first);
  std::vector<FiniteTimeAction*> list = collect(first, args);
  va_end(args);
  return create(list);
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* a = new Sequence();
  return finish(a, a->initWithActions(actions));
}

// Null entries are skipped in both lists, which keeps ends_[i] matched to actions_.at(i).
// Durations 1, 0 and 2 give the ends 1, 1 and 3 and a total of 3.
bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
  float total = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;
    actions_.pushBack(a);
    total += a->getDuration();
    ends_.push_back(total);
  }
  if (actions_.empty()) log("Sequence: created without actions");
  return initWithDuration(total);
}

Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
  return create(copies);
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  next_ = 0;
  nextStarted_ = false;
}

void Sequence::stop() {
  // Only the current action needs stopping: update has stopped the earlier ones, and the later
  // ones have not been started.
  if (next_ < actions_.size() && nextStarted_) actions_.at(next_)->stop();
  ActionInterval::stop();
}

// Finishes the actions whose end has passed, then gives the current one its share. With durations
// 1, 0 and 2, a first call at t = 0.5 means 1.5 elapsed: the first two are completed in this call
// and the third gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
  Node* target = target_;
  const float elapsed = t >= 1.0f ? duration_ : t * duration_;
  while (next_ < actions_.size()) {
    FiniteTimeAction* a = actions_.at(next_);
    const float end = ends_[next_];
    const float start = end - a->getDuration();
    // Started only when its turn comes, so that it records the state the previous action left on
    // the node.
    if (!nextStarted_) {
      a->startWithTarget(target);
      nextStarted_ = true;
    }
    // The tolerance makes up for rounding in t * duration_, which could otherwise leave an action
    // just short of its end for another frame.
    if (elapsed >= end - kTimeTolerance) {
      // Progress 1 is delivered even when a long frame skips the whole action, so its end state is
      // applied and instant actions run.
      a->update(1);
      // The callback may have stopped this sequence (or removed its node).
      if (!target_) return;
      a->stop();
      ++next_;
      nextStarted_ = false;
      continue;
    }
    a->update(a->getDuration() > 0 ? (elapsed - start) / a->getDuration() : 1.0f);
    return;
  }
}

// ---- Spawn ----

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
  va_list args;
  va_start(args, first);
  std::vector<FiniteTimeAction*> list = collect(first, args);
  va_end(args);
  return create(list);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* a = new Spawn();
  return finish(a, a->initWithActions(actions));
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
  float longest = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) continue;
    actions_.pushBack(a);
    longest = std::max(longest, a->getDuration());
  }
  if (actions_.empty()) log("Spawn: created without actions");
  return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
  return create(copies);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Cleared on each start so that the same Spawn can run again, as it does inside RepeatForever.
  finished_.assign(actions_.size(), false);
  for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i)
    if (!finished_[i]) actions_.at(i)->stop();
  ActionInterval::stop();
}

// Shorter actions finish early and are then left alone. With durations 1 and 4 at t = 0.5, 2 has
// elapsed: the first is completed and the second gets 2 / 4 = 0.5.
void Spawn::update(float t) {
  const float elapsed = t >= 1.0f ? duration_ : t * duration_;
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (finished_[i]) continue;
    FiniteTimeAction* a = actions_.at(i);
    const float d = a->getDuration();
    if (elapsed >= d - kTimeTolerance) {
      a->update(1);
      if (!target_) return;
      a->stop();
      finished_[i] = true;
    } else {
      // d is above zero here, because an action of zero length takes the branch above.
      a->update(elapsed / d);
      if (!target_) return;
    }
  }
}

// ---- RepeatForever ----

RepeatForever* RepeatForever::create(ActionInterval* action) {
  auto* a = new RepeatForever();
  if (!action) {
    log("RepeatForever: null action");
    return finish(a, false);
  }
  action->retain();
  a->inner_ = action;
  return finish(a, true);
}
RepeatForever::~RepeatForever() {
  // inner_ is null when create refused a null action and finish deletes the half-made object.
  if (inner_) inner_->release();
}
RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
  innerElapsed_ = 0;
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

// Replaces the progress-based stepping, as there is no total duration. With an inner length of 1,
// 0.9 elapsed and dt = 0.3, the loop completes one round, carries 0.2 over and restarts; a long
// frame may complete several rounds.
void RepeatForever::step(float dt) {
  Node* target = target_;
  const float d = inner_->getDuration();
  innerElapsed_ += dt;
  // A loop of zero length runs once per frame instead of forever.
  if (d <= 0) {
    inner_->update(1);
    if (!target_) return;
    inner_->startWithTarget(target);
    innerElapsed_ = 0;
    return;
  }
  while (innerElapsed_ >= d - kTimeTolerance) {
    inner_->update(1);
    if (!target_) return;
    inner_->stop();
    innerElapsed_ -= d;
    inner_->startWithTarget(target);
  }
  // Ending a round within the tolerance can leave innerElapsed_ slightly below zero, so the
  // progress is clamped.
  inner_->update(std::clamp(innerElapsed_ / d, 0.0f, 1.0f));
}

// ---- easing ----

bool EaseRate::initWithAction(const char* name, ActionInterval* action, float rate) {
  if (!action) {
    log("%s: null action", name);
    return false;
  }
  action->retain();
  inner_ = action;
  // A rate of zero or less becomes 1, which plays the action unchanged and keeps the division in
  // EaseOut::update valid.
  rate_ = rate > 0 ? rate : 1;
  return initWithDuration(action->getDuration());
}
EaseRate::~EaseRate() {
  if (inner_) inner_->release();
}
void EaseRate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}
void EaseRate::stop() {
  inner_->stop();
  ActionInterval::stop();
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
  auto* a = new EaseOut();
  return finish(a, a->initWithAction("EaseOut", action, rate));
}
EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }
// With rate 2, a quarter of the time gives pow(0.25, 0.5) = 0.5, half of the inner progress.
void EaseOut::update(float t) { inner_->update(t >= 1.0f ? 1.0f : std::pow(t, 1.0f / rate_)); }

// ---- Animate ----

Animate* Animate::create(Animation* animation) {
  auto* a = new Animate();
  // Refusing an empty animation here lets update divide by the number of frames.
  if (!animation || animation->getFrames().empty()) {
    log("Animate: no animation or an animation without frames");
    return finish(a, false);
  }
  animation->retain();
  a->animation_ = animation;
  return finish(a, a->initWithDuration(animation->getDuration()));
}
Animate::~Animate() {
  if (animation_) animation_->release();
  if (original_) original_->release();
}
Animate* Animate::clone() const { return create(animation_); }

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // No frame index is -1, so the first update of a run sets a frame even if the last run ended on
  // the same one.
  lastFrame_ = -1;
  if (original_) original_->release();
  original_ = nullptr;
  auto* sprite = dynamic_cast<Sprite*>(target);
  if (!sprite) {
    log("Animate: the target \"%s\" is not a sprite", target->getName().c_str());
    return;
  }
  original_ = sprite->getSpriteFrame();
  if (original_) original_->retain();
}

void Animate::stop() {
  // Must come before ActionInterval::stop, while target_ is still needed to reach the sprite. It
  // also applies when the action is stopped early.
  if (auto* sprite = dynamic_cast<Sprite*>(target_); sprite && original_ && animation_->getRestoreOriginalFrame())
    sprite->setSpriteFrame(original_);
  ActionInterval::stop();
}

// Maps progress to a frame counted over all loops. With 4 frames and 2 loops, t = 0.7 gives 5.6,
// so index 5, which is frame 1 of the second loop; t = 1 gives 8, clamped to 7, the last frame.
void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (!sprite) return;
  const auto& frames = animation_->getFrames();
  const long perLoop = static_cast<long>(frames.size());
  const long total = perLoop * static_cast<long>(animation_->getLoops());
  // The small addition keeps a t that rounding left just under a frame boundary from showing the
  // previous frame.
  long index = static_cast<long>(std::floor(t * static_cast<float>(total) + 1e-4f));
  index = std::clamp(index, 0L, total - 1);
  if (index == lastFrame_) return;
  lastFrame_ = static_cast<int>(index);
  sprite->setSpriteFrame(frames.at(static_cast<size_t>(index % perLoop)));
}

}  // namespace eng
