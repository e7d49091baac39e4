// The extra-pass, free-card, shuffle and undo purchase dialogs close with their own close button too, as
// with the backdrop, and buying nothing costs nothing.
#include "ScreensFixture.h"

#include "prop_purchase.h"

namespace screens_test {
namespace {

using PropDialogs = ScreenTest;

TEST_F(PropDialogs, CloseWithTheirCloseButtonAndTakeNothing) {
  dialogs_test::DialogTest::startBet();
  const long long diamonds = numManager::getInstance()->getdiamon_num();
  for (int type = 0; type < 4; ++type) {
    running<GameScene>()->addChild(prop_purchase::create(static_cast<prop_purchase_type>(type)), Prop::kPurchaseZ);
    app().advance(0.3f);
    audio()->clear();
    eng::Node* close = BackKey::topmostDialog()->findChild("close");
    ASSERT_NE(close, nullptr) << type;
    const eng::Size size = close->getContentSize();
    app().tap(close->convertToWorldSpace({size.width / 2, size.height / 2}));
    app().step();
    EXPECT_TRUE(all<prop_purchase>().empty()) << type;
    EXPECT_EQ(effects(), std::vector<std::string>{"button_close.mp3"}) << type;
  }
  EXPECT_EQ(numManager::getInstance()->getdiamon_num(), diamonds);
}

}  // namespace
}  // namespace screens_test
