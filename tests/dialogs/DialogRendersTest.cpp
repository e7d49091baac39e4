// Pictures of each dialog open over a game, for a person to look at; labelled "screenshots" (ctest -L
// screenshots runs them, -LE screenshots leaves them out). They write <build>/dialogs_*.png.
#include "DialogFixture.h"
#include "engine/sdl/SdlOffscreen.h"

#include "setting.h"
#include "unlockAutoCollect.h"

namespace dialogs_test {
namespace {

using DialogRenders = DialogTest;

TEST_F(DialogRenders, EachDialogOverABetGame) {
  const std::string dir = SOLITAIRE_BUILD_DIR "/dialogs_";
  eng::sdl::installOffscreenRenderer();
  DataManager::getInstance()->setUnlockAutoCollect(true);
  startBet();
  open("setting");
  EXPECT_TRUE(app().renderPng(dir + "settings.png"));
  tapNode("settings_root/setting/howto");
  app().advance(0.3f);
  EXPECT_TRUE(app().renderPng(dir + "howto.png"));
  tapNode("howto_root/howto/close");
  tapNode("settings_root/setting/contact");
  app().advance(0.3f);
  EXPECT_TRUE(app().renderPng(dir + "contact.png"));
  tapNode("cont_root/cont/close");
  tapNode("settings_root/setting/close");
  open("exit");
  EXPECT_TRUE(app().renderPng(dir + "exit_bet.png"));
  tapNode("exit_root/close");
  DataManager::getInstance()->setLevelnum(4);
  DataManager::getInstance()->setUnlockAutoCollect(false);
  DataManager::getInstance()->removeSavedGame();  // the next launch opens at home, not in the game left here
  restart();
  Start::setNextDealSeed(kPlayableSeed);
  tapNode("play");
  for (int i = 0; i < 300 && all<unlockAutoCollect>().empty(); ++i) app().step();
  app().advance(0.8f);  // the title holds in the middle
  EXPECT_TRUE(app().renderPng(dir + "unlock_title.png"));
  app().advance(1.7f);
  EXPECT_TRUE(app().renderPng(dir + "unlock.png"));
  startDaily();
  open("exit");
  EXPECT_TRUE(app().renderPng(dir + "exit_daily.png"));
}

}  // namespace
}  // namespace dialogs_test
