// Writes the daily deal library: lib.json (one deal per date from 2020-01-01 to 2040-12-31, the deal array the
// game reads), beside it lib-solutions.txt (one line per date: the date, a tab, a winning line in the
// solver's notation) and lib-grades.txt (the date, its difficulty, the greedy playout's count and the
// solver's positions, tab-separated). Run by hand; the files it writes are committed and the build only copies them, so
// no change to the code alters a day's deal. See LIBRARY.md for the rules it follows.
//
// Usage: dailylib OUTPUT_DIR [THREADS]

#include "DailyDeal.h"
#include "Solver.h"
#include "alpha.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr uint64_t kLibrarySalt = 0xDA11D0C5;  // candidate deals of a week: mixSeed(salt + Monday, k)
constexpr uint64_t kProofBudget = 1'000'000;   // positions; a deal not decided within it is passed over
constexpr int kMaxGreedyWinsPerWeek = 3;       // of seven: at most half the library is won by the playout

struct Day {
  klondike::Deal deal{};
  std::string line;
  int greedy = 0;  // cards the greedy playout brings home
  uint64_t positions = 0;
  double difficulty = 0;
  int candidate = 0;
};

// Difficulty: how far the game's greedy playout falls short of the win, plus ten times the decimal logarithm
// of the positions the solver stored before it found its win (a deal with few winning lines takes a longer
// search). A greedy win that the solver finds at once scores near 0; a deal the playout barely starts and the
// solver needs a million positions for scores about 110.
double difficultyOf(int greedy, uint64_t positions) {
  return (52 - greedy) + 10.0 * std::log10(static_cast<double>(std::max<uint64_t>(positions, 1)));
}

std::vector<Day> dealWeek(int64_t monday) {
  klondike::Solver solver;
  klondike::SolveLimits limits;
  limits.maxPositions = kProofBudget;
  alpha generator;
  std::vector<Day> week;
  int greedyWins = 0;
  for (int k = 0; week.size() < 7; ++k) {
    Day d;
    d.candidate = k;
    d.deal = klondike::shuffledDeal(
        klondike::mixSeed(kLibrarySalt + static_cast<uint64_t>(monday), static_cast<uint64_t>(k)));
    generator.setData(d.deal.data());
    d.greedy = generator.replay(DrawThree);
    if (d.greedy == 52 && greedyWins >= kMaxGreedyWinsPerWeek) continue;
    klondike::Position start;
    klondike::Position::fromDeal(d.deal.data(), start);
    const klondike::SolveResult r = solver.solve(start, limits);
    if (r.verdict != klondike::Verdict::Winnable) continue;
    d.line = klondike::toText(r.solution);
    d.positions = r.positions;
    d.difficulty = difficultyOf(d.greedy, r.positions);
    greedyWins += d.greedy == 52;
    week.push_back(std::move(d));
  }
  // Easiest on Monday, hardest on Sunday.
  std::stable_sort(week.begin(), week.end(), [](const Day& a, const Day& b) { return a.difficulty < b.difficulty; });
  return week;
}

void civil(int64_t n, int& y, int& m, int& d) {
  // Howard Hinnant's civil_from_days.
  n += 719468;
  const int64_t era = (n >= 0 ? n : n - 146096) / 146097;
  const int64_t doe = n - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: dailylib OUTPUT_DIR [THREADS]\n");
    return 2;
  }
  const std::string dir = argv[1];
  const int threads = argc == 3 ? std::max(1, std::atoi(argv[2])) : 4;
  const int64_t first = klondike::dayNumber(2020, 1, 1);
  const int64_t last = klondike::dayNumber(2040, 12, 31);
  const int64_t firstMonday = first - klondike::weekday(first);
  const int weeks = static_cast<int>((last - firstMonday) / 7 + 1);

  std::vector<std::vector<Day>> library(static_cast<size_t>(weeks));
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (int w; (w = next++) < weeks;) {
        library[static_cast<size_t>(w)] = dealWeek(firstMonday + 7 * w);
        if (w % 50 == 0) std::fprintf(stderr, "dailylib: week %d of %d\n", w, weeks);
      }
    });
  }
  for (std::thread& t : pool) t.join();

  const std::string libPath = dir + "/lib.json";
  const std::string linesPath = dir + "/lib-solutions.txt";
  const std::string gradesPath = dir + "/lib-grades.txt";
  FILE* lib = std::fopen((libPath + ".tmp").c_str(), "w");
  FILE* lines = std::fopen((linesPath + ".tmp").c_str(), "w");
  FILE* grades = std::fopen((gradesPath + ".tmp").c_str(), "w");
  if (lib == nullptr || lines == nullptr || grades == nullptr) {
    std::fprintf(stderr, "dailylib: cannot write into %s\n", dir.c_str());
    return 1;
  }
  int days = 0;
  int greedyWins = 0;
  std::fputs("{", lib);
  for (int w = 0; w < weeks; ++w) {
    for (int i = 0; i < 7; ++i) {
      const int64_t n = firstMonday + 7 * w + i;
      if (n < first || n > last) continue;
      const Day& d = library[static_cast<size_t>(w)][static_cast<size_t>(i)];
      int y, m, dd;
      civil(n, y, m, dd);
      std::fprintf(lib, "%s\n\"%04d-%02d-%02d\":[", days == 0 ? "" : ",", y, m, dd);
      for (int c = 0; c < klondike::kCards; ++c)
        std::fprintf(lib, c == 0 ? "%d" : ",%d", d.deal[static_cast<size_t>(c)]);
      std::fputs("]", lib);
      std::fprintf(lines, "%04d-%02d-%02d\t%s\n", y, m, dd, d.line.c_str());
      std::fprintf(grades, "%04d-%02d-%02d\t%.2f\t%d\t%llu\n", y, m, dd, d.difficulty, d.greedy,
                   static_cast<unsigned long long>(d.positions));
      greedyWins += d.greedy == 52;
      ++days;
    }
  }
  std::fputs("\n}\n", lib);
  const bool closed = std::fclose(lib) == 0 && std::fclose(lines) == 0 && std::fclose(grades) == 0;
  if (!closed || std::rename((libPath + ".tmp").c_str(), libPath.c_str()) != 0 ||
      std::rename((linesPath + ".tmp").c_str(), linesPath.c_str()) != 0 ||
      std::rename((gradesPath + ".tmp").c_str(), gradesPath.c_str()) != 0) {
    std::fprintf(stderr, "dailylib: cannot write into %s\n", dir.c_str());
    return 1;
  }
  std::printf("dailylib: %d dates, %d won by the greedy playout\n", days, greedyWins);
  return 0;
}
