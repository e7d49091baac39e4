/*
 * Runs the queued functions, then walks the timers by index and fires those that are due. During
 * that walk, unscheduling just marks a timer as removed and leaves it in place, so callbacks can
 * schedule and unschedule without upsetting the indexes; sweep erases the marked ones at the end.
 * Outside the walk the sweep follows at once. The mutex guards the function queue alone, so timers
 * and paused targets must stay on one thread.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Action.h"

namespace eng {

void Scheduler::schedule(std::function<void(float)> cb, void* target, float interval, unsigned repeat, float delay,
                         const std::string& key) {
  // Replaced by a new timer rather than changed in place: the old callback may be running right now.
  unschedule(key, target);
  auto t = std::make_unique<Timer>();
  t->target = target;
  t->key = key;
  t->cb = std::move(cb);
  t->interval = std::max(0.0f, interval);
  t->delay = std::max(0.0f, delay);
  t->repeat = repeat;
  t->inDelay = delay > 0;
  timers_.push_back(std::move(t));
}

void Scheduler::schedule(std::function<void(float)> cb, void* target, float interval, const std::string& key) {
  schedule(std::move(cb), target, interval, kRepeatForever, 0, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
  for (auto& t : timers_)
    if (!t->removed && t->target == target && t->key == key) t->removed = true;
  if (!updating_) sweep();
}

void Scheduler::unscheduleAllForTarget(void* target) {
  bool any = false;
  for (auto& t : timers_)
    if (!t->removed && t->target == target) any = t->removed = true;
  // The pause goes too, so a later object at the same address doesn't start out paused.
  paused_.erase(target);
  if (any && !updating_) sweep();
}

void Scheduler::unscheduleAll() {
  for (auto& t : timers_) t->removed = true;
  paused_.clear();
  if (!updating_) sweep();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const auto& t) { return !t->removed && t->target == target && t->key == key; });
}

void Scheduler::pauseTarget(void* target) { paused_.insert(target); }
void Scheduler::resumeTarget(void* target) { paused_.erase(target); }
bool Scheduler::isTargetPaused(void* target) const { return paused_.count(target) > 0; }

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  queue_.push_back(std::move(fn));
}

void Scheduler::runMainThreadFunctions() {
  std::vector<std::function<void()>> batch;
  {
    // The lock covers just the swap: a function that queues another one while it runs would
    // otherwise block on this mutex.
    std::lock_guard<std::mutex> lock(queueMutex_);
    batch.swap(queue_);
  }
  // Functions queued while these run wait for the next frame.
  for (auto& fn : batch)
    if (fn) fn();
}

void Scheduler::fire(Timer& t, float dt) {
  ++t.calls;
  // Marked before the call, so isScheduled is already false inside the last callback. With repeat
  // 2, the third call makes calls 3 and is the last.
  if (t.repeat != kRepeatForever && t.calls > t.repeat) t.removed = true;
  t.cb(dt);
}

void Scheduler::update(float dt) {
  runMainThreadFunctions();
  updating_ = true;
  // Timers added during this update start counting from the next frame.
  const size_t count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    // The timer has its own heap block, so this reference stays valid when a callback's schedule
    // makes timers_ grow.
    Timer& t = *timers_[i];
    if (t.removed || (!paused_.empty() && paused_.count(t.target))) continue;
    t.elapsed += dt;
    if (t.inDelay) {
      if (t.elapsed < t.delay - Action::kTimeTolerance) continue;
      // With a delay of 0.5 and frames of 0.2, the third frame passes 0.6 to the callback and
      // leaves 0.1 counting towards the interval.
      const float waited = t.elapsed;
      t.elapsed -= t.delay;
      t.inDelay = false;
      fire(t, waited);
      continue;
    }
    // A zero interval must not reach the loop below, where subtracting it would make no progress.
    if (t.interval <= 0) {
      t.elapsed = 0;
      fire(t, dt);
      continue;
    }
    // A long frame (coming back from the background) may owe several calls.
    while (!t.removed && t.elapsed >= t.interval - Action::kTimeTolerance) {
      // An interval of 0.5 with 1.2 elapsed gives two calls of 0.5 and carries 0.2 over.
      t.elapsed -= t.interval;
      fire(t, t.interval);
      // The callback may have paused its own target; the time still owed stays in elapsed until it
      // resumes.
      if (!paused_.empty() && paused_.count(t.target)) break;
    }
  }
  updating_ = false;
  sweep();
}

void Scheduler::sweep() {
  std::vector<std::unique_ptr<Timer>> dropped;
  auto keep = std::stable_partition(timers_.begin(), timers_.end(), [](const auto& t) { return !t->removed; });
  std::move(keep, timers_.end(), std::back_inserter(dropped));
  timers_.erase(keep, timers_.end());
  // Destroyed after the list is consistent: a callback's captures may release nodes.
  dropped.clear();
}

}  // namespace eng
