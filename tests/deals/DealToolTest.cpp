// dealtool from the outside: a seeded bet game comes out as pinned, its deal scores as a win, and bad
// input is refused with a usage error.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "Klondike.h"

namespace {

struct ToolRun {
  int status = -1;
  std::string out;
};

ToolRun dealtool(const std::string& args) {
  const std::string command = std::string(SOLITAIRE_BUILD_DIR) + "/tools/dealtool/dealtool " + args + " 2>/dev/null";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.out += buffer.data();
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

const char* kPinnedDeal =
    "36 43 13 30 49 35 50 28 21 6 5 48 14 45 39 11 38 1 3 27 32 51 31 20 52 24 25 7 17 40 8 2 33 41 9 19 37 46 "
    "10 16 42 26 22 15 44 34 29 47 12 18 4 23";

TEST(DealTool, GenerateAndScoreAgree) {
  const ToolRun game = dealtool("generate --stake 500 --mode 3 --seed 11");
  EXPECT_EQ(game.status, 0);
  EXPECT_EQ(game.out, std::string("band 52 52\nattempts 32\nscore 52\ndeal ") + kPinnedDeal + "\n");
  const ToolRun score = dealtool(std::string("score --mode 3 ") + kPinnedDeal);
  EXPECT_EQ(score.status, 0);
  EXPECT_EQ(score.out, "52\n");
}

// The solver's verdicts: a winnable deal with its line, which the rules replay to a win; the cap's "gave up".
TEST(DealTool, SolvePrintsTheVerdictAndTheWinningLine) {
  const ToolRun won = dealtool(std::string("solve --mode 3 ") + kPinnedDeal);
  EXPECT_EQ(won.status, 0);
  ASSERT_EQ(won.out.substr(0, 9), "winnable\n");
  std::vector<klondike::Move> line;
  ASSERT_TRUE(klondike::parseMoves(won.out.substr(9), line)) << won.out;
  int deal[52];
  std::istringstream cards(kPinnedDeal);
  for (int& c : deal) cards >> c;
  klondike::Position p;
  ASSERT_TRUE(klondike::Position::fromDeal(deal, p));
  for (const klondike::Move& m : line) ASSERT_TRUE(klondike::applyMove(p, m)) << klondike::toText(m);
  EXPECT_TRUE(p.won());
  const ToolRun capped = dealtool(std::string("solve --mode 3 --max-positions 2 ") + kPinnedDeal);
  EXPECT_EQ(capped.status, 0);
  EXPECT_EQ(capped.out, "gave up\n");
}

TEST(DealTool, RefusesBadInput) {
  const char* bad[] = {
      "solve --mode 1 1 2 3",                    // the solver plays draw three
      "solve --mode 3 1 2 3",                    // too few cards
      "",                                        // no command
      "shuffle --mode 3",                        // unknown command
      "score --mode 2 1 2 3",                    // no such mode
      "score --mode 3 1 2 3",                    // too few cards
      "generate --stake 123 --mode 1 --seed 1",  // not a stake of the ladder
      "generate --stake 500 --mode 1 --seed",    // option without a value
      "stats --mode 1 --deals 0 --seed 1",       // nothing to measure
  };
  for (const char* args : bad) {
    const ToolRun run = dealtool(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(run.out, "") << args;
  }
  // A deal naming a card twice is no deal.
  std::string twice;
  for (int i = 1; i <= 51; ++i) twice += std::to_string(i) + " ";
  EXPECT_EQ(dealtool("score --mode 1 " + twice + "51").status, 2);
}

}  // namespace
