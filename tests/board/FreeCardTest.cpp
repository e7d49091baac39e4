// The free-card prop, the left-handed re-layout and the card skins, each undone or reversed where it can be.
#include <map>

#include "BoardFixture.h"

namespace board {

class WholeBoard : public BoardTest {
 protected:
  // Keyed by card, so two snapshots compare equal only if each card has the same resting position
  // and place in its pile. The face is not recorded, which is why the tests check the status of
  // the freed card separately after an undo.
  std::map<Solitaire*, std::pair<eng::Vec2, int>> snapshot() {
    std::map<Solitaire*, std::pair<eng::Vec2, int>> out;
    for (Zone* pile : allPiles()) {
      for (Solitaire* c : *pile->getVector()) out[c] = {c->getOripos(), c->getZoder()};
    }
    return out;
  }
};

TEST_F(WholeBoard, FreeCardTakesAFaceDownAceFromTheStockAndUndoPutsItBack) {
  // The ace of clubs lies face down at the bottom of the stock.
  startGame(makeDeal({{0, card(1, 1)}, {1, card(9, 4)}}));
  Command* c = cmd();
  auto before = snapshot();
  ASSERT_EQ(c->free_card(), 1);
  settle();
  EXPECT_EQ(indices(c->getFoundation1()), std::vector<int>{card(1, 1)});
  EXPECT_EQ(find(card(1, 1))->getStatus(), FaceUp);
  EXPECT_EQ(find(card(9, 4))->getZoder(), 0);  // the rest of the stock drops one place and stays put
  EXPECT_TRUE(BoardInvariant());
  Back::getInstance()->back();
  settle();
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(find(card(1, 1))->getStatus(), FaceDown);
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(WholeBoard, FreeCardFromTheMiddleOfAColumnClosesTheGap) {
  startGame(makeDeal({}));
  Command* c = cmd();
  for (int suit = 1; suit <= 4; ++suit) {
    Foundation* f = c->foundations()[static_cast<size_t>(suit - 1)];
    place(f, {card(1, suit)});
  }
  // The two of clubs lies face down in column 6 with two cards on it.
  std::vector<int> column = indices(c->getTable6());
  // Empties the column first; the next line then takes its bottom card back and builds a column of
  // exactly four.
  place(c->getHand(), column);
  placeColumn(c->getTable6(), {column[0], card(2, 1)}, {card(9, 2), card(8, 1)});
  auto before = snapshot();
  float topY = find(card(8, 1))->getOripos().y;
  ASSERT_EQ(c->free_card(), 1);
  settle();
  EXPECT_EQ(c->getFoundation1()->top()->getIndex(), card(2, 1));
  // The eight moves from place 3 to place 2, so its offset from the column's anchor goes from -120
  // to -80, a rise of 40.
  EXPECT_FLOAT_EQ(find(card(8, 1))->getOripos().y, topY + 40);
  EXPECT_TRUE(BoardInvariant());
  Back::getInstance()->back();
  settle();
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(find(card(2, 1))->getStatus(), FaceDown);
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(WholeBoard, FreeCardFromTheDrawnPileRepairsTheFan) {
  // Both cases leave four cards at the same offsets but get there differently. Taking the top card
  // makes the cards at places 2 and 3 slide from 0 and 30 to 30 and 60; taking the middle one
  // leaves the others where they were, with only their places changing.
  struct Case {
    size_t fromTop;  // 0: the top card of a drawn pile of five
    std::vector<float> xs;
  } cases[] = {{0, {0, 0, 30, 60}}, {2, {0, 0, 30, 60}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fromTop);
    startGame(makeDeal({}));
    Command* c = cmd();
    for (Foundation* f : c->foundations()) place(f, {});
    place(c->getFoundation1(), {card(1, 1)});
    place(c->getFoundation2(), {card(1, 2), card(2, 2)});
    place(c->getFoundation3(), {card(1, 3), card(2, 3)});
    place(c->getFoundation4(), {card(1, 4), card(2, 4)});
    std::vector<int> hand = {card(7, 1), card(7, 2), card(7, 3), card(7, 4), card(8, 1)};
    // Counts from the top while the vector runs from the bottom: fromTop 0 replaces index 4,
    // fromTop 2 replaces index 2.
    hand[4 - k.fromTop] = card(2, 1);
    place(c->getHand(), hand);
    auto before = snapshot();
    ASSERT_EQ(c->free_card(), 1);
    settle();
    std::vector<float> xs;
    for (Solitaire* s : *c->getHand()->getVector()) xs.push_back(s->getOripos().x - c->getHand()->getZone().x);
    EXPECT_EQ(xs, k.xs);
    EXPECT_TRUE(BoardInvariant());
    Back::getInstance()->back();
    settle();
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(BoardInvariant());
    // Each case needs a fresh board. SetUp also follows the last case, because the framework runs
    // TearDown once more when the test body ends.
    TearDown();
    SetUp();
  }
}

TEST_F(WholeBoard, CompleteFoundationsFreeNothing) {
  startGame(makeDeal({}));
  Command* c = cmd();
  for (int suit = 1; suit <= 4; ++suit) {
    std::vector<int> run;
    for (int rank = 1; rank <= 13; ++rank) run.push_back(card(rank, suit));
    place(c->foundations()[static_cast<size_t>(suit - 1)], run);
  }
  // Read after the board is built, so only a record added by the call below can change the count.
  int records = Back::getInstance()->getBackVecSize();
  EXPECT_EQ(c->free_card(), 0);
  EXPECT_EQ(Back::getInstance()->getBackVecSize(), records);
}

TEST_F(WholeBoard, HandednessTwiceRestoresEveryCard) {
  startGame(makeDeal({}), DrawOne);
  // Five draws leave two cards hidden on the anchor under a fan of three, so the switch has to
  // handle both kinds.
  for (int i = 0; i < 5; ++i) {
    tapStock();
    settle(0.5f);
  }
  auto before = snapshot();
  cmd()->changHandMode();
  // Nothing settles in between, so this passes only if the switch puts the cards in place at once,
  // with no action left running.
  EXPECT_TRUE(BoardInvariant());
  EXPECT_FLOAT_EQ(table->flips->getPosition().x, 852 - kAnchors[11].x);
  cmd()->changHandMode();
  // Mirroring maps x to 852 - x, and doing it twice gives x again, so places and resting positions
  // must both match.
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(BoardInvariant());
}

TEST_F(WholeBoard, SkinsChangeOnlyTheFaceThatShows) {
  startGame(makeDeal({}));
  Command* c = cmd();
  c->updateBackSkin(3);
  c->updateFrontSkin(2);
  EXPECT_EQ(DataManager::getInstance()->getCardBack(), 3);
  EXPECT_EQ(DataManager::getInstance()->getCardFront(), 2);
  // Column 2 is dealt two cards, the lower face down and the upper face up, so one column shows
  // both skins.
  Solitaire* up = c->getTable2()->top();
  Solitaire* down = c->getTable2()->getVector()->at(0);
  EXPECT_EQ(down->getname(), "back_3.png");
  EXPECT_EQ(up->getname().substr(0, 2), "2_");
  EXPECT_EQ(up->getBackSkin(), 3);  // shows when the card is turned down
}

}  // namespace board
