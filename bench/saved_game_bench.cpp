// The saved game of a late table (31 cards home, 220 undo records): saving it after an action (capture, check,
// text form and the committed, synced store write), reading it back on launch (read, parse, check), laying the
// table scene out from it, and the size of its row.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessApp.h"
#include "platform/bridges/MobClickCpp.h"

#include "AppDelegate.h"
#include "AudioEngine.h"
#include "DataManager.h"
#include "GameScene.h"
#include "InfoHelper.h"
#include "SavedGame.h"
#include "numManager.h"

namespace {

// A long bet game near its end: foundations up to 9, 8, 7 and 7, the rest open in the columns but for three
// face-down cards, four in the stock, three drawn; a history of 220 records.
SavedGame lateGame() {
  SavedGame g;
  g.mode = GameMode_Bet;
  g.flipMode = DrawThree;
  g.stake = 500;
  g.passes = 1;
  g.freeUndos = 4;
  g.hint = true;
  g.stuckNotice = false;
  g.seconds = 612.25;
  g.propsUsed = {6, 1, 0, 0};
  const int heights[4] = {9, 8, 7, 7};
  std::vector<int> rest;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      const int card = 4 * (rank - 1) + suit;
      if (rank <= heights[suit - 1])
        g.piles[static_cast<size_t>(suit - 1)].push_back({card, true});
      else
        rest.push_back(card);
    }
  }
  size_t next = 0;
  for (int i = 0; i < 4; ++i) g.piles[SavedGame::kStock].push_back({rest[next++], false});
  for (int i = 0; i < 3; ++i) g.piles[SavedGame::kHand].push_back({rest[next++], true});
  for (int column = 4; next < rest.size(); column = column == 10 ? 4 : column + 1) {
    auto& pile = g.piles[static_cast<size_t>(column)];
    pile.push_back({rest[next++], !(pile.empty() && column <= 6)});
  }
  g.memories = {{1, {4}, {}}, {18, {}, {33}}};
  for (int i = 0; i < 220; ++i) {
    SavedGame::Record r;
    switch (i % 4) {
      case 0:
        r = {BackDraw, SavedGame::kStock, false, false, false, {rest[0], rest[1], rest[2]}};
        break;
      case 1:
        r = {BackFromHand, SavedGame::kHand, false, false, false, {rest[3]}};
        break;
      case 2:
        r = {BackFromTable, 4 + i % 7, true, false, false, {rest[5], rest[6]}};
        break;
      default:
        r = {BackFromTable, 4 + i % 7, false, false, true, {rest[7]}};
        break;
    }
    g.history.push_back(r);
  }
  return g;
}

// The game on the headless engine, its table laid out from the late game.
struct Game {
  Game() {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const char* root = std::getenv("SOLITAIRE_RESOURCE_ROOT");
    files->setResourceRoot(root != nullptr && *root != 0 ? std::string(root) : std::string(SOLITAIRE_BUILD_DIR));
    files->setWritablePath(env.writableDir);
    files->clearSearchPaths();
    numManager::resetInstance();
    InfoHelper::resetInstance();
    AudioEngine::resetInstance();
    MobClickCpp::reset();
    row = lateGame().encode();
    DataManager::getInstance()->setSavedGame(row);
    app = std::make_unique<AppDelegate>();
    headless = std::make_unique<eng::HeadlessApp>(*app);
    headless->step();
  }
  eng::TestEnvironment env;
  std::string row;
  std::unique_ptr<AppDelegate> app;
  std::unique_ptr<eng::HeadlessApp> headless;
};

Game& game() {
  static Game g;
  return g;
}

void BM_SaveLateTable(benchmark::State& state) {
  Game& g = game();
  const uint64_t before = eng::KeyValueStore::getInstance()->writeCount();
  for (auto _ : state) {
    SavedGame::beginGame(false, 600);  // forgets the last row, so that every save writes
    SavedGame::save();
  }
  state.counters["writes"] = static_cast<double>(eng::KeyValueStore::getInstance()->writeCount() - before);
  state.counters["row_bytes"] = static_cast<double>(g.row.size());
}
BENCHMARK(BM_SaveLateTable)->Unit(benchmark::kMicrosecond);

void BM_CaptureAndEncodeLateTable(benchmark::State& state) {
  game();
  for (auto _ : state) benchmark::DoNotOptimize(SavedGame::capture().encode());
}
BENCHMARK(BM_CaptureAndEncodeLateTable)->Unit(benchmark::kMicrosecond);

void BM_ReadAndCheckLateTable(benchmark::State& state) {
  game();
  SavedGame saved;
  for (auto _ : state) {
    if (!SavedGame::load(saved)) {
      state.SkipWithError("the late table does not read back");
      return;
    }
  }
}
BENCHMARK(BM_ReadAndCheckLateTable)->Unit(benchmark::kMicrosecond);

void BM_LayOutLateTable(benchmark::State& state) {
  game();
  SavedGame saved;
  if (!SavedGame::load(saved)) {
    state.SkipWithError("the late table does not read back");
    return;
  }
  for (auto _ : state) {
    eng::Scene* scene = GameScene::createScene(saved);
    benchmark::DoNotOptimize(scene);
    state.PauseTiming();
    eng::AutoreleasePool::current().drain();  // the scene that is never run goes
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LayOutLateTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
