// Speed of the bet game's deal generator: playouts per second in each mode, beside the plain reference
// playout of the tests, and per tier and mode the median and 99th-percentile time to accept a deal.

#include "BetLadder.h"
#include "SeleteBet.h"
#include "alpha.h"
#include "tests/deals/ReferencePlayout.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

FlipMode modeOf(const benchmark::State& state) { return state.range(0) == 1 ? DrawOne : DrawThree; }

// The generator's attempt: shuffle and play out.
void BM_Playout(benchmark::State& state) {
  const FlipMode mode = modeOf(state);
  srand48(1);
  alpha generator;
  for (auto _ : state) benchmark::DoNotOptimize(generator.init(mode));
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(mode == DrawOne ? "draw one" : "draw three");
}
BENCHMARK(BM_Playout)->Arg(1)->Arg(3);

// The same attempt with the reference playout: the same shuffle, then the plain play-through.
void BM_PlayoutReference(benchmark::State& state) {
  const bool drawThree = modeOf(state) == DrawThree;
  srand48(1);
  int deal[52];
  for (int i = 0; i < 52; ++i) deal[i] = i + 1;
  for (auto _ : state) {
    for (int i = 0; i < 52; ++i) {
      const int j = i + static_cast<int>(lrand48() % (52 - i));
      std::swap(deal[i], deal[j]);
    }
    benchmark::DoNotOptimize(reference::Playout::play(deal, drawThree));
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(drawThree ? "draw three" : "draw one");
}
BENCHMARK(BM_PlayoutReference)->Arg(1)->Arg(3);

// The processor time this thread has used, in microseconds: a deal's time to accept on one core, not
// counting the moments the shared machine gives the core to someone else.
double threadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// One bet game's deal at a tier: band drawn, deals played until one fits. Reports the median and the
// 99th percentile of the time per accepted deal, in microseconds.
void BM_AcceptDeal(benchmark::State& state) {
  const FlipMode mode = modeOf(state);
  const int stake = BetLadder::kStakes[static_cast<size_t>(state.range(1))];
  srand48(stake);
  SeleteBet bet;
  srand48(stake);
  alpha generator;
  std::vector<double> micros;
  long attempts = 0;
  for (auto _ : state) {
    const double begin = threadMicros();
    const BetLadder::BetDeal game = BetLadder::dealForStake(bet, generator, stake, mode);
    micros.push_back(threadMicros() - begin);
    attempts += game.attempts;
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  state.counters["attempts"] = static_cast<double>(attempts) / static_cast<double>(micros.size());
  state.SetLabel(std::to_string(stake) + (mode == DrawOne ? " draw one" : " draw three"));
}

void acceptArgs(benchmark::internal::Benchmark* b) {
  for (int mode : {1, 3}) {
    for (int tier = 0; tier < 17; ++tier) b->Args({mode, tier});
  }
}
BENCHMARK(BM_AcceptDeal)->Apply(acceptArgs)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
