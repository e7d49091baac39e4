#pragma once
// Sound through SDL_mixer: looping background music and effects with gain and pan, decoded from the game's
// ".mp3" files. create() falls back to the null backend, with one log line, when no audio device opens.

#include <map>
#include <memory>
#include <string>

#include "engine/AudioPlayer.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace eng {

class SdlAudioPlayer : public AudioPlayer {
 public:
  static std::unique_ptr<AudioPlayer> create();
  ~SdlAudioPlayer() override;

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
  SdlAudioPlayer() = default;
  Mix_Music* music(const std::string& file);
  Mix_Chunk* chunk(const std::string& file);

  std::map<std::string, Mix_Music*> music_;  // null entries remember files that failed to load
  std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace eng
