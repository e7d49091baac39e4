/*
 * Plays nothing: play, pause, stop and preload requests are logged in calls_ through record(),
 * while a small state machine follows the music so that isBackgroundMusicPlaying can answer.
 * Effects have no state beyond the id they return.
 */
#include "engine/NullAudioPlayer.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

// The reference points into calls_, so callers fill in the remaining fields at once; the next
// record() or clear() may invalidate it.
NullAudioPlayer::Call& NullAudioPlayer::record(const char* op, const std::string& file) {
  Call c;
  c.op = op;
  c.file = file;
  if (!file.empty()) {
    // A missing sound goes unheard on a real device too: say so (once per file), so that a typo shows headless.
    c.found = FileUtils::getInstance()->isFileExist(file);
    if (!c.found && reportedMissing_.insert(file).second) log("AudioPlayer: sound not found: %s", file.c_str());
  }
  calls_.push_back(c);
  return calls_.back();
}

void NullAudioPlayer::preloadBackgroundMusic(const std::string& file) { record("preloadBackgroundMusic", file); }

void NullAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
  record("playBackgroundMusic", file).loop = loop;
  state_ = Music::Playing;
  music_ = file;
}

void NullAudioPlayer::stopBackgroundMusic() {
  record("stopBackgroundMusic");
  // music_ is kept, so currentMusic still names the last track after a stop.
  state_ = Music::Stopped;
}

void NullAudioPlayer::pauseBackgroundMusic() {
  record("pauseBackgroundMusic");
  // Only playing music can be paused, and only paused music resumed, so a resume after a stop
  // stays silent.
  if (state_ == Music::Playing) state_ = Music::Paused;
}

void NullAudioPlayer::resumeBackgroundMusic() {
  record("resumeBackgroundMusic");
  if (state_ == Music::Paused) state_ = Music::Playing;
}

bool NullAudioPlayer::isBackgroundMusicPlaying() { return state_ == Music::Playing; }

unsigned NullAudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  Call& c = record("playEffect", file);
  c.loop = loop;
  c.pitch = pitch;
  c.pan = pan;
  c.gain = gain;
  // Ids count up from 1; 0 means the file was not found.
  return c.found ? nextId_++ : 0;
}

void NullAudioPlayer::preloadEffect(const std::string& file) { record("preloadEffect", file); }

void NullAudioPlayer::stopAllEffects() { record("stopAllEffects"); }

}  // namespace eng
