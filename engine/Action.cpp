/*
 * Keeps the time of actions: an instant is done after its first step, while an interval sums the
 * frame times and hands update() its progress from 0 to 1.
 */
#include "engine/Action.h"

#include <algorithm>

namespace eng {

void Action::startWithTarget(Node* target) { target_ = target; }
void Action::stop() { target_ = nullptr; }
void Action::update(float) {}

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  done_ = true;
  update(1);
}

bool ActionInterval::initWithDuration(float d) {
  duration_ = std::max(0.0f, d);
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_ - kTimeTolerance; }

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  // A zero duration counts as done at once, so the division is not reached.
  update(isDone() ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f));
}

}  // namespace eng
