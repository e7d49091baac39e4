#pragma once
// The time and the moves of the game on the table. The clock starts with the player's first move and
// runs only while the table's frames run, so time in the background is not counted. Both are shown
// above the prop bar and read by the statistics when the game ends.
#include <string>

#include "engine/Node.h"

class GameRecord : public eng::Node {
 public:
  // `timeText` and `movesText` are the table layout's texts; either may be null (nothing is shown then).
  static GameRecord* create(eng::Node* timeText, eng::Node* movesText);
  bool init(eng::Node* timeText, eng::Node* movesText);

  // A draw, a redeal, a move of the player's or an undo step.
  void countMove();
  // The clock stops for good: the game has been won or given up.
  void stop();

  int getSeconds() const { return static_cast<int>(elapsed_); }
  double getElapsed() const { return elapsed_; }
  int getMoves() const { return moves_; }
  // A resumed game continues from where it was.
  void restore(float seconds, int moves);

  // "4:07", or "1:02:03" past an hour.
  static std::string formatTime(int seconds);

 private:
  void tick(float dt);
  void show();

  eng::Node* timeText_ = nullptr;
  eng::Node* movesText_ = nullptr;
  float elapsed_ = 0;
  int moves_ = 0;
  int shownSeconds_ = -1;
  bool stopped_ = false;
};
