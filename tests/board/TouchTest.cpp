// A card under the finger: what is claimed, drags and their return, taps, shakes, flips and the hint mark.
#include "BoardFixture.h"

namespace board {

// Arranges a dealt board, sends presses, moves and releases through app(), and checks the cards'
// piles, positions, running actions and sounds. Most checks wait for settle(), while those on a
// flight under way use short advance() calls, so their times depend on how long the animations
// last.
class CardTouch : public BoardTest {};

TEST_F(CardTouch, FaceDownColumnCardIsNeverClaimed) {
  startGame(makeDeal({}));
  Command* c = cmd();
  Solitaire* hidden = c->getTable7()->getVector()->at(0);
  eng::Vec2 p = hidden->getPosition();
  // Cards later in a column hang lower, so a point 50 above the hidden card's centre hits that
  // card and not one lying over it.
  app().press({p.x, p.y + 50});
  app().moveTo({p.x + 200, p.y - 300});
  app().release({p.x + 200, p.y - 300});
  settle();
  // Releasing a claimed card where it cannot go plays this sound, so a count of 0 shows that the
  // press claimed nothing.
  EXPECT_EQ(played("nomove.mp3"), 0);
  EXPECT_TRUE(near(hidden->getPosition(), p));
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(CardTouch, DraggedRunFollowsTheFingerAndReturns) {
  startGame(makeDeal({}));
  Command* c = cmd();
  place(c->getTable4(), {card(9, 2), card(8, 1), card(7, 2)});
  std::vector<int> run = {card(9, 2), card(8, 1), card(7, 2)};
  eng::Vec2 from = touchPoint(run[0]);
  eng::Vec2 to{600, 300};
  app().press(from);
  app().moveTo({from.x + 5, from.y});  // under the 10 px threshold: nothing moves yet
  app().step();
  EXPECT_TRUE(near(at(run[0]), find(run[0])->getOripos()));
  app().moveTo(to);
  app().step();
  // The finger stays above the run: with it at y 300 the cards sit at 280, 260 and 240. Their
  // drawing orders 400, 401 and 402 keep the fan overlapping the right way.
  for (size_t j = 0; j < run.size(); ++j) {
    Solitaire* s = find(run[j]);
    EXPECT_TRUE(near(s->getPosition(), {to.x, to.y - 20.0f * static_cast<float>(j + 1)})) << j;
    EXPECT_EQ(s->getLocalZOrder(), 400 + static_cast<int>(j));
  }
  app().release(to);
  EXPECT_EQ(played("nomove.mp3"), 1);
  // The flight home must still be under way after 0.25 s and be over by 0.35 s; a changed duration
  // has to stay between the two.
  advance(0.25f);
  EXPECT_FALSE(near(at(run[0]), find(run[0])->getOripos()));
  advance(0.1f);
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(CardTouch, ShortDragIsATap) {
  startGame(makeDeal({}));
  Command* c = cmd();
  place(c->getTable6(), {card(5, 2)});
  place(c->getTable3(), {card(6, 3)});
  eng::Vec2 p = touchPoint(card(5, 2));
  // The offset (7, -3) is about 7.6 px long, under the 10 px threshold, so the release acts as a
  // tap and sends the red five to the black six.
  app().drag(p, {p.x + 7, p.y - 3}, 3);
  settle();
  EXPECT_EQ(find(card(5, 2))->getZone(), c->getTable3());
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(CardTouch, TapWithoutTargetShakesTheRun) {
  startGame(makeDeal({}));
  Command* c = cmd();
  // A king with a queen on it and no empty column.
  place(c->getTable2(), {card(13, 2), card(12, 1)});
  tapCard(card(13, 2));
  EXPECT_EQ(played("nomove.mp3"), 1);
  EXPECT_GT(find(card(13, 2))->getNumberOfRunningActions(), 0u);
  EXPECT_GT(find(card(12, 1))->getNumberOfRunningActions(), 0u);
  settle();
  EXPECT_EQ(find(card(13, 2))->getZone(), c->getTable2());
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(CardTouch, FlyingRunRefusesTouchesUntilItLands) {
  startGame(makeDeal({}));
  Command* c = cmd();
  place(c->getFoundation1(), {card(1, 1), card(2, 1)});
  place(c->getTable2(), {card(3, 2)});
  // Off a foundation the table stays unlocked, so only the flight itself can refuse the touch.
  tapCard(card(2, 1));
  advance(0.1f);
  ASSERT_FALSE(touchLocked());
  // Clearing the log here leaves only what the second tap writes. Card 5 in the message is the
  // black two: (2 - 1) * 4 + 1.
  logLines.clear();
  tapCard(card(2, 1));
  EXPECT_EQ(logLines, std::vector<std::string>{"Solitaire: card 5 is still moving; touch ignored"});
  settle();
  EXPECT_EQ(find(card(2, 1))->getZone(), c->getTable2());
  tapCard(card(2, 1));
  settle();
  EXPECT_EQ(find(card(2, 1))->getZone(), c->getFoundation1());
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(CardTouch, FlipsAndHintMarkAreIdempotent) {
  startGame(makeDeal({}));
  Command* c = cmd();
  Solitaire* up = c->getTable3()->top();
  Solitaire* down = c->getTable3()->getVector()->at(0);
  up->flipToFront(true);
  down->flipToBack(true);
  EXPECT_EQ(up->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(down->getNumberOfRunningActions(), 0u);
  EXPECT_TRUE(up->isTouEnabled());
  EXPECT_FALSE(down->isTouEnabled());

  up->startNotice();
  up->startNotice();
  EXPECT_EQ(up->getChildrenCount(), 1u);
  EXPECT_TRUE(up->getisNotice());
  up->stopNotice();
  up->stopNotice();
  EXPECT_EQ(up->getChildrenCount(), 0u);
  EXPECT_FALSE(up->getisNotice());

  // Skins change only the face that shows.
  up->updateBackSkin(3);
  // An index gives rank and suit: index 5 would be named 0_2_1.png. The leading 0 is the front
  // skin, which a new back skin must leave alone.
  EXPECT_EQ(up->getname(), "0_" + std::to_string((up->getIndex() - 1) / 4 + 1) + "_" +
                               std::to_string((up->getIndex() - 1) % 4 + 1) + ".png");
  down->updateFrontSkin(2);
  EXPECT_EQ(down->getname(), "back_0.png");
  EXPECT_EQ(down->getFrontZoder(), -1);
  EXPECT_TRUE(BoardInvariant());
}

}  // namespace board
