/*
 * Checks sound playback and the touch button. The sound tests put a recording player in place of
 * the real one and compare the calls AudioEngine makes on it, including those set off by
 * numManager. The button tests send touches straight to the dispatcher and advance frames by hand,
 * because a button still bouncing from its last release does not take a new touch.
 */
#include "DataManager.h"
#include "EconomyFixture.h"
#include "IButton.h"
#include "engine/NullAudioPlayer.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

class SoundTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    auto owned = std::make_unique<eng::NullAudioPlayer>();
    // The plain pointer is taken before the move, which leaves owned empty. The audio layer owns
    // the player from then on, so the pointer holds only while that player stays installed.
    player = owned.get();
    eng::AudioPlayer::setInstance(std::move(owned));
  }
  std::vector<std::string> ops() const {
    std::vector<std::string> out;
    // Queries about whether music is playing are left out, so the expected lists name only calls
    // that change something, such as "playEffect coin.mp3".
    for (const auto& c : player->calls())
      if (c.op != "isBackgroundMusicPlaying") out.push_back(c.op + (c.file.empty() ? "" : " " + c.file));
    return out;
  }
  eng::NullAudioPlayer* player = nullptr;
};

TEST_F(SoundTest, DisabledMusicDoesNothingAndSwitchingItOnStartsTheModesTrack) {
  DataManager::getInstance()->setMusic(false);
  // The engine is recreated after the switch is stored, so that the new instance starts with music
  // off.
  AudioEngine::resetInstance();
  AudioEngine* audio = AudioEngine::getInstance();
  EXPECT_FALSE(audio->getMusicEnable());
  audio->enterBet();
  audio->pauseMusic();
  audio->resumeMusic();
  audio->stopMusic();
  // Looks at the raw calls and not ops(), so even a query to the player would fail here.
  EXPECT_TRUE(player->calls().empty());

  // Switching on stores the setting and starts the track of the mode passed in, which is quest.mp3
  // for the daily game.
  audio->setMusicEnable(true, GameMode_Daily);
  EXPECT_TRUE(DataManager::getInstance()->getMusic());
  EXPECT_EQ(player->currentMusic(), "quest.mp3");
  ASSERT_FALSE(player->calls().empty());
  EXPECT_TRUE(player->calls().back().loop);

  player->clear();
  audio->enterBet();  // the track playing is stopped and the theme starts from the beginning
  EXPECT_EQ(ops(), (std::vector<std::string>{"stopBackgroundMusic", "playBackgroundMusic theme.mp3"}));
  player->clear();
  audio->setMusicEnable(false, GameMode_Bet);
  EXPECT_FALSE(player->isBackgroundMusicPlaying());
  EXPECT_FALSE(DataManager::getInstance()->getMusic());
}

TEST_F(SoundTest, EffectsFollowTheirSwitch) {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->button_ok();
  numManager::getInstance()->addCoin(5);
  numManager::getInstance()->addDiamon(5, true);
  EXPECT_EQ(ops(), (std::vector<std::string>{"playEffect button_ok.mp3", "playEffect coin.mp3", "playEffect gem.mp3"}));
  // The switch is stored as well as applied, and it silences effects without touching the player.
  audio->setEffectEnable(false);
  EXPECT_FALSE(DataManager::getInstance()->getEffect());
  player->clear();
  audio->foundation();
  audio->mega_win();
  EXPECT_TRUE(player->calls().empty());
}

class ButtonTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    picture = eng::Sprite::create();
    picture->setContentSize(eng::Size{100, 60});
    picture->setPosition(400, 500);  // centred: covers x 350..450, y 470..530
    scene->addChild(picture);
    button = IButton::create(picture);
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    button->addClickEvent([this] { ++clicks; });
    frame(1.0f / 60);
  }
  eng::TouchDispatcher* touch() { return eng::Director::getInstance()->getTouchDispatcher(); }

  eng::Sprite* picture = nullptr;
  IButton* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, PressSwellsReleaseBouncesAndClicksOncePerFinishedBounce) {
  touch()->touchesBegan(1, {400, 500});
  // Gives the swelling time to reach its full 1.2 before the scale is read.
  advance(0.06f);
  EXPECT_FLOAT_EQ(picture->getScale(), 1.2f);
  touch()->touchesMoved(1, {700, 900});  // sliding off still clicks
  touch()->touchesEnded(1, {700, 900});
  EXPECT_EQ(clicks, 1);  // at once, not after the bounce

  touch()->touchesBegan(2, {400, 500});  // the bounce is still running: not claimed
  touch()->touchesEnded(2, {400, 500});
  EXPECT_EQ(clicks, 1);
  // Lets the bounce finish, which returns the picture to its normal size and makes the button
  // ready for the next touch.
  advance(0.2f);
  EXPECT_FLOAT_EQ(picture->getScale(), 1.0f);

  touch()->touchesBegan(3, {100, 100});  // outside the picture
  touch()->touchesEnded(3, {100, 100});
  EXPECT_EQ(clicks, 1);

  // Near the corner but inside the picture. No frame runs between press and release, so a click
  // does not depend on the swelling having finished.
  touch()->touchesBegan(4, {440, 520});
  touch()->touchesEnded(4, {440, 520});
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, AHiddenButtonNeitherAnimatesNorClicks) {
  button->hide();
  EXPECT_FALSE(button->getVisi());
  touch()->touchesBegan(1, {400, 500});
  touch()->touchesEnded(1, {400, 500});
  EXPECT_EQ(clicks, 0);
  // The picture must not move either: a hidden button ignores the touch from the start instead of
  // only dropping the click.
  EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);
  button->show();
  touch()->touchesBegan(2, {400, 500});
  touch()->touchesEnded(2, {400, 500});
  EXPECT_EQ(clicks, 1);

  button->addClickEvent(nullptr);  // no callback: the bounce alone
  // The bounce of the previous click has to end first, or the next touch would not be taken and
  // the check for a running bounce would prove nothing.
  advance(0.3f);
  touch()->touchesBegan(3, {400, 500});
  touch()->touchesEnded(3, {400, 500});
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(picture->getNumberOfRunningActions(), 0u);
}
