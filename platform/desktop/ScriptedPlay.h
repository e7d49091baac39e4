#pragma once
// Scripted play for the kill test (--play-script SEED): once the launch has shown its first frame the player
// writes what the launch brought back (the screen, the table, an offered result, the balances) to a report file,
// then plays bet games by taps from a seeded random generator: cards, the stock, undo, the free card, the shuffle,
// the extra pass, cashing out, collecting, dealing the next game. Before every change of the saved game or of a kept
// result reaches the store it appends a journal line with both rows and the balances that go with them, so that a test
// killing the program at any moment knows what the store may hold.
#include <cstdint>
#include <random>
#include <string>

namespace eng {
class Node;
}

namespace desktop {

class ScriptedPlay {
 public:
  // Journal and report: files to append to and to write; either may be "" for none.
  ScriptedPlay(long seed, std::string journalFile, std::string reportFile);
  ~ScriptedPlay();
  ScriptedPlay(const ScriptedPlay&) = delete;
  ScriptedPlay& operator=(const ScriptedPlay&) = delete;

  // Once per frame, after the game's own update.
  void update();

 private:
  void writeReport();
  void act();
  bool tableIdle() const;
  void tap(eng::Node* node);
  void tapNamed(const char* name);
  void journal(const std::string& row, const std::string& result);

  std::mt19937 random_;
  std::string journalFile_;
  std::string reportFile_;
  int journalFd_ = -1;
  bool reported_ = false;
  int wait_ = 0;       // frames until the next action
  int lingered_ = 0;   // actions skipped while a result is shown
  int lingerFor_ = 0;  // how many to skip for this one
};

}  // namespace desktop
