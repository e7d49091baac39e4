// The back key: the dialog on top closes as its close button would, with its sound; at the table with
// nothing open it asks whether to leave; at home with nothing open it is left to the host.
#include "ScreensFixture.h"

#include "Daily.h"
#include "SDKManager.h"
#include "Store.h"
#include "exit.h"
#include "prop_purchase.h"
#include "setting.h"

namespace screens_test {
namespace {

using BackKeyTest = ScreenTest;

TEST_F(BackKeyTest, AtHomeClosesTheDialogsOnTopOneByOneThenLeavesTheKeyToTheHost) {
  EXPECT_FALSE(BackKey::handle());
  tapNode("daily");
  scene()->addChild(Store::create(), 20);  // as the store entry opens it, over the calendar
  app().advance(0.4f);
  ASSERT_EQ(all<Store>().size(), 1u);
  ASSERT_EQ(all<Daily>().size(), 1u);
  audio()->clear();

  EXPECT_TRUE(Java_com_solitaire_klondike_AppActivity_backKey(nullptr, nullptr));
  app().step();
  EXPECT_TRUE(all<Store>().empty());
  EXPECT_EQ(all<Daily>().size(), 1u);
  EXPECT_EQ(effects(), std::vector<std::string>{"button_close.mp3"});

  EXPECT_TRUE(BackKey::handle());
  app().step();
  EXPECT_TRUE(all<Daily>().empty());
  EXPECT_FALSE(BackKey::handle());
  EXPECT_NE(running<Start>(), nullptr);
}

TEST_F(BackKeyTest, AtTheTableOpensTheLeaveDialogAndClosesWhatIsOpen) {
  dialogs_test::DialogTest::startBet();
  ASSERT_NE(running<GameScene>(), nullptr);
  EXPECT_TRUE(BackKey::handle());
  app().advance(0.3f);
  ASSERT_EQ(all<class exit>().size(), 1u);
  audio()->clear();
  EXPECT_TRUE(BackKey::handle());  // the leave dialog's close: play goes on
  app().step();
  EXPECT_TRUE(all<class exit>().empty());
  EXPECT_EQ(effects(), std::vector<std::string>{"button_close.mp3"});
  EXPECT_NE(running<GameScene>(), nullptr);

  // Nested: the store opened from a purchase dialog closes first, then the purchase dialog, then the settings.
  open("setting");
  running<GameScene>()->addChild(prop_purchase::create(prop_purchase_type(1)), Prop::kPurchaseZ);
  numManager::getInstance()->setdiamon_num(0);
  tapNode("purchase_freecard/button/use");  // too few diamonds: the store opens over the dialog
  app().advance(0.3f);
  ASSERT_EQ(all<Store>().size(), 1u);
  EXPECT_TRUE(BackKey::handle());
  app().step();
  EXPECT_TRUE(all<Store>().empty());
  EXPECT_EQ(all<prop_purchase>().size(), 1u);
  EXPECT_TRUE(BackKey::handle());
  app().step();
  EXPECT_TRUE(all<prop_purchase>().empty());
  EXPECT_EQ(all<setting>().size(), 1u);
  EXPECT_TRUE(BackKey::handle());
  app().step();
  EXPECT_TRUE(all<setting>().empty());
  EXPECT_TRUE(all<class exit>().empty());
}

}  // namespace
}  // namespace screens_test
