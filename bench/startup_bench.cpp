// Start-up and the table's frame: a start of the whole game up to the first drawn frame of the home
// screen, with every sheet it shows really read (from the pictures shipped with the resources, from the
// player's cache filled by an earlier start, or decoded from its PNG when there is no cache at all), the parts of that
// start, the sheets alone, and one frame of the table scene while the deal flies (the frame's update and its offscreen
// drawing apart).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlPictures.h"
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

// What a new process has not got yet: pictures, frame lists, the game's singletons. (The store's
// animation holds frames, and so textures: it goes too, or their pictures would outlive the start.)
void forgetEverything() {
  eng::AnimationCache::getInstance().clear();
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

// The process's peak resident memory since the last resetPeakRss(), from the kernel's high-water mark.
double peakRssMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Lets the high-water mark start again from what the process holds now (Linux 4.0 on).
void resetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The picture cache of a benchmark, in its own directory: empty for a cold start, filled for a warm one.
class BenchCache {
 public:
  explicit BenchCache(const eng::TestEnvironment& env) : dir_(env.writableDir + "pictures") {
    eng::sdl::usePictureCache(dir_);
  }
  ~BenchCache() { eng::sdl::usePictureCache(""); }
  void empty() {
    eng::sdl::pictureCache()->waitForWrites();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, error)) std::filesystem::remove(entry, error);
  }
  void finishWrites() { eng::sdl::pictureCache()->waitForWrites(); }

 private:
  std::string dir_;
};

// Launch, the first frame's update and its drawing: what the player waits for after tapping the icon,
// the shell's window aside. warm 0: the first start after an install (the player's picture cache empty:
// the sheets come from the pictures shipped with the resources); 1: a later start (the player's cache
// filled by an earlier start).
void firstHomeFrame(benchmark::State& state, bool warm, bool shipped) {
  eng::TestEnvironment env;
  BenchCache cache(env);
  eng::sdl::useShippedPictures(shipped);
  int decoded = 0;
  long long textureBytes = 0;
  // Returns with the timing paused when timed: the teardown is no part of the start.
  auto start = [&](bool timed) {
    AppDelegate app;
    eng::HeadlessApp headless(app, kFrameW, kFrameH);
    headless.step();
    drawOnce();
    if (timed) state.PauseTiming();
    textureBytes = eng::sdl::offscreenTextureBytes();
  };
  if (warm) {  // an earlier start fills the cache
    forgetEverything();
    pointAtResources(env);
    start(false);
    cache.finishWrites();
  }
  forgetEverything();
  resetPeakRss();
  for (auto _ : state) {
    state.PauseTiming();
    forgetEverything();
    if (!warm) cache.empty();
    pointAtResources(env);
    const int before = eng::sdl::imagesDecoded();
    state.ResumeTiming();
    start(true);
    decoded += eng::sdl::imagesDecoded() - before;
    cache.finishWrites();
    state.ResumeTiming();
  }
  eng::sdl::useShippedPictures(true);
  state.counters["pngs_decoded"] = static_cast<double>(decoded) / static_cast<double>(state.iterations());
  state.counters["texture_MB"] = static_cast<double>(textureBytes) / 1048576.0;
  state.counters["peak_rss_MB"] = peakRssMegabytes();
  state.SetLabel(std::string(warm ? "player's cache filled" : "player's cache empty") +
                 (shipped ? " and shipped pictures" : " and no shipped pictures"));
}

void BM_FirstHomeFrame(benchmark::State& state) { firstHomeFrame(state, state.range(0) == 1, true); }
BENCHMARK(BM_FirstHomeFrame)->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same without the shipped pictures (as when they are missing, damaged or stale): warm 0 is a first
// start with no cache at all, every sheet shown decoded from its PNG and the player's cache written on a
// thread of its own; 1 reads the player's cache.
void BM_FirstHomeFrameWithoutShippedPictures(benchmark::State& state) {
  firstHomeFrame(state, state.range(0) == 1, false);
}
BENCHMARK(BM_FirstHomeFrameWithoutShippedPictures)
    ->ArgName("warm")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The same start (cache filled) cut into its parts, to see where the time goes.
void BM_StartupPart(benchmark::State& state) {
  eng::TestEnvironment env;
  BenchCache cache(env);
  const int part = static_cast<int>(state.range(0));
  {
    forgetEverything();
    pointAtResources(env);
    AppDelegate app;
    eng::HeadlessApp headless(app, kFrameW, kFrameH);
    headless.step();
    drawOnce();
    cache.finishWrites();
  }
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
      case 0:  // the shell's launch: frame lists, data files, sound, the home scene's layout
        headless = std::make_unique<eng::HeadlessApp>(app, kFrameW, kFrameH);
        break;
      case 1:  // the first draw, reading every picture the home screen shows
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

// The four sheets alone, made into textures of a software renderer at full size: decoded from their
// PNGs (arg 0), read from the player's picture cache (arg 1) or from the pictures shipped beside the
// PNGs (arg 2).
void BM_SheetsToTextures(benchmark::State& state) {
  eng::TestEnvironment env;
  pointAtResources(env);
  eng::FileUtils::getInstance()->addSearchPath("res");
  const int from = static_cast<int>(state.range(0));
  std::unique_ptr<BenchCache> cache;
  if (from == 1) cache = std::make_unique<BenchCache>(env);
  eng::sdl::useShippedPictures(from == 2);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  int decoded = 0;
  auto makeAll = [&] {
    eng::TextureCache::getInstance().clear();
    for (const char* sheet : {"RES/000.png", "RES/001.png", "RES/002.png", "RES/003.png"}) {
      eng::Texture* texture = eng::TextureCache::getInstance().addImage(sheet);
      int w = 0, h = 0;
      SDL_Texture* made = texture != nullptr
                              ? eng::sdl::makePictureTexture(renderer, texture, eng::PictureCache::kFull, w, h)
                              : nullptr;
      if (made == nullptr) {
        state.SkipWithError("a sheet could not be read");
        return;
      }
      SDL_DestroyTexture(made);
    }
  };
  if (from == 1) {
    makeAll();
    eng::sdl::pictureCache()->waitForWrites();
  }
  for (auto _ : state) {
    const int before = eng::sdl::imagesDecoded();
    makeAll();
    decoded += eng::sdl::imagesDecoded() - before;
  }
  eng::TextureCache::getInstance().clear();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  eng::sdl::useShippedPictures(true);
  // (A label, not a counter: the benchmarks printed together must share their counters.)
  const bool decodedAsExpected = (decoded > 0) == (from == 0);
  if (!decodedAsExpected) state.SkipWithError("the sheets did not come from where this case reads them");
  state.SetLabel(from == 0 ? "from the PNGs" : from == 1 ? "from the player's cache" : "from the shipped pictures");
}
BENCHMARK(BM_SheetsToTextures)->ArgName("cache")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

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
