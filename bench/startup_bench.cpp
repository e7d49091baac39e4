// Start-up and the table's frame: a cold start of the whole game up to the first drawn frame of the
// home screen, the parts of that start, and one frame of the table scene while the deal flies (the
// frame's update and its offscreen drawing measured apart).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/sdl/SdlOffscreen.h"
#include "platform/bridges/AnalyticsRecorder.h"
#include "platform/bridges/MobClickCpp.h"

#include "AppDelegate.h"
#include "AudioEngine.h"
#include "Command.h"
#include "GameScene.h"
#include "InfoHelper.h"
#include "Solitaire.h"
#include "Start.h"
#include "Table.h"
#include "Waste.h"
#include "numManager.h"

namespace {

constexpr int kFrameW = 852, kFrameH = 1136;

void pointAtResources(eng::TestEnvironment& env) {
  eng::FileUtils* files = eng::FileUtils::getInstance();
  const char* root = std::getenv("SOLITAIRE_RESOURCE_ROOT");
  files->setResourceRoot(root != nullptr && *root != 0 ? std::string(root) : std::string(SOLITAIRE_BUILD_DIR));
  files->setWritablePath(env.writableDir);
  files->clearSearchPaths();
}

// What a new process has not got yet: decoded pictures, frame lists, the game's singletons.
void forgetEverything() {
  eng::SpriteFrameCache::getInstance().removeAll();
  eng::TextureCache::getInstance().clear();
  eng::sdl::releaseOffscreenCanvas();
  eng::KeyValueStore::getInstance()->close();
  numManager::resetInstance();
  InfoHelper::resetInstance();
  AudioEngine::resetInstance();
  MobClickCpp::reset();
  AnalyticsRecorder::getInstance().clear();
}

void drawOnce() {
  SDL_Surface* picture = eng::sdl::renderToSurface(eng::Director::getInstance()->getRunningScene(), kFrameW, kFrameH);
  benchmark::DoNotOptimize(picture);
  SDL_FreeSurface(picture);
}

// Launch, the first frame's update and its drawing: what the player waits for after tapping the icon.
void BM_ColdStartToFirstHomeFrame(benchmark::State& state) {
  eng::TestEnvironment env;
  for (auto _ : state) {
    state.PauseTiming();
    forgetEverything();
    pointAtResources(env);
    state.ResumeTiming();
    {
      AppDelegate app;
      eng::HeadlessApp headless(app, kFrameW, kFrameH);
      headless.step();
      drawOnce();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColdStartToFirstHomeFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same start cut into its parts, to see where the time goes.
void BM_StartupPart(benchmark::State& state) {
  eng::TestEnvironment env;
  const int part = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    forgetEverything();
    pointAtResources(env);
    AppDelegate app;
    std::unique_ptr<eng::HeadlessApp> headless;
    if (part >= 1) {
      headless = std::make_unique<eng::HeadlessApp>(app, kFrameW, kFrameH);
      headless->step();
    }
    if (part >= 2) drawOnce();
    state.ResumeTiming();
    switch (part) {
      case 0:  // the shell's launch: sheets, data files, sound, the home scene's layout
        headless = std::make_unique<eng::HeadlessApp>(app, kFrameW, kFrameH);
        break;
      case 1:  // the first draw, decoding every picture the home screen shows
        drawOnce();
        break;
      case 2:  // a later draw of the same screen
        drawOnce();
        break;
      default:
        break;
    }
    state.PauseTiming();
    headless.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupPart)->ArgName("part")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);

// A table in the middle of its deal animation: 28 cards in flight.
class TableFrame {
 public:
  TableFrame() {
    pointAtResources(env_);
    forgetEverything();
    headless_ = std::make_unique<eng::HeadlessApp>(app_, kFrameW, kFrameH);
    headless_->step();
    int deal[52];
    for (int i = 0; i < 52; ++i) deal[i] = i + 1;
    Command::getInstance()->setFlipMode(DrawThree);
    numManager::getInstance()->loseCoin(500);
    eng::Director::getInstance()->replaceScene(GameScene::createScene(deal, GameMode_Bet, "bench", 500));
    headless_->step();
  }
  // Gathers the column cards on the stock again and deals them out anew.
  void redeal() {
    Command* command = Command::getInstance();
    const eng::Vec2 stock = command->getWaste()->getZone();
    for (Table* column : command->tables()) {
      for (Solitaire* card : *column->getVector()) {
        card->stopAllActions();
        card->setPosition(stock);
      }
    }
    command->initSolitaire();
  }
  eng::HeadlessApp& app() { return *headless_; }

 private:
  eng::TestEnvironment env_;
  AppDelegate app_;
  std::unique_ptr<eng::HeadlessApp> headless_;
};

void BM_TableFrameUpdateDuringDeal(benchmark::State& state) {
  TableFrame table;
  int frames = 0;
  for (auto _ : state) {
    // The deal lasts about two seconds; start a fresh one before it ends.
    if (++frames == 90) {
      state.PauseTiming();
      table.redeal();
      frames = 0;
      state.ResumeTiming();
    }
    table.app().step();
  }
}
BENCHMARK(BM_TableFrameUpdateDuringDeal)->Unit(benchmark::kMicrosecond);

void BM_TableFrameDrawDuringDeal(benchmark::State& state) {
  TableFrame table;
  table.app().advance(0.5f);
  drawOnce();  // pictures decoded once, as on the first frame of the table
  for (auto _ : state) drawOnce();
}
BENCHMARK(BM_TableFrameDrawDuringDeal)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
