// Latency of the persistent store: a durable set (one committed, synced transaction) and a get.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"

namespace {

// Gives the store an empty directory of its own for the run and deletes it at the end.
struct BenchDir {
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "solitaire-store-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X's in pattern's own buffer, so pattern is copied to
    // path only after the call has succeeded.
    if (mkdtemp(pattern.data())) path = pattern;
    eng::FileUtils::getInstance()->setWritablePath(path);
    eng::KeyValueStore::getInstance()->close();
  }
  ~BenchDir() {
    // The store is closed first so that its files are not deleted while open.
    eng::KeyValueStore::getInstance()->close();
    // With an error code remove_all reports a failure instead of throwing, and an exception
    // leaving a destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

// Built on the first call and kept until exit, so the benchmarks share one directory and one
// filled store. Each calls this before it touches the store.
BenchDir& benchDir() {
  static BenchDir d;
  return d;
}

void fill(eng::KeyValueStore& s) {
  // A store about the size a long-time player has: settings, balances and a year of daily records.
  if (s.hasKey("2026-12-31")) return;
  for (int day = 0; day < 400; ++day) s.setStringForKey(("2026-" + std::to_string(day)).c_str(), "1,0");
  // Written last, so finding this key means that the whole fill was done.
  s.setStringForKey("2026-12-31", "1,1");
}

void BM_SetInteger(benchmark::State& state) {
  benchDir();
  auto& s = *eng::KeyValueStore::getInstance();
  fill(s);
  int i = 0;
  uint64_t before = s.writeCount();
  // The value changes on each pass, so no set repeats the one before it.
  for (auto _ : state) s.setIntegerForKey("GIFTTIME", ++i);
  state.counters["writes"] = static_cast<double>(s.writeCount() - before);
}
BENCHMARK(BM_SetInteger)->Unit(benchmark::kMicrosecond);

void BM_SetBalanceText(benchmark::State& state) {
  benchDir();
  auto& s = *eng::KeyValueStore::getInstance();
  fill(s);
  long long coins = 2000;
  for (auto _ : state) s.setStringForKey("COIN", std::to_string(coins += 25));
}
BENCHMARK(BM_SetBalanceText)->Unit(benchmark::kMicrosecond);

void BM_GetInteger(benchmark::State& state) {
  benchDir();
  auto& s = *eng::KeyValueStore::getInstance();
  fill(s);
  // Stored as 12 while the get's default is 1, so the key is present when it is read.
  s.setIntegerForKey("LEVELNUM", 12);
  for (auto _ : state) benchmark::DoNotOptimize(s.getIntegerForKey("LEVELNUM", 1));
}
BENCHMARK(BM_GetInteger)->Unit(benchmark::kMicrosecond);

void BM_GetText(benchmark::State& state) {
  benchDir();
  auto& s = *eng::KeyValueStore::getInstance();
  fill(s);
  for (auto _ : state) benchmark::DoNotOptimize(s.getStringForKey("2026-12-31", "0,0"));
}
BENCHMARK(BM_GetText)->Unit(benchmark::kMicrosecond);

void BM_GetAbsent(benchmark::State& state) {
  benchDir();
  auto& s = *eng::KeyValueStore::getInstance();
  fill(s);
  for (auto _ : state) benchmark::DoNotOptimize(s.getBoolForKey("NEVERWRITTEN", true));
}
BENCHMARK(BM_GetAbsent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
