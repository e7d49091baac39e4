// The controller: what follows a move, the automatic moves, the final collect, the stuck state and the win.
#include "BoardFixture.h"

namespace board {

class Controller : public BoardTest {
 protected:
  // Foundations hold ace to jack of every suit; the queens and kings lie open, one queen face down
  // under the king of spades on column 1, one queen in the drawn pile.
  void almostSolved() {
    Command* c = cmd();
    clearBoard();
    Foundation* homes[4] = {c->getFoundation1(), c->getFoundation2(), c->getFoundation3(), c->getFoundation4()};
    for (int suit = 1; suit <= 4; ++suit) {
      std::vector<int> run;
      for (int rank = 1; rank <= 11; ++rank) run.push_back(card(rank, suit));
      place(homes[suit - 1], run);
    }
    placeColumn(c->getTable1(), {card(12, 2)}, {card(13, 1)});
    place(c->getTable3(), {card(13, 2)});
    place(c->getTable4(), {card(13, 3), card(12, 4)});
    place(c->getTable5(), {card(13, 4), card(12, 1)});
    place(c->getHand(), {card(12, 3)});
    ASSERT_TRUE(c->getWaste()->empty());
    ASSERT_TRUE(c->getTable2()->empty());
    ASSERT_TRUE(BoardInvariant());
  }

  // Gathers every card in the drawn pile so that the board can be rebuilt from nothing.
  void clearBoard() {
    std::vector<int> all;
    for (int i = 1; i <= 52; ++i) all.push_back(i);
    place(cmd()->getHand(), all);
  }

  int onFoundations() {
    int n = 0;
    for (Foundation* f : cmd()->foundations()) n += static_cast<int>(f->size());
    return n;
  }

  // Nothing can move: kings and jacks on top, the rest face down; `handTop` tops the drawn pile
  // (0: the drawn pile is empty); the ten of hearts lies on the jack of column 1, ready to move.
  void stuckBut(int handTop) {
    Command* c = cmd();
    clearBoard();
    std::vector<int> tops = {card(11, 1), card(13, 1), card(13, 2), card(13, 3), card(13, 4), card(11, 2), card(11, 3)};
    std::vector<int> rest;
    for (int i = 1; i <= 52; ++i) {
      if (std::find(tops.begin(), tops.end(), i) == tops.end() && i != card(10, 2) && i != handTop) rest.push_back(i);
    }
    std::vector<Table*> columns = c->tables();
    size_t next = 0;
    for (size_t k = 0; k < 7; ++k) {
      size_t take = k < 6 ? rest.size() / 7 : rest.size() - next;
      placeColumn(
          columns[k],
          std::vector<int>(rest.begin() + static_cast<long>(next), rest.begin() + static_cast<long>(next + take)),
          {tops[k]});
      next += take;
    }
    place(c->getTable1(), {card(10, 2)});
    if (handTop != 0) place(c->getHand(), {handTop});
    ASSERT_TRUE(c->getWaste()->empty());
    ASSERT_TRUE(BoardInvariant());
  }
};

TEST_F(Controller, MoveLocksTouchesBriefly) {
  startGame(makeDeal({}));
  Command* c = cmd();
  place(c->getTable6(), {card(8, 2)});
  place(c->getTable2(), {card(9, 1)});
  tapCard(card(8, 2));
  EXPECT_TRUE(touchLocked());
  EXPECT_EQ(played("move.mp3"), 1);
  advance(0.28f);
  EXPECT_TRUE(touchLocked());
  advance(0.05f);
  EXPECT_FALSE(touchLocked());
  settle();
  EXPECT_EQ(find(card(8, 2))->getZone(), c->getTable2());
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(Controller, CardTakenBackFromAFoundationStaysOut) {
  startGame(makeDeal({}), DrawOne, true);
  Command* c = cmd();
  place(c->getFoundation1(), {card(1, 1), card(2, 1)});
  place(c->getTable2(), {card(3, 2)});
  tapCard(card(2, 1));
  EXPECT_FALSE(touchLocked());
  settle();
  EXPECT_EQ(find(card(2, 1))->getZone(), c->getTable2());
  EXPECT_TRUE(BoardInvariant());

  // A move from a column does run the automatic moves: the two flies home again.
  place(c->getTable6(), {card(4, 1)});
  dragCard(card(3, 2), at(card(4, 1)));
  settle();
  EXPECT_EQ(find(card(2, 1))->getZone(), c->getFoundation1());
  EXPECT_TRUE(Back::getInstance()->getHistory().back().isAuto);
  EXPECT_FALSE(touchLocked());
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(Controller, AutoMovesCollectTheSolvedGame) {
  startGame(makeDeal({}), DrawOne, true);
  almostSolved();
  int records = Back::getInstance()->getBackVecSize();
  tapCard(card(13, 1));  // to the empty column 2, turning up the last face-down card
  // Cards join their foundation as their flight starts: seven flights started here.
  advance(0.3f + 0.15f * 6 + 0.05f);
  EXPECT_EQ(table->solvedShown, 1);
  EXPECT_TRUE(touchLocked());
  EXPECT_EQ(onFoundations(), 51);
  EXPECT_EQ(table->wins, 0);
  advance(0.3f);
  EXPECT_EQ(onFoundations(), 52);
  EXPECT_EQ(table->wins, 1);
  EXPECT_FALSE(touchLocked());
  EXPECT_EQ(Back::getInstance()->getBackVecSize(), records + 1);
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(Controller, CollectButtonWhenAutoMovesAreOff) {
  startGame(makeDeal({}));
  almostSolved();
  tapCard(card(13, 1));
  settle();
  EXPECT_TRUE(table->collect->isVisible());
  EXPECT_EQ(table->solvedShown, 0);
  EXPECT_EQ(onFoundations(), 44);
  table->onCollect();
  EXPECT_FALSE(table->collect->isVisible());
  EXPECT_TRUE(touchLocked());
  settle();
  EXPECT_EQ(onFoundations(), 52);
  EXPECT_EQ(table->wins, 1);
  EXPECT_FALSE(touchLocked());
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(Controller, StuckNoticeOncePerGameExtraPassEveryTime) {
  startGame(makeDeal({}));
  stuckBut(card(2, 1));
  ASSERT_EQ(table->flips->getFlipnum(), 0);
  tapCard(card(10, 2));  // onto the black jack of column 7
  settle();
  EXPECT_EQ(find(card(10, 2))->getZone(), cmd()->getTable7());
  EXPECT_EQ(table->nomoreShown, 1);
  EXPECT_TRUE(table->extraPass->getVisi());
  table->extraPass->hide();
  tapCard(card(10, 2));
  settle();
  EXPECT_EQ(table->nomoreShown, 1);
  EXPECT_TRUE(table->extraPass->getVisi());
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(Controller, StuckWithNothingDrawnShowsNoExtraPass) {
  startGame(makeDeal({}));
  stuckBut(0);
  tapCard(card(10, 2));
  settle();
  EXPECT_EQ(table->nomoreShown, 1);
  EXPECT_FALSE(table->extraPass->getVisi());
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(Controller, WinNeedsAllFiftyTwo) {
  startGame(makeDeal({}));
  almostSolved();
  Command* c = cmd();
  place(c->getFoundation1(), {card(12, 1), card(13, 1)});
  place(c->getFoundation2(), {card(12, 2), card(13, 2)});
  place(c->getFoundation3(), {card(12, 3), card(13, 3)});
  place(c->getFoundation4(), {card(12, 4)});
  EXPECT_FALSE(c->canWin());
  tapCard(card(13, 4));
  settle();
  EXPECT_TRUE(c->canWin());
  EXPECT_EQ(table->wins, 1);
  EXPECT_TRUE(BoardInvariant());
}

}  // namespace board

#include "bonus.h"

namespace board {

TEST_F(Controller, WatchedVideoOpensTheDiamondBonusOverTheScene) {
  startGame(makeDeal({}));
  cmd()->videoShowEnd(30);
  bonus* shown = nullptr;
  for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren()) {
    if (auto* b = dynamic_cast<bonus*>(child)) shown = b;
  }
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getType(), bonus_diamond);
  EXPECT_EQ(shown->getAmount(), 30);
  EXPECT_EQ(shown->getLocalZOrder(), 21);
}

}  // namespace board
