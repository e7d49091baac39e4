// The reward dialogs over the home screen: bonus, level-up and the result of the store's coin exchange.
#include "PropsFixture.h"

#include "bonus.h"
#include "levelup.h"
#include "paycoin.h"

namespace props {
namespace {

// Each test puts a dialog on the running scene, reads what it displays, taps its button and
// compares the balances with those read before. show() adds the dialog and runs the clock until it
// has opened; open() tells afterwards, by name, whether the tap took it away. The money must move
// on the tap and not earlier, so the balances are read on both sides of it.
class RewardsTest : public PropsTest {
 protected:
  template <class T>
  T* show(T* dialog) {
    // EXPECT, not ASSERT: a fatal assertion can only be used in a function returning void, so the
    // caller tests the returned pointer itself.
    EXPECT_NE(dialog, nullptr);
    if (dialog != nullptr) eng::Director::getInstance()->getRunningScene()->addChild(dialog, 100);
    // Time for the opening animation, as the callers expect the panel at a scale of exactly 1.
    advance(0.3f);
    return dialog;
  }
  bool open(const char* name) { return eng::Director::getInstance()->getRunningScene()->getChildByName(name); }
};

TEST_F(RewardsTest, BonusShowsAndPaysTheAmountWithUnbelievableDiamondRewardsClamped) {
  struct Case {
    bonusType type;
    int amount;
    const char* shown;
    int paid;
  };
  // For diamonds, 600 and -1 both become 20 rather than the nearest bound, while 500 and 0 pass
  // unchanged. The 5000 coins show that this limit is not applied to coins.
  for (Case c :
       {Case{bonus_diamond, 600, "+20", 20}, Case{bonus_diamond, 500, "+500", 500}, Case{bonus_diamond, -1, "+20", 20},
        Case{bonus_diamond, 0, "+0", 0}, Case{bonus_coin, 5000, "+5,000", 5000}}) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.amount));
    const long long coins = economy()->getcoin_num();
    const long long diamonds = economy()->getdiamon_num();
    // The recorder keeps its calls from one case to the next, so old sounds would spoil the count.
    audio()->clear();
    bonus* dialog = show(bonus::create(c.type, c.amount));
    ASSERT_NE(dialog, nullptr);
    eng::Node* panel = dialog->findChild("bonus");
    EXPECT_FLOAT_EQ(panel->getScaleX(), 1.0f);
    EXPECT_EQ(text(panel->findChild("text")), c.shown);
    EXPECT_EQ(panel->findChild("diamond")->isVisible(), c.type == bonus_diamond);
    EXPECT_EQ(panel->findChild("coin")->isVisible(), c.type == bonus_coin);
    EXPECT_EQ(played("bonus.mp3"), c.type == bonus_coin ? 1 : 0);
    EXPECT_EQ(economy()->getcoin_num(), coins) << "nothing before collect";
    tap(panel->findChild("collect"));
    EXPECT_FALSE(open("bonus"));
    // Both balances are compared in each case, so a reward paid in the wrong currency fails too.
    EXPECT_EQ(economy()->getcoin_num(), coins + (c.type == bonus_coin ? c.paid : 0));
    EXPECT_EQ(economy()->getdiamon_num(), diamonds + (c.type == bonus_diamond ? c.paid : 0));
  }
}

TEST_F(RewardsTest, LevelUpShowsBothRewardsAndPaysThemOnCollect) {
  const long long coins = economy()->getcoin_num();
  const long long diamonds = economy()->getdiamon_num();
  levelup* dialog = show(levelup::create(12500, 7));
  ASSERT_NE(dialog, nullptr);
  eng::Node* panel = dialog->findChild("levelup");
  EXPECT_FLOAT_EQ(panel->getScaleX(), 1.0f);
  EXPECT_EQ(text(panel->findChild("coin_text")), "+12,500");
  EXPECT_EQ(text(panel->findChild("diamond_text")), "+7");
  EXPECT_EQ(economy()->getcoin_num(), coins);
  tap(panel->findChild("collect"));
  EXPECT_FALSE(open("levelup"));
  EXPECT_EQ(economy()->getcoin_num(), coins + 12500);
  EXPECT_EQ(economy()->getdiamon_num(), diamonds + 7);
}

TEST_F(RewardsTest, ExchangeResultCreditsTheCoinsOnlyOnOkAndShortDiamondsCreditNothing) {
  const long long coins = economy()->getcoin_num();
  paycoin* bought = show(paycoin::create(5000));
  ASSERT_NE(bought, nullptr);
  eng::Node* ok = bought->findChild("payok");
  EXPECT_TRUE(ok->isVisible());
  EXPECT_FALSE(bought->findChild("nomored")->isVisible());
  EXPECT_FLOAT_EQ(ok->getScaleX(), 1.0f);
  EXPECT_EQ(text(ok->findChild("coin_text")), "+5,000");
  // Waiting alone must not pay: the coins depend on the tap.
  advance(5);
  EXPECT_EQ(economy()->getcoin_num(), coins);
  audio()->clear();
  tap(ok->findChild("ok"));
  EXPECT_FALSE(open("paycoin"));
  EXPECT_EQ(economy()->getcoin_num(), coins + 5000);
  EXPECT_EQ(played("button_ok.mp3"), 1);

  // An amount of 0 selects the other panel, the one for too few diamonds.
  paycoin* shortOf = show(paycoin::create(0));
  ASSERT_NE(shortOf, nullptr);
  eng::Node* none = shortOf->findChild("nomored");
  EXPECT_TRUE(none->isVisible());
  EXPECT_FALSE(shortOf->findChild("payok")->isVisible());
  audio()->clear();
  tap(none->findChild("ok"));
  EXPECT_FALSE(open("paycoin"));
  EXPECT_EQ(economy()->getcoin_num(), coins + 5000);
  EXPECT_EQ(played("button_close.mp3"), 1);
}

}  // namespace
}  // namespace props
