// dealtool: the bet game's deal generator from the command line.
//
//   dealtool score --mode 1|3 CARD...             the greedy playout's count for a 52-card deal array
//   dealtool generate --stake N --mode 1|3 --seed S
//                                                 the band, attempts, score and deal of one bet game,
//                                                 seeded with S instead of the clock
//   dealtool stats --mode 1|3 --deals N --seed S  the score distribution over N random deals and, per tier,
//                                                 the expected attempts and time to accept a deal
//   dealtool solve --mode 3 [--max-positions N] CARD...
//                                                 the solver's verdict on a deal (draw three, two redeals;
//                                                 at most 3,000,000 positions unless N says otherwise):
//                                                 "winnable" and the winning line, "unwinnable", or "gave up"
//                                                 when the effort cap ran out first

#include "BetLadder.h"
#include "SeleteBet.h"
#include "Solver.h"
#include "alpha.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: dealtool score --mode 1|3 CARD...(52)\n"
               "       dealtool generate --stake N --mode 1|3 --seed S\n"
               "       dealtool stats --mode 1|3 --deals N --seed S\n"
               "       dealtool solve --mode 3 [--max-positions N] CARD...(52)\n");
  return 2;
}

bool parseLong(const char* text, long& value) {
  if (text == nullptr || *text == '\0') return false;
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return *end == '\0';
}

// Options "--name value" after the command; other words are kept in order as positional arguments.
struct Args {
  std::map<std::string, std::string> options;
  std::vector<std::string> words;
  bool ok = true;
};

Args parse(int argc, char** argv) {
  Args args;
  for (int i = 2; i < argc; ++i) {
    if (std::strncmp(argv[i], "--", 2) == 0) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "dealtool: %s needs a value\n", argv[i]);
        args.ok = false;
        return args;
      }
      args.options[argv[i] + 2] = argv[i + 1];
      ++i;
    } else {
      args.words.emplace_back(argv[i]);
    }
  }
  return args;
}

bool option(const Args& args, const char* name, long& value) {
  auto it = args.options.find(name);
  if (it == args.options.end() || !parseLong(it->second.c_str(), value)) {
    std::fprintf(stderr, "dealtool: --%s needs a whole number\n", name);
    return false;
  }
  return true;
}

bool modeOption(const Args& args, FlipMode& mode) {
  long m = 0;
  if (!option(args, "mode", m)) return false;
  if (m != 1 && m != 3) {
    std::fprintf(stderr, "dealtool: --mode is 1 (draw one) or 3 (draw three), not %ld\n", m);
    return false;
  }
  mode = m == 1 ? DrawOne : DrawThree;
  return true;
}

void printDeal(const int* deal) {
  for (int i = 0; i < 52; ++i) std::printf(i == 0 ? "%d" : " %d", deal[i]);
  std::printf("\n");
}

// The 52 positional words as a deal array; false (after saying why) unless they are 52 distinct cards 1..52.
bool dealWords(const Args& args, int* deal) {
  if (args.words.size() != 52) {
    std::fprintf(stderr, "dealtool: a deal has 52 cards, got %zu\n", args.words.size());
    return false;
  }
  bool seen[53] = {};
  for (size_t i = 0; i < 52; ++i) {
    long card = 0;
    if (!parseLong(args.words[i].c_str(), card) || card < 1 || card > 52 || seen[card]) {
      std::fprintf(stderr, "dealtool: card %zu (\"%s\") is not a new index 1..52\n", i + 1, args.words[i].c_str());
      return false;
    }
    seen[card] = true;
    deal[i] = static_cast<int>(card);
  }
  return true;
}

int score(const Args& args) {
  FlipMode mode;
  if (!modeOption(args, mode)) return usage();
  int deal[52];
  if (!dealWords(args, deal)) return 2;
  alpha generator;
  generator.setData(deal);
  std::printf("%d\n", generator.replay(mode));
  return 0;
}

int generate(const Args& args) {
  FlipMode mode;
  long stake = 0;
  long seed = 0;
  if (!modeOption(args, mode) || !option(args, "stake", stake) || !option(args, "seed", seed)) return usage();
  if (!BetLadder::isStake(static_cast<int>(stake))) {
    std::fprintf(stderr, "dealtool: %ld is not a stake of the ladder\n", stake);
    return 2;
  }
  SeleteBet bet;
  srand48(seed);  // replaces the clock seed the bet tier just set
  alpha generator;
  const BetLadder::BetDeal result = BetLadder::dealForStake(bet, generator, static_cast<int>(stake), mode);
  std::printf("band %d %d\nattempts %d\nscore %d\ndeal ", result.band.low, result.band.high, result.attempts,
              result.score);
  printDeal(result.deal.data());
  return 0;
}

int stats(const Args& args) {
  FlipMode mode;
  long deals = 0;
  long seed = 0;
  if (!modeOption(args, mode) || !option(args, "deals", deals) || !option(args, "seed", seed)) return usage();
  if (deals < 1) {
    std::fprintf(stderr, "dealtool: --deals must be at least 1\n");
    return 2;
  }
  srand48(seed);
  alpha generator;
  std::vector<long> histogram(53, 0);
  const auto begin = std::chrono::steady_clock::now();
  for (long i = 0; i < deals; ++i) ++histogram[static_cast<size_t>(generator.init(mode))];
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  const double perDeal = seconds / static_cast<double>(deals);

  std::printf("mode %d, %ld deals, %.0f playouts/s\n\nscore  deals  share\n", mode == DrawOne ? 1 : 3, deals,
              1.0 / perDeal);
  for (int s = 0; s <= 52; ++s) {
    if (histogram[static_cast<size_t>(s)] == 0) continue;
    std::printf("%5d %6ld %6.2f%%\n", s, histogram[static_cast<size_t>(s)],
                100.0 * static_cast<double>(histogram[static_cast<size_t>(s)]) / static_cast<double>(deals));
  }

  // A band of probability p takes 1/p attempts on average; a tier mixes its bands by their odds in 999.
  std::printf("\n   stake  attempts   time(ms)\n");
  for (int stake : BetLadder::kStakes) {
    double expected = 0;
    bool reachable = true;
    for (int x = 1; x <= 999; ++x) {
      const DealBand band = SeleteBet::zoneForDraw(stake, x);
      long inside = 0;
      for (int s = band.low; s <= band.high; ++s) inside += histogram[static_cast<size_t>(s)];
      if (inside == 0) {
        reachable = false;
        break;
      }
      expected += static_cast<double>(deals) / static_cast<double>(inside) / 999.0;
    }
    if (reachable) {
      std::printf("%8d %9.1f %10.3f\n", stake, expected, expected * perDeal * 1000.0);
    } else {
      std::printf("%8d   a band no deal of the sample reached\n", stake);
    }
  }
  return 0;
}

int solve(const Args& args) {
  FlipMode mode;
  if (!modeOption(args, mode)) return usage();
  if (mode != DrawThree) {
    std::fprintf(stderr, "dealtool: the solver plays draw three (--mode 3) with two redeals\n");
    return 2;
  }
  klondike::SolveLimits limits;
  limits.maxPositions = klondike::SolveLimits::kDeepPositions;
  if (args.options.count("max-positions") != 0) {
    long cap = 0;
    if (!option(args, "max-positions", cap) || cap < 1) return usage();
    limits.maxPositions = static_cast<uint64_t>(cap);
  }
  int deal[52];
  if (!dealWords(args, deal)) return 2;
  const auto begin = std::chrono::steady_clock::now();
  const klondike::SolveResult result = klondike::solveDeal(deal, limits);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  std::printf("%s\n", klondike::toText(result.verdict));
  if (result.verdict == klondike::Verdict::Winnable) std::printf("%s\n", klondike::toText(result.solution).c_str());
  std::fprintf(stderr, "%llu positions, %.1f ms\n", static_cast<unsigned long long>(result.positions), ms);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const Args args = parse(argc, argv);
  if (!args.ok) return usage();
  const std::string command = argv[1];
  if (command == "score") return score(args);
  if (command == "generate") return generate(args);
  if (command == "stats") return stats(args);
  if (command == "solve") return solve(args);
  std::fprintf(stderr, "dealtool: unknown command \"%s\"\n", command.c_str());
  return usage();
}
