// The solver over 1,000 seeded random deals on one core: median and 99th percentile time per deal, how often
// the effort cap made it give up, and the process's peak memory (run each cap in a process of its own for its
// memory: --benchmark_filter=/750000 or /3000000).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "DailyDeal.h"
#include "Solver.h"

namespace {

void BM_SolveThousandDeals(benchmark::State& state) {
  constexpr int kDeals = 1000;
  klondike::Solver solver;
  for (auto _ : state) {
    std::vector<double> ms;
    int winnable = 0, unwinnable = 0, gaveUp = 0;
    for (int i = 0; i < kDeals; ++i) {
      const klondike::Deal deal = klondike::shuffledDeal(klondike::mixSeed(1, static_cast<uint64_t>(i)));
      klondike::Position start;
      klondike::Position::fromDeal(deal.data(), start);
      const auto begin = std::chrono::steady_clock::now();
      klondike::SolveLimits limits;
      limits.maxPositions = static_cast<uint64_t>(state.range(0));
      const klondike::SolveResult r = solver.solve(start, limits);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
      winnable += r.verdict == klondike::Verdict::Winnable;
      unwinnable += r.verdict == klondike::Verdict::Unwinnable;
      gaveUp += r.verdict == klondike::Verdict::GaveUp;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[kDeals / 2];
    state.counters["p90_ms"] = ms[kDeals * 9 / 10];
    state.counters["p99_ms"] = ms[kDeals * 99 / 100];
    state.counters["max_ms"] = ms.back();
    state.counters["winnable_pct"] = 100.0 * winnable / kDeals;
    state.counters["unwinnable_pct"] = 100.0 * unwinnable / kDeals;
    state.counters["gave_up_pct"] = 100.0 * gaveUp / kDeals;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
// The default cap, then the deep one of the offline tools.
BENCHMARK(BM_SolveThousandDeals)
    ->Arg(static_cast<int64_t>(klondike::SolveLimits{}.maxPositions))
    ->Arg(static_cast<int64_t>(klondike::SolveLimits::kDeepPositions))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
