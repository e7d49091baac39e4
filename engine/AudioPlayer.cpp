/*
 * Holds the one audio backend, made on first use; installing another destroys the old one, so
 * pointers from getInstance() must not be kept across setInstance().
 */
#include "engine/AudioPlayer.h"

#include "engine/NullAudioPlayer.h"

namespace eng {

namespace {
std::unique_ptr<AudioPlayer>& slot() {
  static std::unique_ptr<AudioPlayer> player = std::make_unique<NullAudioPlayer>();
  return player;
}
}  // namespace

AudioPlayer::~AudioPlayer() = default;

AudioPlayer* AudioPlayer::getInstance() { return slot().get(); }

void AudioPlayer::setInstance(std::unique_ptr<AudioPlayer> player) {
  slot() = player ? std::move(player) : std::make_unique<NullAudioPlayer>();
}

}  // namespace eng
