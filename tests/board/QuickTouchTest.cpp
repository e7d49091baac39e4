// Touches that come before the last animation has finished: whatever a card was doing when the next move
// or a prop or the left-handed switch takes it, it ends whole, in its place and at its pile's drawing order.
#include "BoardFixture.h"

namespace board {

class QuickTouch : public BoardTest {
 protected:
  void drawThrough(int draws) {
    for (int i = 0; i < draws && !cmd()->getWaste()->empty(); ++i) {
      tapStock();
      settle(0.5f);
    }
  }
};

TEST_F(QuickTouch, DrawWhileAnUndoneDrawIsStillTurningBack) {
  startGame(makeDeal({}), DrawThree);
  drawThrough(3);
  Back::getInstance()->back();
  advance(0.05f);
  app().tap(cmd()->getWaste()->top()->getPosition());  // the stock's top card, on its way back
  settle();
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(QuickTouch, DrawWhileADraggedCardIsPutBack) {
  startGame(makeDeal({}), DrawThree);
  drawThrough(3);
  dragCard(cmd()->getHand()->top()->getIndex(), {60, 60});  // nowhere it could go
  advance(0.05f);
  tapStock();
  settle();
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(QuickTouch, RedealWhileAnUndoneRedealIsStillFlyingOut) {
  startGame(makeDeal({}), DrawThree);
  drawThrough(8);
  tapStock();  // the pass counter redeals
  settle();
  Back::getInstance()->back();
  advance(0.05f);
  tapStock();
  settle();
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(QuickTouch, LeftHandedSwitchWhileARedealIsStillFlying) {
  startGame(makeDeal({}), DrawThree);
  drawThrough(8);
  tapStock();  // the pass counter redeals: 24 cards on their way over 0.8 s
  advance(0.1f);
  const float stockX = cmd()->getWaste()->getZone().x;
  cmd()->changHandMode();
  settle();
  EXPECT_FLOAT_EQ(cmd()->getWaste()->getZone().x, 852 - stockX);
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(QuickTouch, FreeCardFromTheStockWhileARedealIsStillFlying) {
  startGame(makeDeal({}), DrawThree);
  drawThrough(8);
  tapStock();
  advance(0.1f);
  ASSERT_NE(cmd()->free_card(), 0);  // an ace, from under the cards still landing on the stock
  settle();
  EXPECT_TRUE(BoardInvariant());
}

}  // namespace board
