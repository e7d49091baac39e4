#pragma once
// Actions change a node over time. Time advances in frame steps: an action with duration d that
// started in frame k finishes in the first later frame at which its elapsed time reaches d
// (within kTimeTolerance), and then its end state is exactly the target state.
#include "engine/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;
  // Absorbs the rounding of summed frame steps (60 steps of 1/60 s must make one second).
  static constexpr float kTimeTolerance = 1e-4f;

  virtual Action* clone() const = 0;
  virtual bool isDone() const = 0;
  // Called when the action starts running on target (by Node::runAction).
  virtual void startWithTarget(Node* target);
  // Called when the action ends or is stopped; afterwards getTarget() is null.
  virtual void stop();
  // One frame of dt seconds.
  virtual void step(float dt) = 0;
  // Progress t in [0, 1]; 1 means the end state.
  virtual void update(float t);

  Node* getTarget() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 protected:
  Action() = default;
  Node* target_ = nullptr;
  int tag_ = INVALID_TAG;
};

class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  FiniteTimeAction* clone() const override = 0;

 protected:
  float duration_ = 0;
};

// Happens all at once, in the frame in which it runs.
class ActionInstant : public FiniteTimeAction {
 public:
  ActionInstant* clone() const override = 0;
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;

 private:
  bool done_ = false;
};

// Lasts getDuration() seconds.
class ActionInterval : public FiniteTimeAction {
 public:
  ActionInterval* clone() const override = 0;
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  float getElapsed() const { return elapsed_; }

 protected:
  bool initWithDuration(float d);

 private:
  float elapsed_ = 0;
};

}  // namespace eng
