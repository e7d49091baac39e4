/*
 * Plays music and effects through the engine's audio player, gated by two switches cached from
 * DataManager. The switches are read once, when the singleton is first created, and each setter
 * updates the cached copy and the store together. Music requests meet in playMusic() and effects
 * in playEffect(), which do nothing while their switch is off.
 */
#include "AudioEngine.h"

#include "DataManager.h"
#include "engine/AudioPlayer.h"

namespace {
// Null until first use and again after resetInstance(), so the next getInstance() builds a new
// object with freshly read switches.
AudioEngine* g_instance = nullptr;

std::string fileOf(const std::string& name) { return name + ".mp3"; }
eng::AudioPlayer* player() { return eng::AudioPlayer::getInstance(); }
}  // namespace

AudioEngine* AudioEngine::getInstance() {
  if (g_instance == nullptr) g_instance = new AudioEngine();
  return g_instance;
}

void AudioEngine::resetInstance() {
  // Pointers obtained from getInstance() earlier dangle after this.
  delete g_instance;
  g_instance = nullptr;
}

AudioEngine::AudioEngine()
    : musicEnable(DataManager::getInstance()->getMusic()), effectEnable(DataManager::getInstance()->getEffect()) {}

void AudioEngine::setEffectEnable(bool enable) {
  effectEnable = enable;
  DataManager::getInstance()->setEffect(enable);
}

void AudioEngine::setMusicEnable(bool enable, GameMode mode) {
  // Set before playMusic() is called, which would otherwise return at once on the old value.
  musicEnable = enable;
  DataManager::getInstance()->setMusic(enable);
  if (enable) {
    // Only a bet game has the theme; the daily track is the default for everything else.
    playMusic(mode == GameMode_Bet ? "theme" : "quest");
  } else if (player()->isBackgroundMusicPlaying()) {
    // Goes to the player directly: stopMusic() checks musicEnable, which is already false here,
    // and would leave the track running.
    player()->stopBackgroundMusic();
  }
}

void AudioEngine::init() {
  player()->preloadBackgroundMusic(fileOf("theme"));
  player()->preloadBackgroundMusic(fileOf("quest"));
}

void AudioEngine::playMusic(const std::string& name) {
  if (!musicEnable) return;
  // The running track is stopped even if it is the one asked for, so a repeated call starts it
  // from the beginning.
  if (player()->isBackgroundMusicPlaying()) player()->stopBackgroundMusic();
  player()->playBackgroundMusic(fileOf(name), true);
}

void AudioEngine::enterBet() { playMusic("theme"); }
void AudioEngine::enterDaily() { playMusic("quest"); }

void AudioEngine::stopMusic() {
  if (musicEnable && player()->isBackgroundMusicPlaying()) player()->stopBackgroundMusic();
}

void AudioEngine::pauseMusic() {
  if (musicEnable && player()->isBackgroundMusicPlaying()) player()->pauseBackgroundMusic();
}

void AudioEngine::resumeMusic() {
  // No check for playing music here, unlike in pauseMusic(): a paused track does not count as
  // playing.
  if (musicEnable) player()->resumeBackgroundMusic();
}

void AudioEngine::playEffect(const std::string& name) {
  if (effectEnable) player()->playEffect(fileOf(name), false, 1.0f, 0.0f, 1.0f);
}

// Each effect's name is also its file name, so this one plays button_ok.mp3; the switch is checked
// in playEffect().
void AudioEngine::button_ok() { playEffect("button_ok"); }
void AudioEngine::button_prop() { playEffect("button_prop"); }
void AudioEngine::button_close() { playEffect("button_close"); }
void AudioEngine::deal_init() { playEffect("deal_init"); }
void AudioEngine::nomove() { playEffect("nomove"); }
void AudioEngine::move() { playEffect("move"); }
void AudioEngine::flip() { playEffect("flip"); }
void AudioEngine::flip_back() { playEffect("flip_back"); }
void AudioEngine::foundation() { playEffect("foundation"); }
void AudioEngine::coin() { playEffect("coin"); }
void AudioEngine::gem() { playEffect("gem"); }
void AudioEngine::small_win() { playEffect("small_win"); }
void AudioEngine::mega_win() { playEffect("mega_win"); }
void AudioEngine::level_up() { playEffect("level_up"); }
void AudioEngine::bonus() { playEffect("bonus"); }
