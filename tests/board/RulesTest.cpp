// Card arithmetic and the move rules' answers on arranged boards.
#include "BoardFixture.h"

namespace board {

TEST(CardArithmetic, IndicesRanksSuitsAndTargets) {
  struct Case {
    int index, rank, suit;
    std::pair<int, int> onto;
  } cases[] = {
      {0, 0, 0, {0, 0}},     {53, 0, 0, {0, 0}},    {1, 1, 1, {6, 8}},     {2, 1, 2, {5, 7}},
      {48, 12, 4, {49, 51}}, {49, 13, 1, {54, 56}}, {52, 13, 4, {53, 55}},
  };
  for (const Case& c : cases) {
    SolitaireID id = Command::calculateToID(c.index);
    EXPECT_EQ(id.rank, c.rank) << c.index;
    EXPECT_EQ(id.suit, c.suit) << c.index;
    EXPECT_EQ(Command::calculateToTable(c.index), c.onto) << c.index;
    if (c.rank != 0) {
      EXPECT_EQ(Command::calculateToIndex(id), c.index);
    }
  }
  EXPECT_EQ(Command::calculateToFoundation(6), 2);
}

class MoveRules : public BoardTest {};

TEST_F(MoveRules, KingsAndQueensFindTheirColumns) {
  startGame(makeDeal({}));
  Command* c = cmd();
  // Column 1 empty, column 2 topped by a red king (suit 2), column 3 by a black king (suit 1).
  place(c->getHand(), indices(c->getTable1()));
  place(c->getTable2(), {card(13, 2)});
  place(c->getTable3(), {card(13, 1)});
  place(c->getTable7(), {card(2, 3)});  // cover the dealt red king
  ASSERT_TRUE(BoardInvariant());
  // Any king takes every empty column and no other.
  EXPECT_EQ(c->canGoTable(card(13, 3)), std::vector<Table*>{c->getTable1()});
  EXPECT_EQ(c->canGoTable(card(13, 2)), std::vector<Table*>{c->getTable1()});
  // A black queen goes only on the red king, a red queen only on the black king.
  EXPECT_EQ(c->canGoTable(card(12, 1)), std::vector<Table*>{c->getTable2()});
  EXPECT_EQ(c->canGoTable(card(12, 2)), std::vector<Table*>{c->getTable3()});
  EXPECT_EQ(c->calculateForFoundation(c->getFoundation1()), 0);
  place(c->getFoundation2(), {card(1, 2)});
  EXPECT_EQ(c->calculateForFoundation(c->getFoundation2()), 6);
}

TEST_F(MoveRules, TapPicksTheFoundationFirstAndTheLowestPile) {
  startGame(makeDeal({}));
  Command* c = cmd();
  place(c->getFoundation2(), {card(1, 3)});
  place(c->getFoundation4(), {card(1, 4)});
  place(c->getTable5(), {card(1, 1)});
  settle();
  // Foundations 1 and 3 are empty: the ace takes the first.
  tapCard(card(1, 1));
  settle();
  EXPECT_EQ(find(card(1, 1))->getZone(), c->getFoundation1());
  EXPECT_TRUE(BoardInvariant());

  // An ace alone on a foundation, tapped, moves to the first empty one.
  tapCard(card(1, 4));
  settle();
  EXPECT_EQ(find(card(1, 4))->getZone(), c->getFoundation3());
  EXPECT_TRUE(BoardInvariant());

  // A foundation top that only a column accepts goes to the first such column.
  place(c->getFoundation1(), {card(2, 1)});
  place(c->getTable6(), {card(3, 2)});
  place(c->getTable2(), {card(3, 4)});
  settle();
  tapCard(card(2, 1));
  settle();
  EXPECT_EQ(find(card(2, 1))->getZone(), c->getTable2());
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(MoveRules, CoveredCardNeverGoesHome) {
  startGame(makeDeal({}));
  Command* c = cmd();
  place(c->getFoundation1(), {card(1, 2), card(2, 2)});
  // The red three lies under a black two; a black four waits on column 6.
  place(c->getTable4(), {card(4, 1), card(3, 2), card(2, 1)});
  place(c->getTable6(), {card(4, 3)});
  settle();
  tapCard(card(3, 2));
  settle();
  EXPECT_EQ(indices(c->getFoundation1()), (std::vector<int>{card(1, 2), card(2, 2)}));
  EXPECT_EQ(find(card(3, 2))->getZone(), c->getTable6());
  EXPECT_EQ(find(card(2, 1))->getZone(), c->getTable6());
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(MoveRules, OpenFoundationMoveMasksTheColumnsOnDrag) {
  startGame(makeDeal({}));
  Command* c = cmd();
  place(c->getTable3(), {card(2, 2)});
  place(c->getTable5(), {card(1, 1)});
  settle();
  eng::Vec2 home = at(card(1, 1));
  // Dropped on the red two while a foundation is free: back it goes.
  dragCard(card(1, 1), at(card(2, 2)));
  settle();
  EXPECT_EQ(find(card(1, 1))->getZone(), c->getTable5());
  EXPECT_TRUE(near(at(card(1, 1)), home));
  EXPECT_TRUE(BoardInvariant());
  // Dropped on a foundation's rectangle, off its centre but inside, it lands there.
  eng::Vec2 f3 = c->getFoundation3()->getZone();
  dragCard(card(1, 1), {f3.x + 55, f3.y - 75});
  settle();
  EXPECT_EQ(find(card(1, 1))->getZone(), c->getFoundation3());
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(MoveRules, DragOntoColumnUsesTheTopCardsRectangle) {
  startGame(makeDeal({}));
  Command* c = cmd();
  place(c->getTable2(), {card(13, 1), card(12, 2), card(11, 1)});
  place(c->getTable6(), {card(10, 2)});
  settle();
  eng::Vec2 top = at(card(11, 1));
  // Just outside the rectangle around the top card: no move.
  dragCard(card(10, 2), {top.x + 61, top.y});
  settle();
  EXPECT_EQ(find(card(10, 2))->getZone(), c->getTable6());
  dragCard(card(10, 2), {top.x + 59, top.y - 79});
  settle();
  EXPECT_EQ(find(card(10, 2))->getZone(), c->getTable2());
  EXPECT_TRUE(BoardInvariant());
}

}  // namespace board
