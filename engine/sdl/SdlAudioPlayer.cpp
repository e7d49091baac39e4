#include "engine/sdl/SdlAudioPlayer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <dlfcn.h>
#include <SDL_mixer.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NullAudioPlayer.h"

namespace eng {

namespace {
constexpr int kChannels = 16;

// ALSA writes its own lines to stderr while SDL looks for a device ("Unknown PCM default" on a machine with
// no sound card); the one line below says what matters. Its library is asked by name, as SDL itself does, so
// a system without ALSA loses nothing.
extern "C" void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(quietAlsa);
  // The library stays loaded for SDL, which opens it next.
}
}  // namespace

std::unique_ptr<AudioPlayer> SdlAudioPlayer::create() {
  silenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("AudioPlayer: no audio (%s); sound is off", SDL_GetError());
    return std::make_unique<NullAudioPlayer>();
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("AudioPlayer: no audio device (%s); sound is off", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<NullAudioPlayer>();
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<AudioPlayer>(new SdlAudioPlayer());
}

SdlAudioPlayer::~SdlAudioPlayer() {
  // Playback stops first, then the loaded files are freed while the mixer is still open, and the
  // device closes last.
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [name, m] : music_)
    if (m) Mix_FreeMusic(m);
  for (auto& [name, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The map owns the returned track, so callers must not free it. Since a failure is cached too, a
// file that appears later is not picked up by this player.
Mix_Music* SdlAudioPlayer::music(const std::string& file) {
  auto it = music_.find(file);
  if (it != music_.end()) return it->second;
  std::string path = FileUtils::getInstance()->fullPathForFilename(file);
  Mix_Music* m = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
  if (!m) log("AudioPlayer: cannot load music %s: %s", file.c_str(), path.empty() ? "not found" : Mix_GetError());
  music_[file] = m;
  return m;
}

Mix_Chunk* SdlAudioPlayer::chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  std::string path = FileUtils::getInstance()->fullPathForFilename(file);
  Mix_Chunk* c = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
  if (!c) log("AudioPlayer: cannot load sound %s: %s", file.c_str(), path.empty() ? "not found" : Mix_GetError());
  chunks_[file] = c;
  return c;
}

void SdlAudioPlayer::preloadBackgroundMusic(const std::string& file) { music(file); }

void SdlAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
  Mix_Music* m = music(file);
  if (!m) return;
  // Playing a track restarts it from the beginning, even when it is the one already playing.
  Mix_HaltMusic();
  // For music the number counts plays: 1 is once and -1 repeats without end.
  if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) log("AudioPlayer: cannot play %s: %s", file.c_str(), Mix_GetError());
}

void SdlAudioPlayer::stopBackgroundMusic() { Mix_HaltMusic(); }

void SdlAudioPlayer::pauseBackgroundMusic() { Mix_PauseMusic(); }

void SdlAudioPlayer::resumeBackgroundMusic() { Mix_ResumeMusic(); }

// SDL_mixer still reports a paused track as playing, so both states are asked.
bool SdlAudioPlayer::isBackgroundMusicPlaying() { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

unsigned SdlAudioPlayer::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain) {
  // SDL_mixer has no per-channel pitch; the game only ever plays at pitch 1, so it is ignored.
  Mix_Chunk* c = chunk(file);
  if (!c) return 0;
  // Channel -1 takes a free one. Here the number counts repeats after the first play, so 0 is
  // once, where music uses 1.
  int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0) return 0;  // every channel busy: this effect is dropped
  // NaN would pass through clamp and has no defined rounding, so a non-finite gain counts as full
  // volume.
  float g = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 1.0f;
  // The volume stays with the channel after its effect ends, so it is set on each play; otherwise
  // this effect would inherit the last one's.
  Mix_Volume(channel, static_cast<int>(std::lround(g * MIX_MAX_VOLUME)));
  float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
  // Only the side away from the pan gets quieter: pan 0.5 gives left 127.5, rounded to 128, and
  // right 255, while pan 0 leaves both at 255.
  auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p)));
  auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p)));
  Mix_SetPanning(channel, left, right);
  // Channel 0 is a valid channel, so the returned number is one higher and 0 can mean that nothing
  // was played.
  return static_cast<unsigned>(channel) + 1;
}

void SdlAudioPlayer::preloadEffect(const std::string& file) { chunk(file); }

void SdlAudioPlayer::stopAllEffects() { Mix_HaltChannel(-1); }

}  // namespace eng
