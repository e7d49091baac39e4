/*
 * Checks the audio player behind its common interface in three forms: the null backend that only
 * records calls, the SDL_mixer backend, and the wrapper that opens its device on another thread.
 * The null backend doubles as the measuring tool, because its call list shows what a caller or the
 * wrapper passed on and in which order. The player instance, the file search paths and SDL's
 * driver variable are process-wide, so the fixture sets up the paths before each test and clears
 * all three afterwards. Sound names are resolved through FileUtils, so the search paths must be in
 * place before anything is played.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/AsyncAudioPlayer.h"
#include "engine/AudioPlayer.h"
#include "engine/NullAudioPlayer.h"
#include "engine/sdl/SdlAudioPlayer.h"
#include "engine_services/ServicesFixture.h"

using eng::AudioPlayer;
using eng::FileUtils;
using eng::NullAudioPlayer;
using services_test::LogCapture;

namespace {

// The SDL test decodes each of these files, so a name added here needs a real file in one of the
// fixture's search folders.
const char* const kMusic[] = {"theme.mp3", "quest.mp3"};
const char* const kEffects[] = {"button_ok.mp3", "button_prop.mp3", "button_close.mp3", "deal_init.mp3",  "nomove.mp3",
                                "move.mp3",      "flip.mp3",        "flip_back.mp3",    "foundation.mp3", "coin.mp3",
                                "gem.mp3",       "small_win.mp3",   "mega_win.mp3",     "level_up.mp3",   "bonus.mp3"};

// Points the file lookup at the build folder's resources, with "res" searched before "QOB".
class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils& fu = *FileUtils::getInstance();
    fu.setResourceRoot(SOLITAIRE_BUILD_DIR);
    fu.clearSearchPaths();
    fu.addSearchPath("res");
    fu.addSearchPath("QOB");
  }
  void TearDown() override {
    // Dropping the instance keeps one test's player from reaching the next, and clearing the
    // variable lets the next test choose its own driver.
    AudioPlayer::setInstance(nullptr);
    unsetenv("SDL_AUDIODRIVER");
    FileUtils::getInstance()->reset();
  }
};

}  // namespace

TEST_F(Audio, NullBackendRecordsEveryCallAndKeepsTheMusicState) {
  AudioPlayer::setInstance(nullptr);
  // With no instance set, getInstance() is expected to supply the null backend; the cast gives
  // access to its call list.
  auto* null = dynamic_cast<NullAudioPlayer*>(AudioPlayer::getInstance());
  ASSERT_NE(null, nullptr);
  AudioPlayer& a = *null;

  a.preloadBackgroundMusic("theme.mp3");
  EXPECT_FALSE(a.isBackgroundMusicPlaying());
  a.resumeBackgroundMusic();  // nothing paused: stays stopped
  EXPECT_FALSE(a.isBackgroundMusicPlaying());
  a.playBackgroundMusic("quest.mp3", true);
  EXPECT_TRUE(a.isBackgroundMusicPlaying());
  a.pauseBackgroundMusic();
  EXPECT_FALSE(a.isBackgroundMusicPlaying());
  a.resumeBackgroundMusic();
  EXPECT_TRUE(a.isBackgroundMusicPlaying());
  a.stopBackgroundMusic();
  a.pauseBackgroundMusic();
  a.resumeBackgroundMusic();  // stopped music is not brought back by resume
  EXPECT_FALSE(a.isBackgroundMusicPlaying());

  unsigned first = a.playEffect("coin.mp3", false, 1.0f, -0.5f, 0.25f);
  unsigned second = a.playEffect("coin.mp3");
  // 0 is the answer for an effect that did not play, so real ids must differ from 0 as well as
  // from each other, even for the same file.
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  a.stopAllEffects();

  std::vector<std::string> ops;
  // Calls without a file leave a trailing blank, which is why entries such as
  // "pauseBackgroundMusic " end in one.
  for (const auto& c : null->calls()) ops.push_back(c.op + " " + c.file);
  EXPECT_EQ(ops, (std::vector<std::string>{
                     "preloadBackgroundMusic theme.mp3", "resumeBackgroundMusic ", "playBackgroundMusic quest.mp3",
                     "pauseBackgroundMusic ", "resumeBackgroundMusic ", "stopBackgroundMusic ", "pauseBackgroundMusic ",
                     "resumeBackgroundMusic ", "playEffect coin.mp3", "playEffect coin.mp3", "stopAllEffects "}));
  // Entry 8 is the first playEffect and entry 2 is playBackgroundMusic, counted from 0 in the list
  // above. A call added earlier in the test shifts both.
  const auto& effect = null->calls()[8];
  EXPECT_FALSE(effect.loop);
  EXPECT_FLOAT_EQ(effect.pan, -0.5f);
  EXPECT_FLOAT_EQ(effect.gain, 0.25f);
  EXPECT_TRUE(null->calls()[2].loop);

  LogCapture log;
  // Emptying the list makes the two failed plays entries 0 and 1. Both are still recorded, marked
  // as not found, although only the first is logged.
  null->clear();
  EXPECT_EQ(a.playEffect("no_such_sound.mp3"), 0u);
  EXPECT_EQ(a.playEffect("no_such_sound.mp3"), 0u);
  ASSERT_EQ(null->calls().size(), 2u);
  EXPECT_FALSE(null->calls()[0].found);
  EXPECT_EQ(log.lines.size(), 1u);  // reported once, not on every play
}

// Needs SDL's dummy audio driver, which plays into nothing at real speed.
TEST_F(Audio, SdlBackendDecodesAndPlaysEveryGameSound) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<AudioPlayer> player = eng::SdlAudioPlayer::create();
  // create() falls back to the null backend when no device opens. That would make the decoding
  // checks below meaningless, so the test is skipped instead of failed.
  if (dynamic_cast<NullAudioPlayer*>(player.get())) GTEST_SKIP() << "no SDL audio driver";
  AudioPlayer& a = *player;

  for (const char* m : kMusic) {
    SCOPED_TRACE(m);
    // Loaded straight through SDL_mixer to measure its length, which relies on the device that
    // create() opened. The player then loads the same file by its own route.
    Mix_Music* music = Mix_LoadMUS(FileUtils::getInstance()->fullPathForFilename(m).c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_GE(Mix_MusicDuration(music), 30.0);  // a loop long enough not to grate
    EXPECT_LE(Mix_MusicDuration(music), 120.0);
    Mix_FreeMusic(music);
    a.playBackgroundMusic(m, true);
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
  }
  a.pauseBackgroundMusic();
  EXPECT_FALSE(a.isBackgroundMusicPlaying());
  a.resumeBackgroundMusic();
  EXPECT_TRUE(a.isBackgroundMusicPlaying());
  a.stopBackgroundMusic();
  EXPECT_FALSE(a.isBackgroundMusicPlaying());

  int rate = 0, channels = 0;
  Uint16 format = 0;
  // Mix_QuerySpec returns how many times the device has been opened, so 1 also shows that it was
  // opened exactly once.
  ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
  // Mix_LoadWAV converts samples to the device's format, so a chunk's byte length divided by this
  // rate is its duration. At 44100 Hz, stereo and 16 bits the rate is 176400 bytes a second, and
  // the limits below would mean more than 8820 and fewer than 529200 bytes.
  const double bytesPerSecond = rate * channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
  for (const char* e : kEffects) {
    SCOPED_TRACE(e);
    Mix_Chunk* chunk = Mix_LoadWAV(FileUtils::getInstance()->fullPathForFilename(e).c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    double seconds = chunk->alen / bytesPerSecond;  // effects are short but not empty
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 3.0);
    Mix_FreeChunk(chunk);
    // The mixer has a limited number of channels and this loop starts more effects than its
    // default of eight. Stopping the earlier ones keeps a full mixer from looking like a broken
    // file.
    a.stopAllEffects();
    EXPECT_NE(a.playEffect(e, false, 1.0f, 0.3f, 0.8f), 0u);
  }

  LogCapture log;
  EXPECT_EQ(a.playEffect("no_such_sound.mp3"), 0u);
  a.playBackgroundMusic("no_such_music.mp3", true);
  EXPECT_FALSE(a.isBackgroundMusicPlaying());
  // One line for the missing effect and one for the missing music.
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(Audio, WithoutAnAudioDeviceTheNullBackendTakesOverWithOneLogLine) {
  // SDL fails to start audio under a driver name it does not know, which stands for a machine
  // without sound.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  std::unique_ptr<AudioPlayer> player = eng::SdlAudioPlayer::create();
  EXPECT_NE(dynamic_cast<NullAudioPlayer*>(player.get()), nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
  player->playBackgroundMusic("theme.mp3", true);
  // The fallback still keeps the music state, so callers get consistent answers without hearing
  // anything.
  EXPECT_TRUE(player->isBackgroundMusicPlaying());
}

// The device opens on a thread of its own: what the game asked meanwhile reaches it once it is open,
// in the state it was left in, and effects of that moment are dropped rather than played late.
TEST_F(Audio, PlayerOpeningInTheBackgroundHandsOverTheMusicAndPreloads) {
  struct Case {
    const char* what;
    std::function<void(AudioPlayer&)> before;
    std::vector<std::string> expectedOps;  // what the backend sees on taking over
    bool playing;
  };
  const std::vector<Case> cases = {
      {"music asked for",
       [](AudioPlayer& p) {
         // The preload and the play request are both handed over, in the order they were made.
         p.preloadBackgroundMusic("theme.mp3");
         p.playBackgroundMusic("theme.mp3", true);
       },
       {"preloadBackgroundMusic", "playBackgroundMusic"},
       true},
      {"music paused meanwhile",
       [](AudioPlayer& p) {
         // The pause is handed over after the play, so the backend ends up holding paused music
         // that can be resumed.
         p.playBackgroundMusic("quest.mp3", true);
         p.pauseBackgroundMusic();
       },
       {"playBackgroundMusic", "pauseBackgroundMusic"},
       false},
      {"music stopped again, an effect dropped",
       [](AudioPlayer& p) {
         // Play followed by stop cancels out, so neither reaches the backend. The effect returns 0
         // at once and is not kept either; only the preload remains.
         p.preloadEffect("move.mp3");
         p.playBackgroundMusic("theme.mp3", true);
         p.stopBackgroundMusic();
         EXPECT_EQ(p.playEffect("move.mp3"), 0u);
       },
       {"preloadEffect"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A promise gives out its future only once, so every case needs a new one. It is declared
    // before the player because the opening function uses it by reference.
    std::promise<void> deviceFound;
    NullAudioPlayer* device = nullptr;
    eng::AsyncAudioPlayer player([&] {
      // Holds the opening back until set_value(), so the calls made by c.before are certain to
      // arrive while there is no device.
      deviceFound.get_future().wait();
      auto made = std::make_unique<NullAudioPlayer>();
      // Ownership moves to the player on return; this plain pointer is kept only to inspect the
      // calls.
      device = made.get();
      return std::unique_ptr<AudioPlayer>(std::move(made));
    });
    EXPECT_FALSE(player.poll());
    c.before(player);
    // Before the device exists the player has to answer from the state it keeps itself.
    EXPECT_EQ(player.isBackgroundMusicPlaying(), c.playing);
    deviceFound.set_value();
    // The opening thread writes device, so it must not be read before wait() has returned.
    player.wait();
    ASSERT_NE(device, nullptr);
    std::vector<std::string> ops;
    for (const auto& call : device->calls()) ops.push_back(call.op);
    EXPECT_EQ(ops, c.expectedOps);
    EXPECT_EQ(player.isBackgroundMusicPlaying(), c.playing);
    // From now on every call goes straight through.
    EXPECT_NE(player.playEffect("move.mp3"), 0u);
    EXPECT_EQ(device->calls().back().op, "playEffect");
  }
}
