// Per-node schedules follow game time and the node's life; the main-thread queue takes work from any thread.
#include <atomic>
#include <thread>
#include <vector>

#include "CoreFixture.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

using namespace eng;

namespace {
class CoreScheduler : public CoreTest {
 protected:
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      headless->step();
    }
  }
  int frame = 0;
};
}  // namespace

TEST_F(CoreScheduler, RepeatingAndOneShotCallbacksFireOnTime) {
  Node* n = Node::create();
  scene()->addChild(n);
  std::vector<int> ticks, once, limited;
  n->schedule([&](float) { ticks.push_back(frame); }, 1.0f, "tick");
  n->scheduleOnce([&](float) { once.push_back(frame); }, 0.3f, "once");
  n->schedule([&](float) { limited.push_back(frame); }, 0.5f, 2, 0.25f, "limited");
  run(200);
  EXPECT_EQ(ticks, (std::vector<int>{60, 120, 180}));
  EXPECT_EQ(once, (std::vector<int>{18}));
  // First after the delay, then every interval, three calls in all.
  EXPECT_EQ(limited, (std::vector<int>{15, 45, 75}));
  EXPECT_TRUE(n->isScheduled("tick"));
  EXPECT_FALSE(n->isScheduled("once"));
}

TEST_F(CoreScheduler, CallbacksMayUnscheduleOrReplaceThemselvesAndRemoveTheirNode) {
  Node* n = Node::create();
  scene()->addChild(n);
  int a = 0, b = 0, c = 0;
  n->schedule(
      [&](float) {
        ++a;
        n->unschedule("a");
      },
      0, "a");
  n->schedule(
      [&](float) {
        ++b;
        n->schedule([&](float) { ++c; }, 0, "b");  // same key: replaces this very callback
      },
      0, "b");
  run(3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 2);
  Node* gone = Node::create();
  scene()->addChild(gone);
  int after = 0;
  gone->schedule(
      [&, gone](float) {
        gone->removeFromParent();
        ++after;
      },
      0, "self");
  run(3);
  EXPECT_EQ(after, 1);
}

TEST_F(CoreScheduler, SchedulesPauseWhileTheNodeIsOffTheSceneAndUpdateRunsEveryFrame) {
  struct Counter : Node {
    void update(float dt) override {
      ++updates;
      total += dt;
    }
    int updates = 0;
    float total = 0;
  };
  auto* n = new Counter();  // our reference keeps it while it is off the scene
  n->scheduleUpdate();
  int ticks = 0;
  n->schedule([&](float) { ++ticks; }, 0.5f, "tick");
  run(60);  // not in the scene yet: nothing runs, no time counts
  EXPECT_EQ(n->updates, 0);
  scene()->addChild(n);
  n->release();
  run(30);
  EXPECT_EQ(n->updates, 30);
  EXPECT_NEAR(n->total, 0.5f, 1e-4);
  EXPECT_EQ(ticks, 1);
  n->retain();
  n->removeFromParentAndCleanup(false);
  run(60);
  EXPECT_EQ(ticks, 1);
  scene()->addChild(n);
  n->release();
  run(30);
  EXPECT_EQ(ticks, 2);
  n->removeFromParent();  // with cleanup: the schedules are gone
  EXPECT_FALSE(n->isScheduled("tick"));
}

TEST_F(CoreScheduler, MainThreadQueueRunsWorkFromOtherThreadsAtTheNextFrame) {
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  const std::thread::id mainThread = std::this_thread::get_id();
  std::atomic<int> wrongThread{0};
  int ran = 0;  // touched on the main thread only
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([&] {
      for (int i = 0; i < 250; ++i)
        scheduler->performFunctionInMainThread([&] {
          if (std::this_thread::get_id() != mainThread) ++wrongThread;
          ++ran;
        });
    });
  for (auto& t : workers) t.join();
  EXPECT_EQ(ran, 0);
  // Work queued by queued work waits one more frame.
  scheduler->performFunctionInMainThread([&] { scheduler->performFunctionInMainThread([&] { ran += 1000; }); });
  headless->step();
  EXPECT_EQ(ran, 1000);
  EXPECT_EQ(wrongThread.load(), 0);
  headless->step();
  EXPECT_EQ(ran, 2000);
}

TEST_F(CoreScheduler, StoppedAnimationRunsNothingUntilStarted) {
  Node* n = Node::create();
  scene()->addChild(n);
  int ticks = 0;
  n->schedule([&](float) { ++ticks; }, 0, "t");
  headless->enterBackground();
  run(10);
  EXPECT_EQ(ticks, 0);
  headless->enterForeground();
  run(10);
  EXPECT_EQ(ticks, 10);
}
