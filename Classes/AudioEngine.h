#pragma once

#include <string>

#include "GameConstants.h"

// The game's sounds: one looping music track per game kind and one operation per effect, behind the player's two
// persisted switches. Sound files are named "<name>.mp3".
class AudioEngine {
 public:
  static AudioEngine* getInstance();

  bool getMusicEnable() const { return musicEnable; }
  bool getEffectEnable() const { return effectEnable; }
  // Switching music on starts the track of `mode`, the kind of the current game, at once.
  void setMusicEnable(bool enable, GameMode mode);
  void setEffectEnable(bool enable);

  void init();  // preloads the two tracks
  void playMusic(const std::string& name);
  void enterBet();
  void enterDaily();
  void stopMusic();
  void pauseMusic();
  void resumeMusic();

  void playEffect(const std::string& name);
  void button_ok();
  void button_prop();
  void button_close();
  void deal_init();
  void nomove();
  void move();
  void flip();
  void flip_back();
  void foundation();
  void coin();
  void gem();
  void small_win();
  void mega_win();
  void level_up();
  void bonus();

  // Tests re-read the switches from a fresh store.
  static void resetInstance();

 private:
  AudioEngine();
  bool musicEnable = true;
  bool effectEnable = true;
};
