// The win celebration's frame cost: a whole cascade of the 52 cards, frame by frame at 60 frames a second,
// with the real card pictures. Reports the mean and the worst frame (a frame over 16.7 ms would be dropped)
// and the most pictures on screen at once. Drawing is measured apart, on the software offscreen renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/sdl/SdlOffscreen.h"

#include <SDL.h>

#include "WinCascade.h"

namespace {

// The four foundations of a won game, each ace to king, and the cascade started over them.
class WonTable : public eng::Application {
 public:
  bool applicationDidFinishLaunching() override {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const char* root = std::getenv("SOLITAIRE_RESOURCE_ROOT");
    files->setResourceRoot(root != nullptr && *root != 0 ? std::string(root) : std::string(SOLITAIRE_BUILD_DIR));
    files->addSearchPath("res");
    for (const char* sheet : {"RES/000", "RES/001", "RES/002", "RES/003"}) {
      eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(std::string(sheet) + ".plist",
                                                                   std::string(sheet) + ".png");
    }
    scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    restart();
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}

  void restart() {
    if (cascade != nullptr && !done) cascade->finish();
    for (eng::Sprite* card : cards) card->removeFromParentAndCleanup(true);
    cards.clear();
    for (int pile = 0; pile < 4; ++pile) {
      for (int rank = 1; rank <= 13; ++rank) {
        const std::string frame = "0_" + std::to_string(rank) + "_" + std::to_string(pile + 1) + ".png";
        eng::Sprite* card = eng::Sprite::createWithSpriteFrameName(frame);
        if (card == nullptr) card = eng::Sprite::create();
        card->setPosition(153.0f + 91.0f * static_cast<float>(pile), 965.0f);
        scene->addChild(card, rank);
        cards.push_back(card);
      }
    }
    done = false;
    cascade = WinCascade::create(
        cards, [this] { done = true; }, 52);
    scene->addChild(cascade, 905);
  }

  eng::Scene* scene = nullptr;
  std::vector<eng::Sprite*> cards;
  WinCascade* cascade = nullptr;
  bool done = false;
};

void BM_WinCascadeFrames(benchmark::State& state) {
  eng::TestEnvironment env;
  WonTable app;
  eng::HeadlessApp headless(app);
  double worstUs = 0, totalUs = 0;
  long frames = 0;
  std::vector<double> times;
  int mostPictures = 0;
  for (auto _ : state) {
    app.restart();
    while (!app.done) {
      const int pictures = app.cascade->flyingCount() + app.cascade->trailCount();
      mostPictures = std::max(mostPictures, pictures);
      const auto t0 = std::chrono::steady_clock::now();
      headless.step();
      const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      worstUs = std::max(worstUs, us);
      times.push_back(us);
      totalUs += us;
      ++frames;
    }
  }
  state.counters["frames_per_cascade"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["mean_frame_us"] = totalUs / static_cast<double>(frames);
  state.counters["worst_frame_us"] = worstUs;
  std::sort(times.begin(), times.end());
  state.counters["p99_frame_us"] = times.empty() ? 0 : times[times.size() * 99 / 100];
  // Frames over a 60 Hz frame's 16.7 ms (the machine's other work included).
  state.counters["frames_over_16ms"] =
      static_cast<double>(std::count_if(times.begin(), times.end(), [](double t) { return t > 16667; }));
  state.counters["most_pictures"] = mostPictures;
}
BENCHMARK(BM_WinCascadeFrames)->Unit(benchmark::kMillisecond);

// One frame drawn in the middle of the cascade, trails and all, by the software offscreen renderer.
void BM_WinCascadeFrameDrawn(benchmark::State& state) {
  eng::TestEnvironment env;
  WonTable app;
  eng::HeadlessApp headless(app);
  headless.advance(1.5f);
  for (auto _ : state) {
    SDL_Surface* picture = eng::sdl::renderToSurface(eng::Director::getInstance()->getRunningScene(), 852, 1136);
    benchmark::DoNotOptimize(picture);
    SDL_FreeSurface(picture);
  }
  state.counters["most_pictures"] = app.cascade->flyingCount() + app.cascade->trailCount();
}
BENCHMARK(BM_WinCascadeFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
