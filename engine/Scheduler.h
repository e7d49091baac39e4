#pragma once
// Timed callbacks (repeating or one-shot) keyed by (target, key), and a thread-safe queue of
// functions that run on the main thread at the next frame.
#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace eng {

class Scheduler {
 public:
  // repeat = number of calls after the first one; kRepeatForever never stops.
  static constexpr unsigned kRepeatForever = UINT_MAX;

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Calls cb(elapsed) every interval seconds (every frame when interval is 0), first after delay;
  // a callback with the same key and target is replaced.
  void schedule(std::function<void(float)> cb, void* target, float interval, unsigned repeat, float delay,
                const std::string& key);
  void schedule(std::function<void(float)> cb, void* target, float interval, const std::string& key);
  void unschedule(const std::string& key, void* target);
  void unscheduleAllForTarget(void* target);
  void unscheduleAll();
  bool isScheduled(const std::string& key, void* target) const;
  // A paused target's callbacks neither run nor count time.
  void pauseTarget(void* target);
  void resumeTarget(void* target);
  bool isTargetPaused(void* target) const;

  // Thread-safe; fn runs on the main thread at the start of the next frame.
  void performFunctionInMainThread(std::function<void()> fn);
  // Runs the queued functions, then the due callbacks.
  void update(float dt);

 private:
  struct Timer {
    void* target;
    std::string key;
    std::function<void(float)> cb;
    float interval;
    float delay;
    unsigned repeat;
    float elapsed = 0;
    unsigned calls = 0;
    bool inDelay;
    bool removed = false;
  };
  void runMainThreadFunctions();
  void fire(Timer& t, float dt);
  void sweep();

  std::vector<std::unique_ptr<Timer>> timers_;
  std::unordered_set<void*> paused_;
  bool updating_ = false;
  std::mutex queueMutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace eng
