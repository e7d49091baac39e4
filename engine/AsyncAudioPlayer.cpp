/*
 * Starts the opening of the real player in the background and stands in for it until it is ready.
 * Each playback call first goes through poll, which hands over as soon as the future is ready;
 * from then on calls are forwarded, and before that they only update the remembered state.
 * takeOver replays that state once, from either poll or wait.
 */
#include "engine/AsyncAudioPlayer.h"

#include <chrono>

#include "engine/NullAudioPlayer.h"

namespace eng {

// launch::async is needed: a deferred task would not run until waited for, and poll would never
// see it ready.
AsyncAudioPlayer::AsyncAudioPlayer(std::function<std::unique_ptr<AudioPlayer>()> open)
    : opening_(std::async(std::launch::async, std::move(open))) {}

AsyncAudioPlayer::~AsyncAudioPlayer() {
  if (opening_.valid()) opening_.wait();  // the backend goes with its future
}

bool AsyncAudioPlayer::poll() {
  if (backend_) return true;
  // The zero timeout only asks for the state, so this does not block.
  if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  takeOver(opening_.get());
  return true;
}

void AsyncAudioPlayer::wait() {
  if (backend_) return;
  if (opening_.valid()) takeOver(opening_.get());
}

void AsyncAudioPlayer::takeOver(std::unique_ptr<AudioPlayer> backend) {
  // A failed opening yields a null pointer; the null player takes its place, so backend_ is set
  // from here on.
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioPlayer>();
  for (const std::string& file : musicPreloads_) backend_->preloadBackgroundMusic(file);
  for (const std::string& file : effectPreloads_) backend_->preloadEffect(file);
  musicPreloads_.clear();
  effectPreloads_.clear();
  if (music_ != Music::Stopped) {
    backend_->playBackgroundMusic(musicFile_, musicLoops_);
    // Paused music is started first and then paused, so that a later resume has a track to
    // continue.
    if (music_ == Music::Paused) backend_->pauseBackgroundMusic();
  }
}

void AsyncAudioPlayer::preloadBackgroundMusic(const std::string& file) {
  if (poll())
    backend_->preloadBackgroundMusic(file);
  else
    musicPreloads_.push_back(file);
}

void AsyncAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
  if (poll()) return backend_->playBackgroundMusic(file, loop);
  music_ = Music::Playing;
  musicFile_ = file;
  musicLoops_ = loop;
}

void AsyncAudioPlayer::stopBackgroundMusic() {
  if (poll()) return backend_->stopBackgroundMusic();
  music_ = Music::Stopped;
}

void AsyncAudioPlayer::pauseBackgroundMusic() {
  if (poll()) return backend_->pauseBackgroundMusic();
  // Only playing music can become paused; otherwise a later resume would start music that had been
  // stopped.
  if (music_ == Music::Playing) music_ = Music::Paused;
}

void AsyncAudioPlayer::resumeBackgroundMusic() {
  if (poll()) return backend_->resumeBackgroundMusic();
  if (music_ == Music::Paused) music_ = Music::Playing;
}

bool AsyncAudioPlayer::isBackgroundMusicPlaying() {
  if (poll()) return backend_->isBackgroundMusicPlaying();
  return music_ == Music::Playing;
}

unsigned AsyncAudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  if (poll()) return backend_->playEffect(file, loop, pitch, pan, gain);
  return 0;
}

void AsyncAudioPlayer::preloadEffect(const std::string& file) {
  if (poll())
    backend_->preloadEffect(file);
  else
    effectPreloads_.push_back(file);
}

void AsyncAudioPlayer::stopAllEffects() {
  if (poll()) backend_->stopAllEffects();
}

}  // namespace eng
