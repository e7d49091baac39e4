// One frame of a scene of 500 nodes, each running a move sequence (the cost of the frame loop itself).
#include <benchmark/benchmark.h>

#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/headless/HeadlessApp.h"

namespace {

// Fills a scene with count sprites that each loop a 0.7 second action sequence, all created at
// launch, so that the timed loop holds nothing but frame steps. The two moves of a sequence cancel
// out, which keeps the nodes from drifting however many frames run.
class BusyScene : public eng::Application {
 public:
  explicit BusyScene(int n) : count(n) {}
  bool applicationDidFinishLaunching() override {
    eng::Scene* scene = eng::Scene::create();
    for (int i = 0; i < count; ++i) {
      eng::Sprite* s = eng::Sprite::create();
      s->setContentSize(eng::Size(60, 80));
      // Lays the nodes out 25 to a row: node 499 gets column 24 and row 19, at (720, 950).
      s->setPosition(static_cast<float>(i % 25) * 30, static_cast<float>(i / 25) * 50);
      scene->addChild(s, i % 7);
      // Card-like traffic: a flight out and back, a pause, a callback, forever.
      s->runAction(eng::RepeatForever::create(
          eng::Sequence::create(eng::EaseOut::create(eng::MoveBy::create(0.3f, eng::Vec2(120, 40)), 2.0f),
                                eng::MoveBy::create(0.3f, eng::Vec2(-120, -40)), eng::DelayTime::create(0.1f),
                                eng::CallFunc::create([this] { ++callbacks; }), nullptr)));
    }
    eng::Director::getInstance()->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
  int count;
  long callbacks = 0;
};

void BM_FrameOf500MovingNodes(benchmark::State& state) {
  eng::TestEnvironment env;
  // Declared before headless so that it is destroyed after it: the running callbacks reach the
  // counter through a captured pointer to this object.
  BusyScene app(static_cast<int>(state.range(0)));
  eng::HeadlessApp headless(app);
  for (auto _ : state) headless.step();
  // Counts node updates, not frames: 10 iterations over 500 nodes make 5000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  benchmark::DoNotOptimize(app.callbacks);
}
BENCHMARK(BM_FrameOf500MovingNodes)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
