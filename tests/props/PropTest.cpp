// The three prop buttons of the table, their free uses, and the purchase dialog they open when none are left.
#include "PropsFixture.h"

#include <functional>

#include "DataManager.h"
#include "Foundation.h"
#include "Hand.h"
#include "Solitaire.h"
#include "Table.h"
#include "Prop.h"
#include "Store.h"
#include "prop_purchase.h"

namespace props {
namespace {

// The bet table's prop columns hold different numbers per tier, so a price read from the wrong column or the
// wrong row shows.
std::string pricedTables() {
  // Position in this list is the tier: row B1 takes 500, B7 takes 55000 and B17 takes 10000000.
  // The tiers named in the price test's cases rely on this order.
  const int stakes[] = {500,    1500,   4000,   7000,    15000,   30000,   55000,   80000,   150000,
                        300000, 550000, 800000, 1500000, 2500000, 4000000, 7000000, 10000000};
  std::string s = "{\"Level\":{";
  // The 75 level rows are alike, since the dialog's prices do not depend on them. The comma is
  // left off after the last row to keep the JSON valid.
  for (int k = 1; k <= 75; ++k) s += "\"L" + std::to_string(k) + "\":[1000,10,1,100,200]" + (k < 75 ? "," : "");
  s += "},\"Bet\":{";
  for (int t = 1; t <= 17; ++t) {
    // A price spells out its own origin: tier 7, column 4 gives 704. Columns stay below 100, so no
    // two cells share a value.
    auto n = [t](int column) { return std::to_string(100 * t + column); };
    s += "\"B" + std::to_string(t) + "\":[" + std::to_string(stakes[t - 1]) + ",10," + n(3) + "," + n(4) + "," + n(5) +
         "," + n(6) + "]" + (t < 17 ? "," : "");
  }
  return s + "}}";
}

// Null means that no purchase dialog hangs on the game scene under that name, because the cast
// passes a missing child through as null. The tests use this to check that a dialog has closed or
// never opened.
prop_purchase* openDialog() {
  return dynamic_cast<prop_purchase*>(Command::getInstance()->getGameScene()->getChildByName("prop_purchase"));
}

TEST_F(PropsTest, PurchaseDialogShowsThePriceOfItsPropForTheModeAndTier) {
  ASSERT_TRUE(economy()->readFromText(pricedTables()));
  struct Case {
    GameMode mode;
    int stake;
    int tier;  // 0 in a game without stake
  };
  // The extra pass, undo, free card and shuffle read bet columns 3, 4, 5 and 6; other games have fixed prices.
  const prop_purchase_type types[] = {prop_moreflip, prop_undo, prop_freecard, prop_shuffle};
  const int column[] = {3, 4, 5, 6};
  const int fixed[] = {20, 10, 30, 10};
  for (Case c : {Case{GameMode_Bet, 500, 1}, Case{GameMode_Bet, 55000, 7}, Case{GameMode_Bet, 10000000, 17},
                 Case{GameMode_Daily, 0, 0}, Case{GameMode_None, 0, 0}}) {
    // Games without a stake still get a bet of 500 set. Its row would give 103 to 106, so a dialog
    // that wrongly read the bet table in these modes would not match the fixed prices.
    economy()->setBetNum(c.stake == 0 ? 500 : c.stake);
    economy()->setGameMode(c.mode);
    for (size_t i = 0; i < 4; ++i) {
      // For a stake of 55000 the undo costs 100 * 7 + 4 = 704; in a daily game it costs the fixed
      // 10.
      const int want = c.tier > 0 ? 100 * c.tier + column[i] : fixed[i];
      prop_purchase* dialog = prop_purchase::create(types[i]);
      ASSERT_NE(dialog, nullptr);
      SCOPED_TRACE("mode " + std::to_string(c.mode) + " stake " + std::to_string(c.stake) + " prop " +
                   std::to_string(types[i]));
      EXPECT_EQ(dialog->getPrice(), want);
      EXPECT_EQ(text(dialog->findChild("use")->findChild("price")), std::to_string(want));
    }
  }
}

TEST_F(PropsTest, TenFreeUndosThenTheEleventhOpensThePurchaseDialogAtTheStakesPrice) {
  startGame(GameMode_Bet, 1500);
  // Twelve steps are two more than the free undos, so the eleventh tap still has something to take
  // back and an undo given away for nothing would show in the count.
  for (int i = 0; i < 12; ++i) tapStock();
  ASSERT_EQ(Back::getInstance()->getBackVecSize(), 12);
  eng::Node* badge = find("revoke/hong");
  eng::Node* plus = find("revoke/add");
  EXPECT_TRUE(badge->isVisible());
  EXPECT_EQ(text("revoke/hong/prop_num"), "10");

  for (int i = 1; i <= 10; ++i) {
    tap("revoke");
    ASSERT_EQ(Back::getInstance()->getBackVecSize(), 12 - i) << "free undo " << i;
  }
  EXPECT_FALSE(badge->isVisible());
  EXPECT_TRUE(plus->isVisible());
  EXPECT_EQ(text("revoke/hong/prop_num"), "0");
  EXPECT_EQ(played("button_prop.mp3"), 10);
  EXPECT_EQ(openDialog(), nullptr);

  // The balance is taken before the tap, so that it can be compared with both the dialog's counter
  // and the balance after opening.
  const long long diamonds = economy()->getdiamon_num();
  tap("revoke");
  prop_purchase* dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getLocalZOrder(), Prop::kPurchaseZ);
  EXPECT_EQ(text(dialog->findChild("price")), std::to_string(economy()->getCurBetInfo().undoPrice));
  EXPECT_EQ(text(dialog->findChild("diamond_text")), std::to_string(diamonds));
  EXPECT_EQ(Back::getInstance()->getBackVecSize(), 2) << "opening the dialog takes nothing back";
  EXPECT_EQ(economy()->getdiamon_num(), diamonds);
}

TEST_F(PropsTest, DailyUndoIsPricedAtTenAndFreeCardAndShuffleSellFromTheFirstTouch) {
  startGame(GameMode_Daily);
  // Sound counts add up over the whole test: the free card's dialog brings the opening sound to 1
  // and the shuffle's to 2.
  for (const char* node : {"freecard", "shuffle"}) {
    tap(node);
    prop_purchase* dialog = openDialog();
    ASSERT_NE(dialog, nullptr) << node;
    EXPECT_EQ(dialog->getPrice(), std::string(node) == "freecard" ? 30 : 10);
    EXPECT_EQ(played("button_ok.mp3"), std::string(node) == "freecard" ? 1 : 2);
    app().tap(eng::Vec2{20, 20});  // the backdrop around the panel closes it, for nothing
    advance(0.1f);
    EXPECT_EQ(openDialog(), nullptr);
    advance(0.3f);  // taps are held while it closes
  }
  EXPECT_EQ(economy()->getdiamon_num(), 100);
  EXPECT_EQ(played("button_close.mp3"), 2);

  tapStock();
  Prop* undo = Back::getInstance()->getBackBtn();
  ASSERT_NE(undo, nullptr);
  for (int i = 0; i < Prop::kFreeUndos; ++i) {  // the free ones, one of them with a step to undo
    undo->UndoEvent();
    advance(0.5f);
  }
  // The loop has emptied the undo history, so a new step is made for the priced undo to act on.
  tapStock();
  tap("revoke");
  ASSERT_NE(openDialog(), nullptr);
  EXPECT_EQ(text(openDialog()->findChild("price")), "10");
}

TEST_F(PropsTest, BuyingWithExactlyThePriceTakesItOnceAndPerformsOneUse) {
  startGame(GameMode_Bet, 500);
  for (int i = 0; i < 3; ++i) tapStock();
  Prop* undo = Back::getInstance()->getBackBtn();
  // The first three calls take back the three stock steps and the rest find no step, yet they
  // still use up the free undos. The history is then empty, which is why three new taps below
  // bring it to exactly 3.
  for (int i = 0; i < Prop::kFreeUndos; ++i) {
    undo->UndoEvent();
    advance(0.5f);
  }
  for (int i = 0; i < 3; ++i) tapStock();
  ASSERT_EQ(Back::getInstance()->getBackVecSize(), 3);
  const int price = economy()->getUndoPrice();
  ASSERT_GT(price, 0);
  // The balance equals the price, the lowest one that must still buy; the next test covers one
  // diamond less.
  setDiamonds(price);

  tap("revoke");
  prop_purchase* dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  eng::Node* use = dialog->findChild("use");
  // The point is worked out before the first tap, because the dialog may be closing by the second
  // one and both must land on the same spot.
  const eng::Vec2 at = use->convertToWorldSpace(eng::Vec2{use->getContentSize().width / 2, 20});
  app().tap(at);
  app().tap(at);  // a second tap in the same frame buys nothing more
  advance(0.6f);
  EXPECT_EQ(economy()->getdiamon_num(), 0);
  EXPECT_EQ(Back::getInstance()->getBackVecSize(), 2) << "exactly one step taken back";
  EXPECT_EQ(openDialog(), nullptr);
  EXPECT_EQ(undo->getFreeNum(), 0) << "a bought use adds no free uses";
  // The economy writes new balances to this label while the dialog is open, so its pointer must
  // not outlive the dialog.
  EXPECT_EQ(economy()->getproppurchase_diamondtext(), nullptr) << "the closed dialog's counter is forgotten";
}

TEST_F(PropsTest, OneDiamondShortOpensTheStoreOverTheDialogAndTakesNothing) {
  startGame(GameMode_Bet, 500);
  const int price = economy()->getfreecardPrice();
  setDiamonds(price - 1);
  // A free card would add one to this count of cards on the foundations, so an unchanged count
  // shows that the prop did not act.
  auto home = [] {
    size_t n = 0;
    for (Foundation* f : Command::getInstance()->foundations()) n += f->getVector()->size();
    return n;
  };
  const size_t before = home();
  tap("freecard");
  prop_purchase* dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  tap(dialog->findChild("use"));
  EXPECT_EQ(economy()->getdiamon_num(), price - 1);
  EXPECT_EQ(openDialog(), dialog) << "the dialog stays beneath the store";
  EXPECT_NE(dynamic_cast<Store*>(dialog->getChildByName("Store")), nullptr);
  EXPECT_EQ(home(), before) << "no card flew home";

  // Diamonds bought meanwhile show on the dialog's counter.
  economy()->addDiamon(5, false);
  // price - 1 diamonds plus the 5 added make price + 4.
  EXPECT_EQ(text(dialog->findChild("diamond_text")), std::to_string(price + 4));
}

}  // namespace
}  // namespace props

namespace props {
namespace {

// The order of the columns and of the cards within them is kept, so two cards changing places
// makes the list differ even though the same cards are in it.
std::vector<int> faceDownCards() {
  std::vector<int> out;
  for (Table* column : Command::getInstance()->tables())
    for (Solitaire* card : *column->getVector())
      if (card->getStatus() == FaceDown) out.push_back(card->getIndex());
  return out;
}

size_t cardsHome() {
  size_t n = 0;
  for (Foundation* f : Command::getInstance()->foundations()) n += f->getVector()->size();
  return n;
}

TEST_F(PropsTest, EachBoughtPropPerformsItsEffectForItsPrice) {
  startGame(GameMode_Bet, 4000);
  // A fixed seed makes draws from the drand48 family repeat from run to run. A shuffle that
  // happened to put each card back in place would look like no effect.
  srand48(7);
  struct Case {
    prop_purchase_type type;
    // The outer call prepares the table and captures the state before the purchase; the function
    // it returns compares that state with the table later.
    std::function<std::function<bool()>()> watch;  // taken before the purchase; true once the effect happened
  };
  const Case cases[] = {{prop_shuffle, [] { return [before = faceDownCards()] { return faceDownCards() != before; }; }},
                        {prop_freecard, [] { return [before = cardsHome()] { return cardsHome() == before + 1; }; }},
                        {prop_moreflip, [this] {
                           // The hand needs cards first, or the check for an empty hand would be
                           // true before anything was bought.
                           for (int i = 0; i < 3; ++i) tapStock();
                           return [] { return Command::getInstance()->getHand()->getVector()->empty(); };
                         }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // This must run before the dialog is added, since the extra pass case taps the stock and a
    // dialog on top would take those touches.
    const std::function<bool()> happened = c.watch();
    ASSERT_FALSE(happened());
    prop_purchase* dialog = prop_purchase::create(c.type);
    ASSERT_NE(dialog, nullptr);
    table()->addChild(dialog, Prop::kPurchaseZ);
    advance(0.1f);
    // One diamond above the price tells the outcomes apart: 1 is left after a single charge, price
    // + 1 if nothing was taken.
    setDiamonds(dialog->getPrice() + 1);
    tap(dialog->findChild("use"), 1.0f);
    EXPECT_EQ(economy()->getdiamon_num(), 1);
    EXPECT_TRUE(happened());
    EXPECT_EQ(openDialog(), nullptr);
  }
}

// A shuffle with no face-down card left changes nothing: it is neither opened for sale nor sold, and says so
// as a card that cannot move does. The purchase dialog checks again, for a table that changed while it was open.
TEST_F(PropsTest, AShuffleThatCannotActTakesNoDiamondsAndShakesWithTheNoMoveSound) {
  startGame(GameMode_Bet, 500);
  // The waste is turned up as well as the columns, so that neither holds a face-down card for the
  // shuffle to use.
  for (Zone* pile : std::vector<Zone*>{Command::getInstance()->getWaste()}) {
    for (Solitaire* card : *pile->getVector()) card->setStatus(FaceUp);
  }
  for (Table* column : Command::getInstance()->tables())
    for (Solitaire* card : *column->getVector()) card->setStatus(FaceUp);
  const long long diamonds = economy()->getdiamon_num();
  eng::Node* shuffle = find("shuffle");
  ASSERT_NE(shuffle, nullptr);
  const eng::Vec2 at = shuffle->getPosition();

  // The short wait catches the button in the middle of its shake; half a second later it must be
  // back exactly where it stood.
  tap(shuffle, 0.02f);
  EXPECT_EQ(openDialog(), nullptr) << "nothing to sell";
  EXPECT_EQ(played("nomove.mp3"), 1);
  EXPECT_NE(shuffle->getPosition(), at) << "the prop shakes";
  advance(0.5f);
  EXPECT_EQ(shuffle->getPosition(), at);

  // The button refuses to open the dialog on this table, so the dialog is put up by hand to reach
  // its own check.
  prop_purchase* dialog = prop_purchase::create(prop_shuffle);
  ASSERT_NE(dialog, nullptr);
  table()->addChild(dialog, Prop::kPurchaseZ);
  advance(0.3f);
  tap(dialog->findChild("use"));
  EXPECT_EQ(economy()->getdiamon_num(), diamonds);
  EXPECT_EQ(DataManager::getInstance()->getDiamonnum(), diamonds);
  // One sound came from the button and the second from the dialog. The count of 0 for the prop
  // sound shows that neither attempt passed as a use.
  EXPECT_EQ(played("nomove.mp3"), 2);
  EXPECT_EQ(played("button_prop.mp3"), 0);
  EXPECT_EQ(openDialog(), dialog) << "stays open to be closed";
}

}  // namespace
}  // namespace props
