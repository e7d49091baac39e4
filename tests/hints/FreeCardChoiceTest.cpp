// The free card: which card it picks and for which foundation, what happens to the pile it leaves,
// and the card skins on every card.
#include <algorithm>

#include "HintFixture.h"

namespace hints {

namespace {
// Rank first, then suit, so c(2, 1) is the two of clubs.
int c(int rank, int suit) { return card(rank, suit); }
}  // namespace

class FreeCard : public HintTest {
 protected:
  // Foundation number 1-4 holding the card, 0 when it lies elsewhere.
  int foundationOf(int index) {
    // The number is the foundation's place in the list, not a suit: an ace goes to whichever
    // foundation is empty, as the first case below shows with suit 4 on foundation 2.
    std::vector<Foundation*> homes = cmd()->foundations();
    for (size_t i = 0; i < homes.size(); ++i) {
      if (find(index)->getZone() == homes[i]) return static_cast<int>(i) + 1;
    }
    return 0;
  }
};

// Each position offers several candidates, so a wrong search order frees a different card. In the
// fourth case the foundations wait for ranks 4, 3, 3 and 6, so a 3 is wanted, and it is taken
// although it lies face down under other cards.
TEST_F(FreeCard, PicksTheCardTheFoundationsNeedMost) {
  struct Case {
    const char* name;
    Position position;
    int freed;
    int foundation;
  } cases[] = {
      {"an empty foundation takes the first ace, the stock searched before the columns",
       {{{2, {c(1, 2)}, {c(9, 1)}}}, {{c(1, 1)}}, {c(1, 4), c(7, 2)}, c(5, 2)},
       c(1, 4),
       2},
      {"the drawn pile before the columns", {{{1, {}, {c(1, 2)}}}, {{c(1, 1)}, {c(1, 4)}}, {}, c(1, 3)}, c(1, 3), 3},
      {"within a pile, the lowest card first",
       {{}, {{c(1, 1)}, {c(1, 2)}}, {c(1, 4), c(1, 3), c(9, 2)}, c(5, 2)},
       c(1, 4),
       3},
      {"the lowest card any foundation needs, from under a column's cards",
       {{{5, {c(3, 2), c(8, 1)}, {c(9, 4)}}}, {upTo(3, 1), upTo(2, 2), upTo(2, 3), upTo(5, 4)}, {}, c(5, 2)},
       c(3, 2),
       2},
      {"among equal ranks, the lowest suit",
       {{}, {upTo(4, 1), upTo(3, 2), upTo(3, 3), upTo(3, 4)}, {c(9, 2)}, c(5, 2)},
       c(4, 2),
       2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    startGame(makeDeal({}), DrawThree);
    layOut(k.position);
    // Remembered to show that the whole move adds a single undo record.
    int records = Back::getInstance()->getBackVecSize();
    ASSERT_EQ(cmd()->free_card(), 1);
    settle();
    EXPECT_EQ(foundationOf(k.freed), k.foundation);
    EXPECT_EQ(find(k.freed)->getStatus(), FaceUp);
    EXPECT_EQ(Back::getInstance()->getBackVecSize(), records + 1);
    EXPECT_TRUE(board::BoardInvariant());
    // gtest prepares the fixture once per test, so the loop renews it by hand for each case. The
    // last SetUp is matched by the TearDown gtest calls itself.
    TearDown();
    SetUp();
  }
}

TEST_F(FreeCard, TheColumnLeftBehindAndItsUndo) {
  struct Case {
    const char* name;
    std::vector<int> down, up;
    bool underTurned;  // the card beneath the freed one ends face up
  } cases[] = {
      {"the open top card: the card beneath turns up", {c(9, 1), c(8, 3)}, {c(2, 1)}, true},
      {"a face-down card from the middle: the card beneath stays down", {c(9, 1), c(2, 1), c(8, 3)}, {c(7, 2)}, false},
      {"an open card under others: the cards above close the gap", {c(9, 1)}, {c(2, 1), c(12, 4), c(11, 1)}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    startGame(makeDeal({}), DrawThree);
    // Every foundation is started, so the two of clubs is the card most needed.
    layOut({{}, {upTo(1, 1), upTo(5, 2), upTo(5, 3), upTo(5, 4)}, {}, c(6, 2)});
    // The column goes on after the rest of the position, and it is the only place where the two of
    // clubs can be found.
    placeColumn(cmd()->getTable4(), k.down, k.up);
    std::vector<int> before = indices(cmd()->getTable4());
    auto it = std::find(before.begin(), before.end(), c(2, 1));
    // The list runs from the bottom card to the top, so the one before is the card beneath. The
    // freed card is never the lowest in these cases, which keeps it - 1 valid.
    Solitaire* beneath = find(*(it - 1));
    std::vector<eng::Vec2> rests;
    for (Solitaire* s : *cmd()->getTable4()->getVector()) rests.push_back(s->getOripos());
    std::vector<Status> faces;
    for (Solitaire* s : *cmd()->getTable4()->getVector()) faces.push_back(s->getStatus());
    // The card beneath starts face down in all three cases; otherwise underTurned could not tell a
    // turned card from one that was open already.
    ASSERT_EQ(beneath->getStatus(), FaceDown);

    ASSERT_EQ(cmd()->free_card(), 1);
    settle();
    EXPECT_EQ(foundationOf(c(2, 1)), 1);
    EXPECT_EQ(beneath->getStatus() == FaceUp, k.underTurned);
    EXPECT_TRUE(board::BoardInvariant());

    // A single undo has to bring back the freed card, the order, the resting places and the faces,
    // including a card that was turned up.
    Back::getInstance()->back();
    settle();
    EXPECT_EQ(indices(cmd()->getTable4()), before);
    std::vector<eng::Vec2> restsAfter;
    std::vector<Status> facesAfter;
    for (Solitaire* s : *cmd()->getTable4()->getVector()) {
      restsAfter.push_back(s->getOripos());
      facesAfter.push_back(s->getStatus());
    }
    EXPECT_EQ(facesAfter, faces);
    for (size_t i = 0; i < rests.size(); ++i) EXPECT_TRUE(board::near(restsAfter[i], rests[i])) << i;
    EXPECT_TRUE(board::BoardInvariant());
    TearDown();
    SetUp();
  }
}

TEST_F(FreeCard, TheDrawnPileKeepsItsFan) {
  struct Case {
    size_t size, fromTop;
  } cases[] = {{3, 0}, {3, 1}, {3, 2}, {4, 0}, {5, 1}, {5, 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE("drawn pile of " + std::to_string(k.size) + ", freed " + std::to_string(k.fromTop) + " from the top");
    startGame(makeDeal({}), DrawThree);
    // Every other card lies face down in column 1, so the drawn pile is only these.
    std::vector<int> fan = {c(7, 1), c(7, 2), c(7, 3), c(7, 4), c(8, 1)};
    fan.resize(k.size);
    // The top card is the last in the vector. With 5 cards and 3 from the top, the ace replaces
    // fan[1].
    fan[k.size - 1 - k.fromTop] = c(1, 1);
    std::vector<int> rest;
    for (int i = 1; i <= 52; ++i) {
      // The king is left out because it is the column's open card. The other three aces end up in
      // this face-down heap, but the drawn pile is searched before the columns, so the ace in the
      // fan is still the one freed.
      if (std::find(fan.begin(), fan.end(), i) == fan.end() && i != c(13, 4)) rest.push_back(i);
    }
    layOut({{{1, rest, {c(13, 4)}}}, {}, {}, 0});
    place(cmd()->getHand(), fan);
    ASSERT_EQ(cmd()->getHand()->size(), k.size);
    ASSERT_EQ(cmd()->free_card(), 1);
    settle();
    EXPECT_EQ(foundationOf(c(1, 1)), 1);
    EXPECT_EQ(cmd()->getHand()->size(), k.size - 1);
    EXPECT_TRUE(board::BoardInvariant());  // the fan rests as a drawn pile of one card fewer
    Back::getInstance()->back();
    settle();
    EXPECT_EQ(indices(cmd()->getHand()), fan);
    EXPECT_TRUE(board::BoardInvariant());
    TearDown();
    SetUp();
  }
}

TEST_F(FreeCard, SkinsChangeEveryCardOnItsVisibleFace) {
  startGame(makeDeal({}), DrawThree);
  // Draws cards first, so that the piles hold open and covered cards, and the undo further down
  // has a draw to take back.
  tapStock();
  settle();
  cmd()->updateFrontSkin(2);
  cmd()->updateBackSkin(1);
  for (Zone* pile : board::allPiles()) {
    for (Solitaire* s : *pile->getVector()) {
      SolitaireID id = Command::calculateToID(s->getIndex());
      // The picture name is the front skin, rank and suit for an open card, such as "2_12_3.png".
      // Both skin numbers are stored on the card whichever side shows, so a later turn finds the
      // right picture.
      std::string face = s->getStatus() == FaceUp
                             ? "2_" + std::to_string(id.rank) + "_" + std::to_string(id.suit) + ".png"
                             : "back_1.png";
      EXPECT_EQ(s->getname(), face) << s->getIndex();
      EXPECT_EQ(s->getFrontSkin(), 2);
      EXPECT_EQ(s->getBackSkin(), 1);
    }
  }
  // A drawn card turned back by undo shows the new back.
  Solitaire* drawn = cmd()->getHand()->top();
  // The pointer is taken before the undo, because the card leaves the drawn pile with it.
  Back::getInstance()->back();
  settle();
  EXPECT_EQ(drawn->getname(), "back_1.png");
  // The choice is also kept in DataManager, apart from the cards themselves.
  EXPECT_EQ(DataManager::getInstance()->getCardFront(), 2);
  EXPECT_EQ(DataManager::getInstance()->getCardBack(), 1);
}

}  // namespace hints
