#pragma once
// The engine's simple audio player: one background-music track and one-shot sound effects.
// AudioPlayer::getInstance() is the backend in use: the null backend until a program installs another
// (the desktop installs the SDL_mixer one).

#include <memory>
#include <string>

namespace eng {

class AudioPlayer {
 public:
  virtual ~AudioPlayer();

  virtual void preloadBackgroundMusic(const std::string& file) = 0;
  virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
  virtual void stopBackgroundMusic() = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  virtual bool isBackgroundMusicPlaying() = 0;

  // Returns an id for the sound, 0 when it could not be played.
  virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                              float gain = 1) = 0;
  virtual void preloadEffect(const std::string& file) = 0;
  virtual void stopAllEffects() = 0;

  static AudioPlayer* getInstance();
  // Installs a backend; a null pointer puts back a fresh null backend.
  static void setInstance(std::unique_ptr<AudioPlayer> player);
};

}  // namespace eng
