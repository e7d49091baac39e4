/*
 * Counts the moves and playing time of one game and writes both to the table's texts. tick adds
 * frame time and countMove adds moves, both through show; stop ends both counts.
 */
#include "GameRecord.h"

#include <cstdio>

#include "numManager.h"

GameRecord* GameRecord::create(eng::Node* timeText, eng::Node* movesText) {
  auto* record = new GameRecord();
  if (record->init(timeText, movesText)) {
    record->autorelease();
    return record;
  }
  delete record;
  return nullptr;
}

bool GameRecord::init(eng::Node* timeText, eng::Node* movesText) {
  if (!eng::Node::init()) return false;
  setName("game_record");
  timeText_ = timeText;
  movesText_ = movesText;
  schedule([this](float dt) { tick(dt); }, 0, "clock");
  show();
  return true;
}

void GameRecord::countMove() {
  if (stopped_) return;
  ++moves_;
  show();
}

void GameRecord::stop() {
  stopped_ = true;
  unschedule("clock");
}

// Negative values count as 0. With 0 moves the clock waits again for a move, even if seconds were
// restored.
void GameRecord::restore(float seconds, int moves) {
  elapsed_ = seconds > 0 ? seconds : 0;
  moves_ = moves > 0 ? moves : 0;
  show();
}

void GameRecord::tick(float dt) {
  // The deal is not the player's time: the clock waits for the first move.
  if (stopped_ || moves_ == 0) return;
  elapsed_ += dt;
  // The texts are rewritten only when the whole second changes, not on each tick.
  if (getSeconds() != shownSeconds_) show();
}

// 3723 seconds give 3723 / 3600 = 1, 62 % 60 = 2 and 3723 % 60 = 3, so "1:02:03"; 247 gives
// "4:07". Negative input reads as 0.
std::string GameRecord::formatTime(int seconds) {
  if (seconds < 0) seconds = 0;
  char text[24];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  } else {
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  }
  return text;
}

void GameRecord::show() {
  // Noted even without a time text, so tick does not call again within the same second.
  shownSeconds_ = getSeconds();
  if (timeText_ != nullptr) numManager::setNodeText(timeText_, formatTime(shownSeconds_));
  if (movesText_ != nullptr) {
    numManager::setNodeText(movesText_, std::to_string(moves_) + (moves_ == 1 ? " move" : " moves"));
  }
}
