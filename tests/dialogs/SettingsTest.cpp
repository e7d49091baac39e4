// The settings dialog over a running game, driven by taps: every switch persists and acts on the game
// at once, the auto-collect row appears only where it belongs, and the contact and how-to pages open
// over it and close again.
#include "DialogFixture.h"

#include "Waste.h"
#include "cont.h"
#include "howto.h"
#include "setting.h"

namespace dialogs_test {
namespace {

using Settings = DialogTest;

// Drives the settings dialog by taps and checks each switch in up to three places: the mark in its
// row, the stored value and the running game or audio player. selShown() reads the mark by walking
// from the dialog's root to the row and its "sel" node. It returns false both for a hidden mark
// and for a missing dialog, row or mark, so a test that cares whether a row exists asks find() as
// well. The last test opens the contact and how-to pages on top of one settings dialog that stays
// open throughout.
bool selShown(const std::string& row) {
  eng::Node* sel = eng::Director::getInstance()->getRunningScene()->findChild("settings_root");
  sel = sel != nullptr ? sel->findChild(row) : nullptr;
  sel = sel != nullptr ? sel->findChild("sel") : nullptr;
  return sel != nullptr && sel->isVisible();
}

TEST_F(Settings, SoundMusicAndNotificationSwitchesPersistAndActAtOnce) {
  startBet();
  DataManager* store = DataManager::getInstance();
  // Drops the sounds of the deal, so that opening the dialog accounts for the whole list below.
  audio()->clear();
  open("setting");
  ASSERT_NE(one<setting>(), nullptr);
  EXPECT_EQ(effects(), std::vector<std::string>{"button_ok.mp3"});
  EXPECT_EQ(find("settings_root/autocollect"), nullptr) << "not unlocked yet: the layout without the row";
  EXPECT_TRUE(selShown("sound"));
  EXPECT_TRUE(selShown("music"));
  EXPECT_TRUE(selShown("messagepush"));
  EXPECT_FALSE(selShown("lefthand"));

  // Music off stops the theme; on again starts it from the beginning.
  ASSERT_TRUE(audio()->isBackgroundMusicPlaying());
  // Music is on at this point, so the first tap stops it and the second starts it; the last audio
  // call must then be the start of the theme.
  tapNode("settings_root/music/btn");
  EXPECT_FALSE(selShown("music"));
  EXPECT_FALSE(store->getMusic());
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  tapNode("settings_root/music/btn");
  EXPECT_TRUE(store->getMusic());
  EXPECT_EQ(audio()->calls().back().op, "playBackgroundMusic");
  EXPECT_EQ(audio()->calls().back().file, "theme.mp3");

  tapNode("settings_root/messagepush/btn");
  EXPECT_FALSE(store->getMessagePush());

  // Effects off: the toggles themselves are silent, and so is the close button that follows.
  audio()->clear();
  // The switch takes effect at once: the close button tapped next would otherwise add its sound to
  // the list.
  tapNode("settings_root/sound/btn");
  EXPECT_FALSE(store->getEffect());
  tapNode("settings_root/setting/close");
  EXPECT_EQ(one<setting>(), nullptr);
  EXPECT_TRUE(effects().empty());

  // A relaunch keeps every choice, and the dialog opens showing them.
  restart();
  // Starts from the home screen even if the relaunch resumed the old table, because startBet()
  // goes home first when another scene is running.
  startBet();
  open("setting");
  EXPECT_FALSE(selShown("sound"));
  EXPECT_TRUE(selShown("music"));
  EXPECT_FALSE(selShown("messagepush"));
  audio()->clear();
  // Effects are on again after this tap, yet the toggle itself makes no sound, so the closing
  // sound is the one entry expected.
  tapNode("settings_root/sound/btn");
  tapBackdrop();
  EXPECT_EQ(one<setting>(), nullptr) << "the backdrop closes the dialog";
  EXPECT_EQ(effects(), std::vector<std::string>{"button_close.mp3"});
}

TEST_F(Settings, MusicSwitchedOnInADailyChallengePlaysItsOwnTrack) {
  startDaily();
  open("setting");
  // Two taps, off and on again, because music starts switched on. The second one has to choose the
  // track by game mode, the quest track here and not the theme.
  tapNode("settings_root/music/btn");
  tapNode("settings_root/music/btn");
  EXPECT_EQ(audio()->calls().back().file, "quest.mp3");
}

TEST_F(Settings, LeftHandSwitchRelaysThePilesAndTheirCardsAndPersists) {
  startBet();
  Command* c = Command::getInstance();
  // getWaste() is the stock in this code: the pile that cards are drawn from, while getHand()
  // receives them.
  const float stockX = c->getWaste()->getZone().x;
  Solitaire* top = c->getWaste()->top();
  ASSERT_NE(top, nullptr);
  open("setting");
  tapNode("settings_root/lefthand/btn");
  EXPECT_TRUE(selShown("lefthand"));
  EXPECT_TRUE(DataManager::getInstance()->getisLeft());
  const float leftX = c->getWaste()->getZone().x;
  EXPECT_NE(leftX, stockX) << "the stock moved to the other side";
  // The card's own position is checked too, since moving the zone alone would leave the cards
  // lying on the old side.
  EXPECT_FLOAT_EQ(top->getPosition().x, leftX) << "and its cards with it";

  // Switching back must restore the exact positions, so repeated toggling cannot make the piles
  // drift.
  tapNode("settings_root/lefthand/btn");
  EXPECT_FALSE(DataManager::getInstance()->getisLeft());
  EXPECT_FLOAT_EQ(c->getWaste()->getZone().x, stockX);
  EXPECT_FLOAT_EQ(top->getPosition().x, stockX);
}

TEST_F(Settings, AutoCollectRowReachesTheRunningGameOnlyInAnUnlockedBetGame) {
  // Stored before the game and the dialog are created, because the dialog chooses its layout, with
  // or without the row, when it opens.
  DataManager::getInstance()->setUnlockAutoCollect(true);
  startBet();
  open("setting");
  ASSERT_NE(find("settings_root/autocollect"), nullptr);
  EXPECT_FALSE(selShown("autocollect"));
  tapNode("settings_root/autocollect/btn");
  EXPECT_TRUE(selShown("autocollect"));
  EXPECT_TRUE(DataManager::getInstance()->getisAutoCollect());
  // The stored choice and the running game's flag are set by the same tap; no new deal is needed.
  EXPECT_TRUE(Command::getInstance()->getisautoFoundation());
  tapNode("settings_root/setting/close");
  open("setting");
  EXPECT_TRUE(selShown("autocollect")) << "opens showing the stored state";
  tapNode("settings_root/autocollect/btn");
  EXPECT_FALSE(Command::getInstance()->getisautoFoundation());
  EXPECT_FALSE(DataManager::getInstance()->getisAutoCollect());

  // A daily challenge never offers it, unlocked or not.
  startDaily();
  // The unlock set at the top still holds, so the missing row is due to the daily mode. The ASSERT
  // below makes sure that the dialog is open, as a missing dialog would also have no row.
  open("setting");
  ASSERT_NE(one<setting>(), nullptr);
  EXPECT_EQ(find("settings_root/autocollect"), nullptr);
}

TEST_F(Settings, ContactAndHowToPagesOpenOverTheSettingsAndEachOfTheirButtonsCloses) {
  struct Case {
    const char* opener;
    const char* closer;  // "" = the backdrop
    bool isContact;
  };
  const Case cases[] = {{"contact", "cont/ok", true},
                        {"contact", "cont/close", true},
                        {"contact", "", true},
                        {"howto", "howto/close", false},
                        {"howto", "", false}};
  startBet();
  open("setting");
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.opener) + " closed by " + (*k.closer ? k.closer : "the backdrop"));
    audio()->clear();
    tapNode(std::string("settings_root/setting/") + k.opener);
    app().step();
    EXPECT_EQ(effects(), std::vector<std::string>{"button_ok.mp3"});
    const size_t pages = k.isContact ? all<cont>().size() : all<howto>().size();
    ASSERT_EQ(pages, 1u);
    // The cast gives both branches a common type; a pointer to cont and one to howto have none
    // that the conditional operator could find by itself.
    eng::Node* page = k.isContact ? static_cast<eng::Node*>(all<cont>().front()) : all<howto>().front();
    // The page hangs under the settings dialog, with a z-order of 100 to lie above its other
    // children.
    EXPECT_EQ(page->getParent(), one<setting>());
    EXPECT_EQ(page->getLocalZOrder(), 100);
    if (*k.closer)
      tapNode(std::string(k.isContact ? "cont_root/" : "howto_root/") + k.closer);
    else
      tapBackdrop();
    // Both kinds are checked whichever was opened, so no page is left over for the next case.
    EXPECT_TRUE(all<cont>().empty());
    EXPECT_TRUE(all<howto>().empty());
    // The loop relies on this: the next case taps its opener in the same dialog without opening
    // the settings again.
    EXPECT_NE(one<setting>(), nullptr) << "the settings stay open";
    EXPECT_EQ(effects().back(), "button_close.mp3");
  }
}

}  // namespace
}  // namespace dialogs_test
