// The deal, drawing from the stock, the redeal and the shuffle prop.
#include <algorithm>

#include "BoardFixture.h"
#include "engine/sdl/SdlOffscreen.h"

namespace board {

class Dealing : public BoardTest {};

TEST_F(Dealing, LaysOutTheColumnsAndTurnsTheirTops) {
  Deal deal;
  // A descending deal, position p holding card 52 - p: the stock's top is card 29 and the column
  // tops run from 28 down to 1.
  for (int i = 0; i < 52; ++i) deal[static_cast<size_t>(i)] = 52 - i;
  startGame(deal);
  Command* c = cmd();
  EXPECT_EQ(played("deal_init.mp3"), 1);
  EXPECT_EQ(c->getWaste()->size(), 24u);
  EXPECT_EQ(c->getWaste()->top()->getIndex(), deal[23]);
  std::vector<Table*> columns = c->tables();
  for (size_t k = 0; k < 7; ++k) {
    ASSERT_EQ(columns[k]->size(), k + 1);
    EXPECT_EQ(columns[k]->top()->getIndex(), deal[static_cast<size_t>(kColumnTop[k])]);
  }
  EXPECT_TRUE(BoardInvariant());
  // The deal itself must not leave a step that undo could take back.
  EXPECT_EQ(Back::getInstance()->getBackVecSize(), 0);
}

TEST_F(Dealing, DrawThreeTakesWhatIsLeftTopFirst) {
  // Stock bottom to top: 1, 2, ... 24.
  startGame(makeDeal({}), DrawThree);
  Command* c = cmd();
  std::vector<int> stock = indices(c->getWaste());
  // Leave two cards in the stock.
  place(c->getHand(), std::vector<int>(stock.begin() + 2, stock.end()));
  // The stock holds cards 1 and 2 with 2 on top. A draw of three must take both, 2 first, so they
  // land at places 22 and 23 of the drawn pile.
  tapStock();
  settle();
  std::vector<int> hand = indices(c->getHand());
  ASSERT_EQ(hand.size(), 24u);
  EXPECT_EQ(hand[22], stock[1]);
  EXPECT_EQ(hand[23], stock[0]);
  EXPECT_TRUE(c->getWaste()->empty());
  EXPECT_TRUE(table->flips->isShown());
  EXPECT_TRUE(BoardInvariant());
  // One card left: that card alone.
  place(c->getWaste(), {stock[5]});
  tapStock();
  settle();
  EXPECT_EQ(c->getHand()->top()->getIndex(), stock[5]);
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(Dealing, DrawsFanTheDrawnPile) {
  startGame(makeDeal({}), DrawOne);
  Command* c = cmd();
  eng::Vec2 a = c->getHand()->getZone();
  struct Step {
    size_t before;
    std::vector<float> xs;  // the drawn pile's resting x offsets after the draw
  } steps[] = {{0, {0}}, {1, {0, 30}}, {2, {0, 30, 60}}, {3, {0, 0, 30, 60}}, {4, {0, 0, 0, 30, 60}}};
  // The steps build on each other: each draw adds one card to the pile left by the step before,
  // which the size check confirms. From the fourth card on, the older ones slide back to offset 0.
  for (const Step& s : steps) {
    ASSERT_EQ(c->getHand()->size(), s.before);
    tapStock();
    // Mid-flight the card already knows where it will rest.
    advance(0.1f);
    EXPECT_TRUE(BoardInvariant(false));
    settle(0.5f);
    std::vector<float> xs;
    for (Solitaire* card : *c->getHand()->getVector()) xs.push_back(card->getPosition().x - a.x);
    EXPECT_EQ(xs, s.xs) << "after drawing onto " << s.before;
    EXPECT_TRUE(BoardInvariant());
  }
  // Draw-three onto a fanned pile while the earlier cards are still flying.
  c->setFlipMode(DrawThree);
  tapStock();
  settle();
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(Dealing, RedealRestoresTheStockOrderWithStaggeredSounds) {
  startGame(makeDeal({}), DrawThree);
  Command* c = cmd();
  // An empty drawn pile: nothing happens and nothing is recorded.
  c->reDeal();
  EXPECT_EQ(Back::getInstance()->getBackVecSize(), 0);

  std::vector<int> stock = indices(c->getWaste());
  // Eight taps empty the 24-card stock, three cards at a time.
  while (!c->getWaste()->empty()) {
    tapStock();
    settle(0.5f);
  }
  ASSERT_EQ(c->getHand()->size(), 24u);
  int first = c->getHand()->getVector()->at(0)->getIndex();
  // Drops the sounds of the draws, so that the counts below belong to the redeal alone.
  audio()->clear();
  // The empty stock's pass counter redeals.
  tapStock();
  advance(0.02f);
  // Sampled just after the tap: fewer than ten sounds so far shows that they are spread over time.
  // The full count stays at ten although 24 cards go back.
  int early = played("flip_back.mp3");
  settle();
  EXPECT_EQ(played("flip_back.mp3"), 10);
  EXPECT_LT(early, 10);
  // Drawing reversed the cards and the redeal must reverse them again, giving the same stock as
  // before the first draw.
  EXPECT_EQ(indices(c->getWaste()), stock);
  EXPECT_EQ(table->flips->getFlipnum(), 1);
  EXPECT_FALSE(table->flips->isShown());
  EXPECT_TRUE(BoardInvariant());
  tapStock();
  settle();
  EXPECT_EQ(c->getHand()->getVector()->at(0)->getIndex(), first);

  // Three cards back: one sound each, at once.
  place(c->getHand(), indices(c->getWaste()));
  std::vector<int> drawn = indices(c->getHand());
  // Moves all but the last three drawn cards to column 1, which leaves a redeal of just three. The
  // invariant does not look at rank or suit, so such a column is allowed.
  place(c->getTable1(), std::vector<int>(drawn.begin(), drawn.end() - 3));
  audio()->clear();
  tapStock();
  advance(0.0f);
  EXPECT_EQ(played("flip_back.mp3"), 3);
  settle();
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(Dealing, ShufflePermutesOnlyFaceDownCards) {
  startGame(makeDeal({}));
  Command* c = cmd();
  // Records each pile's contents and splits the cards by facing, in the walking order of allPiles.
  // After the deal 45 are face down, 24 in the stock and 21 in the columns, and 7 face up.
  std::vector<std::vector<int>> before;
  std::vector<int> faceDown, faceUp;
  for (Zone* pile : allPiles()) {
    before.push_back(indices(pile));
    for (Solitaire* card : *pile->getVector()) {
      (card->getStatus() == FaceDown ? faceDown : faceUp).push_back(card->getIndex());
    }
  }
  // A fixed seed makes the drand48 family repeat its sequence on each run. The test below that the
  // order changed would fail on a shuffle that left each card where it was.
  srand48(7);
  ASSERT_TRUE(c->shuffle());
  settle();
  std::vector<int> downAfter, upAfter;
  size_t p = 0;
  for (Zone* pile : allPiles()) {
    ASSERT_EQ(pile->size(), before[p++].size());
    for (Solitaire* card : *pile->getVector()) {
      (card->getStatus() == FaceDown ? downAfter : upAfter).push_back(card->getIndex());
    }
  }
  // Compared unsorted, so the face-up cards must keep their order across the piles. The face-down
  // ones are sorted before their second comparison, which shows that none was lost or swapped for
  // a face-up card.
  EXPECT_EQ(upAfter, faceUp);
  EXPECT_NE(downAfter, faceDown);
  std::sort(downAfter.begin(), downAfter.end());
  std::sort(faceDown.begin(), faceDown.end());
  EXPECT_EQ(downAfter, faceDown);
  EXPECT_EQ(Back::getInstance()->getBackVecSize(), 1);
  EXPECT_TRUE(BoardInvariant());

  // Nothing face down anywhere: no shuffle, no record.
  place(c->getFoundation1(), indices(c->getWaste()));
  // Moves everything under each column's top to a foundation, where place turns it face up. Column
  // 1 has a single card and so passes an empty list.
  for (Table* t : c->tables()) {
    std::vector<int> column = indices(t);
    place(c->getFoundation2(), std::vector<int>(column.begin(), column.end() - 1));
  }
  EXPECT_FALSE(c->shuffle());
  EXPECT_EQ(Back::getInstance()->getBackVecSize(), 1);
}

}  // namespace board

namespace board {

// A picture of a game in progress for people to look at: <build>/board-in-play.png.
TEST_F(Dealing, RendersAGameInProgress) {
  // Puts the ace card(1, 2), index 2, on top of column 3 at deal position 29, so that the tap
  // below has a card ready to play. The rest of the deal stays ascending.
  startGame(makeDeal({{kColumnTop[2], card(1, 2)}}), DrawThree, false, true);
  tapStock();
  settle(0.5f);
  tapStock();
  settle(0.5f);
  tapCard(card(1, 2));
  settle();
  EXPECT_TRUE(BoardInvariant());
  std::string file = std::string(SOLITAIRE_BUILD_DIR) + "/board-in-play.png";
  // The offscreen renderer has to be installed before renderPng is called.
  eng::sdl::installOffscreenRenderer();
  EXPECT_TRUE(app().renderPng(file));
}

}  // namespace board

#include "prop_purchase.h"

namespace board {

TEST_F(Dealing, EmptyStockWithoutPassesOffersOne) {
  startGame(makeDeal({}), DrawOne);
  // Emptying the stock through place also shows the pass counter, so the tap lands on it with no
  // passes left.
  place(cmd()->getHand(), indices(cmd()->getWaste()));
  ASSERT_EQ(table->flips->getFlipnum(), 0);
  tapStock();
  settle(0.5f);
  // Counts the matching dialogs instead of stopping at the first, so one opened twice fails too.
  int offers = 0;
  for (eng::Node* child : table->getChildren()) {
    if (dynamic_cast<prop_purchase*>(child) != nullptr && child->getLocalZOrder() == 905) ++offers;
  }
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(cmd()->getHand()->size(), 24u);  // nothing redealt without paying
  EXPECT_TRUE(BoardInvariant());
}

}  // namespace board
