// Pictures of every screen for a person to look at, at a phone held upright (540 x 960: 639 wide) and a
// landscape window (960 x 640: 1704 wide). Run with --gtest_also_run_disabled_tests; they are written to
// <build>/screens/<width>/<screen>.png (scripts/screenshots puts them together into docs/).
#include <filesystem>

#include "ScreensFixture.h"

#include "engine/sdl/SdlOffscreen.h"

#include "Daily.h"
#include "Store.h"
#include "bonus.h"
#include "levelup.h"
#include "paycoin.h"
#include "prop_purchase.h"
#include "win.h"

namespace screens_test {
namespace {

// Walks the real game through its screens in one long test per window width, writing a numbered
// picture at each stop. The stops share one running game, so each dialog is closed or removed
// before the next shot, and the coins taken for one picture are given back afterwards.
class Screenshots : public ScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  // The width is set in the constructor because GoogleTest calls SetUp only after it, so the
  // fixture already has it by then.
  Screenshots() { frameWidth = GetParam(); }

  void SetUp() override {
    ScreenTest::SetUp();
    eng::sdl::installOffscreenRenderer();  // pictures come from the offscreen library
  }

  // A picture that cannot be written is a non-fatal failure, so the walk goes on to the remaining
  // screens.
  void shot(const std::string& name) {
    const std::string dir = std::string(SOLITAIRE_BUILD_DIR) + "/screens/" + std::to_string(GetParam()) + "/";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(app().renderPng(dir + name + ".png")) << name;
  }
  // Shows a dialog just long enough for its picture. A null dialog ends only this helper, not the
  // calling test, so later screens are still taken.
  void over(eng::Node* parent, eng::Node* dialog, const std::string& name, int z = 905) {
    ASSERT_NE(dialog, nullptr) << name;
    parent->addChild(dialog, z);
    app().advance(0.5f);
    shot(name);
    dialog->removeFromParent();
    app().step();
  }
};

TEST_P(Screenshots, DISABLED_EveryScreen) {
  app().advance(0.5f);
  shot("01-home");
  tapNode("up_2");
  app().advance(0.5f);
  shot("02-store");
  all<Store>().front()->removeFromParent();
  app().step();
  tapNode("daily");
  app().advance(0.5f);
  shot("03-daily");
  all<Daily>().front()->removeFromParent();
  app().step();
  Start* home = running<Start>();
  over(home, paycoin::create(5000), "04-paycoin");
  over(home, levelup::create(1000, 10), "05-levelup");
  over(home, bonus::create(bonus_diamond, 20), "06-bonus");
  tapNode("home_setting");
  app().advance(0.4f);
  shot("07-home-settings");
  tapNode("settings_root/setting/howto");
  app().advance(0.4f);
  shot("08-howto");
  tapNode("howto_root/howto/close");
  tapNode("settings_root/setting/close");

  const long long coins = numManager::getInstance()->getcoin_num();
  // Leaves 100 coins: from 5000 it takes 4900, and the same 4900 is added back below.
  numManager::getInstance()->loseCoin(coins - 100);
  tapNode("play");
  app().advance(0.4f);
  shot("09-short-of-coins");
  app().advance(1.0f);
  // Clears any store that has opened by now; with none, the loop does nothing.
  for (Store* store : all<Store>()) store->removeFromParent();
  numManager::getInstance()->addCoin(coins - 100);
  app().step();

  startBet();
  if (find("guide_skip") != nullptr) tapNode("guide_skip");  // the first game's guide, seen once
  app().advance(0.3f);
  shot("10-table");
  for (int i = 0; i < 6; ++i) tapNode("waste");
  app().advance(1.0f);
  shot("11-table-drawn");
  open("setting");
  app().advance(0.4f);
  shot("12-settings");
  tapNode("settings_root/setting/close");
  open("exit");
  shot("14-exit");
  tapNode("exit_root/exit/close");
  over(running<GameScene>(), prop_purchase::create(prop_purchase_type(1)), "15-purchase");
  over(running<GameScene>(), win::create(numManager::getInstance()->getWininfo()), "16-win-left", 902);

  startDaily();
  shot("20-daily-table");
}

// The widths follow from the fixed height of 1136: 540 * 1136 / 960 = 639 and 960 * 1136 / 640 =
// 1704.
INSTANTIATE_TEST_SUITE_P(Sizes, Screenshots, ::testing::Values(639, 1704),
                         [](const ::testing::TestParamInfo<int>& width) { return std::to_string(width.param); });

}  // namespace
}  // namespace screens_test
