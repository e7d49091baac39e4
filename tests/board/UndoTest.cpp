// Taking back single steps: their animations, what they give back, and the chain of automatic moves.
#include "BoardFixture.h"

namespace board {

// Takes back single moves with Back::back() and checks both the board and the counters that go
// with it. Looking at the board shortly after the call shows the animation, and looking again
// after settle() shows the final state.
class Undo : public BoardTest {};

TEST_F(Undo, EmptyHistoryDoesNothing) {
  startGame(makeDeal({}));
  Back* back = Back::getInstance();
  EXPECT_FALSE(table->undoButton->isEnable());
  back->back();
  EXPECT_EQ(back->getbacknum(), 0);
  tapStock();
  settle();
  EXPECT_TRUE(table->undoButton->isEnable());
  back->back();
  // The button goes off as soon as the undo starts, before its animation has run.
  EXPECT_FALSE(table->undoButton->isEnable());
  settle();
  EXPECT_FALSE(table->undoButton->isEnable());  // nothing left to take back
  // The earlier call on an empty history was not counted, so this is 1 and not 2.
  EXPECT_EQ(back->getbacknum(), 1);
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(Undo, DrawThatEmptiedTheStockComesBackFaceDown) {
  startGame(makeDeal({}), DrawThree);
  Command* c = cmd();
  // Draws come off getWaste() and land on getHand(). All but the first three cards are moved over,
  // so that a single draw of three empties the stock.
  std::vector<int> stock = indices(c->getWaste());
  place(c->getHand(), std::vector<int>(stock.begin() + 3, stock.end()));
  std::vector<int> hand = indices(c->getHand());
  tapStock();
  settle();
  ASSERT_TRUE(c->getWaste()->empty());
  ASSERT_TRUE(table->flips->isShown());
  // Shown by hand here, so that the undo has something to hide: with cards back in the stock no
  // extra pass is on offer.
  table->extraPass->show();
  Back::getInstance()->back();
  advance(0.1f);
  // The cards are still travelling at this moment, hence the call with false; the full check
  // follows after settle().
  EXPECT_TRUE(BoardInvariant(false));
  settle();
  EXPECT_EQ(indices(c->getWaste()), std::vector<int>(stock.begin(), stock.begin() + 3));
  EXPECT_EQ(indices(c->getHand()), hand);
  EXPECT_FALSE(table->flips->isShown());
  EXPECT_FALSE(table->extraPass->getVisi());
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(Undo, RedealComesBackFannedWithItsPass) {
  startGame(makeDeal({}), DrawThree);
  Command* c = cmd();
  while (!c->getWaste()->empty()) {
    tapStock();
    settle(0.5f);
  }
  std::vector<int> hand = indices(c->getHand());
  tapStock();  // the pass counter redeals
  settle();
  // The redeal has used one pass, 2 down to 1, and the undo must give it back along with the
  // cards.
  ASSERT_EQ(table->flips->getFlipnum(), 1);
  Back::getInstance()->back();
  settle();
  EXPECT_EQ(indices(c->getHand()), hand);
  EXPECT_EQ(table->flips->getFlipnum(), 2);
  EXPECT_TRUE(table->flips->isShown());
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(Undo, MoveThatTurnedACardTurnsItBack) {
  startGame(makeDeal({}));
  Command* c = cmd();
  // Column 3: two face-down cards under the eight of hearts; a black nine waits on column 5.
  place(c->getTable5(), {card(9, 1)});
  // Position 1 of three is the card directly below the top, the one that turns up when the eight
  // leaves.
  Solitaire* under = c->getTable3()->getVector()->at(1);
  ASSERT_EQ(c->getTable3()->top()->getIndex(), card(8, 2));
  tapCard(card(8, 2));
  settle();
  ASSERT_EQ(under->getStatus(), FaceUp);
  Back::getInstance()->back();
  advance(0.05f);
  EXPECT_GT(under->getNumberOfRunningActions(), 0u);  // turned over, not swapped
  settle();
  EXPECT_EQ(under->getStatus(), FaceDown);
  EXPECT_EQ(find(card(8, 2))->getZone(), c->getTable3());
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(Undo, OnePressTakesBackTheAutomaticMovesWithThePlayersMove) {
  startGame(makeDeal({}), DrawOne, true);
  Command* c = cmd();
  // Moving the nine off column 4 uncovers the ace of clubs; then the two of clubs, open on column 6, follows it home.
  place(c->getTable2(), {card(10, 1)});
  placeColumn(c->getTable4(), {}, {card(1, 1), card(9, 2)});
  place(c->getTable6(), {card(2, 1)});
  // Kept as a starting value, and the history size likewise further down, because the deal may
  // already have made automatic moves of its own.
  int found = numManager::getInstance()->getfoundationSolitaireNum();
  tapCard(card(9, 2));
  settle();
  ASSERT_EQ(indices(c->getFoundation1()), (std::vector<int>{card(1, 1), card(2, 1)}));
  EXPECT_EQ(numManager::getInstance()->getfoundationSolitaireNum(), found + 2);
  Back* back = Back::getInstance();
  int records = back->getBackVecSize();
  // Three records go, newest first: the two of clubs, the ace, then the nine. The first is taken
  // back at once and the others follow within 0.3 s each, without another press.
  back->back();
  EXPECT_EQ(back->getbacknum(), 1);
  advance(0.3f);
  EXPECT_EQ(back->getbacknum(), 2);
  advance(0.3f);
  EXPECT_EQ(back->getbacknum(), 3);
  settle();
  // The count must stay at 3: the chain ends with the player's own move and does not run on into
  // older history.
  EXPECT_EQ(back->getbacknum(), 3);
  EXPECT_EQ(back->getBackVecSize(), records - 3);
  EXPECT_EQ(find(card(9, 2))->getZone(), c->getTable4());
  EXPECT_EQ(find(card(2, 1))->getZone(), c->getTable6());
  EXPECT_TRUE(c->getFoundation1()->empty());
  EXPECT_EQ(numManager::getInstance()->getfoundationSolitaireNum(), found);
  EXPECT_TRUE(BoardInvariant());
}

}  // namespace board
