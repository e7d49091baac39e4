#pragma once
// An audio backend that plays nothing and remembers every request, with the music state a real player
// would have (stopped, playing, paused). Used headless and when no audio device exists; tests read calls().

#include <set>
#include <string>
#include <vector>

#include "engine/AudioPlayer.h"

namespace eng {

class NullAudioPlayer : public AudioPlayer {
 public:
  struct Call {
    std::string op;    // the method's name, e.g. "playEffect"
    std::string file;  // "" for calls without one
    bool loop = false;
    float gain = 1;
    float pitch = 1;
    float pan = 0;
    bool found = true;  // whether the file exists in the resources
  };

  void preloadBackgroundMusic(const std::string& file) override;
  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  bool isBackgroundMusicPlaying() override;
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                      float gain = 1) override;
  void preloadEffect(const std::string& file) override;
  void stopAllEffects() override;

  const std::vector<Call>& calls() const { return calls_; }
  void clear() { calls_.clear(); }
  const std::string& currentMusic() const { return music_; }

 private:
  enum class Music { Stopped, Playing, Paused };
  Call& record(const char* op, const std::string& file = "");

  std::vector<Call> calls_;
  Music state_ = Music::Stopped;
  std::string music_;
  std::set<std::string> reportedMissing_;
  unsigned nextId_ = 1;
};

}  // namespace eng
