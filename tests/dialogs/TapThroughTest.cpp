// A tap that closes a dialog, and the taps that follow it while it closes, stay with the dialog: the level-up
// dialog's "collect" lies over the home screen's "play", and a double tap must not start a bet game.
#include "tests/dialogs/DialogFixture.h"

#include "levelup.h"
#include "rate.h"

namespace {

using TapThrough = dialogs_test::DialogTest;

eng::Vec2 middleOf(eng::Node* node) {
  const eng::Size size = node->getContentSize();
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

TEST_F(TapThrough, ADoubleTapOnADialogsButtonNeverReachesTheHomeScreenBeneath) {
  numManager* economy = numManager::getInstance();
  const long long coins = economy->getcoin_num();
  struct Case {
    const char* name;
    eng::Layer* (*make)();
    const char* button;
  };
  const Case cases[] = {
      {"level-up collect", [] { return static_cast<eng::Layer*>(levelup::create(1000, 10)); }, "collect"},
      {"rate later", [] { return static_cast<eng::Layer*>(rate::create()); }, "later"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Layer* dialog = c.make();
    ASSERT_NE(dialog, nullptr);
    scene()->addChild(dialog, 30);
    app().advance(0.3f);
    const eng::Vec2 at = middleOf(dialog->findChild(c.button));
    app().tap(at);
    app().step();
    app().tap(at);  // the second tap of a double tap, one frame later
    app().step();
    app().advance(0.1f);
    app().tap(find("play") != nullptr ? middleOf(find("play")) : at);  // and a quick tap on what lay beneath
    app().advance(0.5f);
    EXPECT_EQ(all<eng::Layer>().empty(), false);
    EXPECT_EQ(running<GameScene>(), nullptr) << "a bet game was started through the closing dialog";
    ASSERT_NE(running<Start>(), nullptr);
  }
  EXPECT_EQ(economy->getcoin_num(), coins + 1000) << "collected once";
  // Once the dialog has gone, the home screen answers again.
  tapNode("play");
  EXPECT_NE(running<GameScene>(), nullptr);
}

}  // namespace
