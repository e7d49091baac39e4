// The table scene's own behaviour around the game: the daily header and what a daily game leaves out,
// the extra pass that the diamonds do not cover, and the one-time auto-collect unlock.
#include "GameFixture.h"
#include "TablePlayer.h"

#include "DailyControl.h"
#include "Flips.h"
#include "IButton.h"
#include "Prop.h"
#include "prop_purchase.h"
#include "Store.h"
#include "setting.h"
#include "unlockAutoCollect.h"

namespace e2e {
namespace {

class TableScene : public GameTest {
 protected:
  template <class T>
  T* inTable() const {
    std::vector<eng::Node*> todo{running<GameScene>()};
    while (!todo.empty()) {
      eng::Node* n = todo.back();
      todo.pop_back();
      if (n == nullptr) continue;
      if (auto* hit = dynamic_cast<T*>(n)) return hit;
      for (eng::Node* c : n->getChildren()) todo.push_back(c);
    }
    return nullptr;
  }
  void playBet(long seed, bool drawOne) {
    if (drawOne) tapNode("flip_1");
    Start::setNextDealSeed(seed);
    tapNode("play");
    ASSERT_NE(running<GameScene>(), nullptr);
    app().advance(3.0f);
  }
};

TEST_F(TableScene, DailyGameShowsTheDateHidesTheHintAndNeverOffersAutoCollect) {
  DataManager::getInstance()->setUnlockAutoCollect(true);
  DailyControl::getInstance()->selectDay({2026, 3, 7});
  int deal[52];
  for (int i = 0; i < 52; ++i) deal[i] = 52 - i;
  Command::getInstance()->setFlipMode(DrawThree);
  eng::Director::getInstance()->replaceScene(GameScene::createScene(deal, GameMode_Daily, "2026-03-07", 0));
  app().step();
  app().advance(3.0f);

  EXPECT_EQ(numManager::getInstance()->getGameMode(), GameMode_Daily);
  EXPECT_FALSE(visible("notice"));
  EXPECT_TRUE(visible("date_image"));
  EXPECT_EQ(text("date_text"), "7 Mar 2026");
  EXPECT_FALSE(visible("bet_image"));
  EXPECT_FALSE(visible("win_image"));

  tapNode("setting");
  ASSERT_NE(inTable<setting>(), nullptr);
  EXPECT_EQ(find("autocollect"), nullptr) << "the daily settings have no auto-collect row";
  DailyControl::resetInstance();
}

TEST_F(TableScene, ExtraPassWithoutTheDiamondsOpensTheStoreAndLeavesTheTableAlone) {
  playBet(38, true);  // draw-one: no free pass, and a dead end once the stock is drawn through
  TablePlayer player(app());
  while (!Command::getInstance()->getWaste()->empty()) player.perform(Move{Move::Draw});
  IButton* extraPass = Command::getInstance()->getAddFlipBtn();
  ASSERT_TRUE(extraPass != nullptr && extraPass->getVisi()) << "the dead end offers an extra pass";
  EXPECT_EQ(text("diamon_text"), std::to_string(numManager::getInstance()->getAddflipPrice()));

  numManager::getInstance()->setdiamon_num(numManager::getInstance()->getAddflipPrice() - 1);
  const std::string before = readBoard(0).key();
  tapNode("add_flip");
  app().advance(1.0f);
  EXPECT_NE(inTable<Store>(), nullptr);
  EXPECT_EQ(readBoard(0).key(), before);
  EXPECT_EQ(numManager::getInstance()->getdiamon_num(), numManager::getInstance()->getAddflipPrice() - 1);

  // With the price exactly there the pass is bought: the drawn cards go back to the stock.
  inTable<Store>()->close();
  numManager::getInstance()->setdiamon_num(numManager::getInstance()->getAddflipPrice());
  tapNode("add_flip");
  player.settle();
  EXPECT_EQ(numManager::getInstance()->getdiamon_num(), 0);
  EXPECT_TRUE(Command::getInstance()->getHand()->empty());
  EXPECT_EQ(Command::getInstance()->getWaste()->size(), 24u);
}

// At a dead end the stock offers an extra pass as the extra-pass button does. The offer opens over the table's
// buttons: a tap on its "use" buys one pass, once, and never reaches the button beside it. An offer left open
// while the drawn cards are gone sells nothing.
TEST_F(TableScene, TheStocksExtraPassOfferSellsOnePassOnceAndNothingWithNothingToTurnBack) {
  playBet(38, true);
  TablePlayer player(app());
  while (!Command::getInstance()->getWaste()->empty()) player.perform(Move{Move::Draw});
  IButton* extraPass = Command::getInstance()->getAddFlipBtn();
  ASSERT_TRUE(extraPass != nullptr && extraPass->getVisi());
  numManager* economy = numManager::getInstance();
  const long long diamonds = economy->getdiamon_num();
  const int price = static_cast<int>(economy->getAddflipPrice());
  ASSERT_GE(diamonds, 2 * price);

  auto tapUse = [this](prop_purchase* offer) {
    eng::Node* use = offer->findChild("use");
    ASSERT_NE(use, nullptr);
    app().tap(use->convertToWorldSpace({use->getContentSize().width / 2, use->getContentSize().height / 2}));
    app().step();
  };
  app().tap(TablePlayer::onScreen(Command::getInstance()->getWaste()->getZone()));
  app().advance(0.3f);
  prop_purchase* offer = inTable<prop_purchase>();
  ASSERT_NE(offer, nullptr) << "the empty stock offers the pass";
  tapUse(offer);
  player.settle();
  EXPECT_EQ(economy->getdiamon_num(), diamonds - price);
  EXPECT_EQ(DataManager::getInstance()->getDiamonnum(), diamonds - price);
  EXPECT_TRUE(Command::getInstance()->getHand()->empty());
  EXPECT_EQ(Command::getInstance()->getWaste()->size(), 24u);
  EXPECT_EQ(inTable<prop_purchase>(), nullptr);

  offer = prop_purchase::create(prop_moreflip);
  ASSERT_NE(offer, nullptr);
  Command::getInstance()->getGameScene()->addChild(offer, Prop::kPurchaseZ);
  app().advance(0.3f);
  const std::string before = readBoard(0).key();
  tapUse(offer);
  player.settle();
  EXPECT_EQ(economy->getdiamon_num(), diamonds - price);
  EXPECT_EQ(DataManager::getInstance()->getDiamonnum(), diamonds - price);
  EXPECT_EQ(readBoard(0).key(), before);
  EXPECT_EQ(inTable<prop_purchase>(), offer) << "stays open to be closed";
}

TEST_F(TableScene, ReachingLevelFourUnlocksAutoCollectOnceAtTheEndOfADeal) {
  DataManager::getInstance()->setLevelnum(3);
  restart();
  playBet(12, false);
  EXPECT_EQ(inTable<unlockAutoCollect>(), nullptr) << "level 3 is too low";
  EXPECT_FALSE(DataManager::getInstance()->getUnlockAutoCollect());

  DataManager::getInstance()->setLevelnum(4);
  DataManager::getInstance()->removeSavedGame();  // a new game, not the one in progress
  restart();
  playBet(12, false);
  ASSERT_NE(inTable<unlockAutoCollect>(), nullptr);
  EXPECT_TRUE(DataManager::getInstance()->getUnlockAutoCollect());
  app().advance(2.5f);  // the title flies through, then the question pops in
  tapNode("yes");
  EXPECT_EQ(inTable<unlockAutoCollect>(), nullptr);
  EXPECT_TRUE(Command::getInstance()->getisautoFoundation());
  EXPECT_TRUE(DataManager::getInstance()->getisAutoCollect());

  restart();
  ASSERT_NE(running<GameScene>(), nullptr) << "the game in progress comes back";
  EXPECT_EQ(inTable<unlockAutoCollect>(), nullptr) << "a resumed game is not dealt again";
  DataManager::getInstance()->removeSavedGame();
  restart();
  playBet(12, false);
  EXPECT_EQ(inTable<unlockAutoCollect>(), nullptr) << "shown once per installation";
}

// A table that replaces another directly takes the controller's game over: the old scene, destroyed at the end of
// the frame, must leave the new piles, music and economy alone (and nothing leaks under the sanitizers).
TEST_F(TableScene, ATableReplacingATableKeepsTheNewGame) {
  playBet(12, false);
  int deal[52];
  for (int i = 0; i < 52; ++i) deal[i] = 52 - i;
  eng::Director::getInstance()->replaceScene(GameScene::createScene(deal, GameMode_Bet, "again", 500));
  app().advance(3.0f);
  GameScene* table = running<GameScene>();
  ASSERT_NE(table, nullptr);
  Command* command = Command::getInstance();
  EXPECT_EQ(command->getGameScene(), table);
  ASSERT_NE(command->getWaste(), nullptr);
  size_t cards = command->getWaste()->getVector()->size() + command->getHand()->getVector()->size();
  for (Table* column : command->tables()) cards += column->getVector()->size();
  for (Foundation* f :
       {command->getFoundation1(), command->getFoundation2(), command->getFoundation3(), command->getFoundation4()})
    cards += f->getVector()->size();
  EXPECT_EQ(cards, 52u);
}

}  // namespace
}  // namespace e2e
