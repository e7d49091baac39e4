#pragma once
// The player's record of finished games: played and won, streaks, best time and fewest moves, for bet
// games in each draw mode and for daily challenges. Kept in the store as one text value, so a finished
// game is counted whole or not at all.
#include <array>
#include <string>

#include "CardTypes.h"
#include "numManager.h"

enum class StatKind : int { BetDrawOne = 0, BetDrawThree = 1, Daily = 2 };

struct StatLine {
  int played = 0;
  int won = 0;
  int streak = 0;  // wins in a row up to the last finished game
  int bestStreak = 0;
  int bestSeconds = 0;  // fastest win; 0 before the first win
  int fewestMoves = 0;  // fewest moves in a win; 0 before the first win
  // Whole per cent, rounded down: 2 of 3 shows 66 %, never a 67 % that was not earned.
  int winPercent() const { return played > 0 ? won * 100 / played : 0; }
  bool operator==(const StatLine&) const = default;
};

class Statistics {
 public:
  static constexpr int kKinds = 3;

  static Statistics* getInstance();
  // Tests and a relaunched app read the record again from the store.
  static void resetInstance();

  static StatKind kindOf(GameMode mode, FlipMode draw);

  // Counts one finished game: a win, or a game given up (left through the leave-game dialog).
  void recordGame(StatKind kind, bool won, int seconds, int moves);
  const StatLine& line(StatKind kind) const { return lines_[static_cast<size_t>(kind)]; }
  // All kinds together; the streaks and bests are the best of the kinds.
  StatLine total() const;
  // Days of that month whose challenge has been won, as the calendar shows them.
  static int dailyWonInMonth(int year, int month);
  // Forgets every count (the player confirmed it).
  void reset();

  // The stored text form: "v1" then each kind's six numbers, separated by spaces.
  std::string encode() const;
  // False, and nothing changed, for a text that is not a record of this version.
  bool decode(const std::string& text);

 private:
  Statistics();
  void save() const;

  std::array<StatLine, kKinds> lines_{};
};
