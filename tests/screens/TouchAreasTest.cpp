// Every button on every screen takes a press anywhere on the picture a player sees for it: the centre of
// its picture and of each piece drawn on it (a price pill, a caption, a badge) reaches that button first,
// at the narrowest, the design and the widest screen.
#include "ScreensFixture.h"

#include "Daily.h"
#include "GameScene.h"
#include "Store.h"
#include "bonus.h"
#include "exit_notice.h"
#include "levelup.h"
#include "paycoin.h"
#include "prop_purchase.h"
#include "setting.h"
#include "unlockAutoCollect.h"
#include "win.h"

namespace screens_test {
namespace {

class TouchAreas : public ScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  TouchAreas() { frameWidth = GetParam(); }

  eng::Node* tableUi() { return find("Game_ui"); }

  // Opens a dialog over the running screen's layer, lets it pop in, checks it, and removes it.
  void checkDialog(const std::string& name, eng::Node* dialog, eng::Node* parent, std::vector<std::string>& faults) {
    ASSERT_NE(dialog, nullptr) << name;
    ASSERT_NE(parent, nullptr) << name;
    parent->addChild(dialog, 905);
    app().advance(2.6f);  // pop-ins, and the unlock dialog's title flight
    for (const std::string& f : pressEveryCentre(name)) faults.push_back(f);
    dialog->removeFromParent();
    app().step();
  }
};

TEST_P(TouchAreas, EveryButtonTakesTheCentreOfItsPicture) {
  std::vector<std::string> faults;
  auto add = [&](const std::vector<std::string>& more) { faults.insert(faults.end(), more.begin(), more.end()); };

  add(pressEveryCentre("home"));
  EXPECT_GT(pressables().size(), 8u);

  tapNode("up_2");
  app().advance(0.4f);
  ASSERT_EQ(all<Store>().size(), 1u);
  add(pressEveryCentre("store"));
  all<Store>().front()->removeFromParent();
  app().step();

  tapNode("daily");
  app().advance(0.4f);
  ASSERT_EQ(all<Daily>().size(), 1u);
  add(pressEveryCentre("daily"));
  all<Daily>().front()->removeFromParent();
  app().step();

  Start* home = running<Start>();
  checkDialog("paycoin ok", paycoin::create(5000), home, faults);
  checkDialog("paycoin short", paycoin::create(0), home, faults);
  checkDialog("levelup", levelup::create(1000, 10), home, faults);
  checkDialog("bonus", bonus::create(bonus_diamond, 20), home, faults);

  startBet();
  add(pressEveryCentre("table"));
  EXPECT_GE(pressables().size(), 5u);
  for (bool withAutoCollect : {true, false}) {
    checkDialog(withAutoCollect ? "settings with auto-collect" : "settings", setting::create(withAutoCollect),
                tableUi(), faults);
  }
  open("setting");
  tapNode("settings_root/setting/howto");
  app().advance(0.4f);
  add(pressEveryCentre("how to play"));
  tapNode("howto_root/howto/close");
  tapNode("settings_root/setting/contact");
  app().advance(0.4f);
  add(pressEveryCentre("contact"));
  tapNode("cont_root/cont/close");
  tapNode("settings_root/setting/close");
  open("exit");
  add(pressEveryCentre("leave bet game"));
  tapNode("exit_root/exit/close");
  for (prop_purchase_type type :
       {prop_purchase_type(0), prop_purchase_type(1), prop_purchase_type(2), prop_purchase_type(3)}) {
    checkDialog("purchase " + std::to_string(type), prop_purchase::create(type), running<GameScene>(), faults);
  }
  checkDialog("first exit notice", exit_notice::create(), running<GameScene>(), faults);
  checkDialog("unlock auto-collect", unlockAutoCollect::create(), tableUi(), faults);
  checkDialog("win bet", win::create(numManager::getInstance()->getWininfo()), running<GameScene>(), faults);

  startDaily();
  add(pressEveryCentre("daily table"));
  open("exit");
  add(pressEveryCentre("leave daily game"));

  for (const std::string& f : faults) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Widths, TouchAreas, ::testing::Values(639, 852, 1704),
                         [](const ::testing::TestParamInfo<int>& width) { return std::to_string(width.param); });

}  // namespace
}  // namespace screens_test
