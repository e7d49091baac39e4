#pragma once
// An audio player whose backend opens on a thread of its own, so that finding and opening a sound
// device (a tenth of a second, more when there is none) does not hold up the first frame. Until the
// backend is there, the music asked for and its state (playing, paused, stopped) and the preloads are
// remembered and handed over when it arrives; effects asked for meanwhile are not played, as a sound
// that late would be out of place. All calls come from one thread (the main one), like any player's.

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioPlayer.h"

namespace eng {

class AsyncAudioPlayer : public AudioPlayer {
 public:
  explicit AsyncAudioPlayer(std::function<std::unique_ptr<AudioPlayer>()> open);
  ~AsyncAudioPlayer() override;  // waits for the backend, then closes it

  // Takes the backend over once it has opened; call once a frame. True when it is there.
  bool poll();
  // Waits until the backend has opened (or failed to).
  void wait();
  AudioPlayer* backend() const { return backend_.get(); }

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

 private:
  void takeOver(std::unique_ptr<AudioPlayer> backend);

  std::future<std::unique_ptr<AudioPlayer>> opening_;
  std::unique_ptr<AudioPlayer> backend_;
  // What was asked before the backend arrived.
  enum class Music { Stopped, Playing, Paused };
  Music music_ = Music::Stopped;
  std::string musicFile_;
  bool musicLoops_ = false;
  std::vector<std::string> musicPreloads_, effectPreloads_;
};

}  // namespace eng
