// The hint: which card the search marks, when it is recomputed, and the switch that turns it off.
#include "HintFixture.h"

namespace hints {

namespace {
int c(int rank, int suit) { return card(rank, suit); }
}  // namespace

// Each row is laid out over a fresh game and judged by the mark on the table, by the card the
// finder remembers and by referenceHint. The random play test takes its answers from referenceHint
// while hints are on, so a wrong rule in it has to show up here, on hand-written positions.
TEST_F(HintTest, SearchMarksTheFirstUsefulMoveInItsOrder) {
  const int dead = c(5, 2);  // a drawn card that fits nowhere in these positions
  struct Case {
    const char* name;
    Position position;
    int expected;
    // Only the last row names a mode. DrawThree starts with two passes and DrawOne with none,
    // which is what separates the last two rows; both expect the counter.
    FlipMode mode = DrawThree;
  } cases[] = {
      {"drawn card to a foundation before a column ace", {{{1, {}, {c(1, 2)}}}, {{c(1, 1)}}, {}, c(2, 1)}, c(2, 1)},
      {"column aces: the lowest column wins", {{{3, {}, {c(1, 3)}}, {5, {}, {c(1, 4)}}}, {}, {}, dead}, c(1, 3)},
      {"column top to a foundation before uncovering a card",
       {{{2, {c(3, 3)}, {c(12, 1)}}, {6, {}, {c(13, 2)}}, {7, {}, {c(2, 2)}}}, {{}, {c(1, 2)}}, {}, dead},
       c(2, 2)},
      {"a card that uncovers a face-down one before one that empties its column",
       {{{1, {}, {c(12, 3)}}, {2, {c(3, 3)}, {c(12, 1)}}, {6, {}, {c(13, 2)}}}, {}, {}, dead},
       c(12, 1)},
      {"a run that uncovers a face-down one is hinted at its base",
       {{{2, {c(3, 3)}, {c(12, 1), c(11, 2)}}, {6, {}, {c(13, 2)}}}, {}, {}, dead},
       c(12, 1)},
      {"a king heading an open column is never moved to empty it",
       {{{1, {}, {c(13, 1), c(12, 2)}}}, {}, {}, dead},
       kCounter},
      {"a queen heading an open column fits elsewhere, before a card lying on one that can go home",
       {{{1, {}, {c(12, 2)}}, {2, {c(3, 1)}, {c(7, 3), c(6, 2)}}, {3, {}, {c(13, 1)}}, {4, {}, {c(7, 1)}}},
        {{}, {}, upTo(6, 3)},
        {},
        dead},
       c(12, 2)},
      {"a card lying on one that can go home",
       {{{2, {c(3, 1)}, {c(7, 3), c(6, 2)}}, {4, {}, {c(7, 1)}}}, {{}, {}, upTo(6, 3)}, {}, c(6, 4)},
       c(6, 2)},
      {"face-down cards are never hinted",
       {{{2, {c(3, 3), c(12, 1)}, {c(9, 4)}}, {6, {}, {c(13, 2)}}}, {}, {}, dead},
       kCounter},
      {"the drawn card to a column", {{{4, {}, {c(7, 1)}}}, {}, {}, c(6, 2)}, c(6, 2)},
      {"nothing moves: draw from the stock", {{}, {}, {c(9, 4), c(10, 1)}, dead}, c(10, 1)},
      {"nothing moves, stock empty, passes left: the counter", {{}, {}, {}, dead}, kCounter},
      {"nothing moves, stock empty, no pass left: the counter", {{}, {}, {}, dead}, kCounter, DrawOne},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    startGame(makeDeal({}), k.mode, false, true);
    // Cards the row does not list lie in the drawn pile beneath its top card, where referenceHint
    // does not look, so they cannot add a move the row did not plan.
    layOut(k.position);
    ASSERT_TRUE(board::BoardInvariant());
    cmd()->updatenotice();
    EXPECT_TRUE(MarkShows(k.expected));
    // With an empty stock the last fallback, the stock's top card, is null and stands for the
    // counter. kCounter is 0 and card indices run from 1 to 52, so the two cannot be confused.
    Solitaire* reference = referenceHint();
    EXPECT_EQ(reference != nullptr ? reference->getIndex() : kCounter, k.expected);
    // The dead-end test asks the same search and finds the same card, marking nothing more.
    EXPECT_EQ(finder()->checkCanGoAnyWhere(), k.expected != kCounter);
    Solitaire* hinted = finder()->getHinted();
    EXPECT_EQ(hinted != nullptr ? hinted->getIndex() : kCounter, k.expected);
    EXPECT_TRUE(MarkShows(k.expected));
    // Ending each row on SetUp gives the next one an untouched table and leaves a live fixture for
    // the framework's own TearDown after the test body.
    TearDown();
    SetUp();
  }
}

// The table is built step by step instead of through startGame, so that the game mode can be set
// between creating the table and start().
TEST_F(HintTest, TheDealMarksOnlyInABetGameWithHintsOn) {
  // An ace tops column 3 right after the deal.
  const Deal deal = makeDeal({{board::kColumnTop[2], c(1, 3)}});
  struct Case {
    const char* name;
    GameMode mode;
    bool hints;
    int expected;
  } cases[] = {
      {"bet game, hints on", GameMode_Bet, true, c(1, 3)},
      {"bet game, hints off", GameMode_Bet, false, kNone},
      {"daily game, hints on", GameMode_Daily, true, kNone},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DataManager::getInstance()->setisAutoCollect(false);
    DataManager::getInstance()->setisAutoHint(k.hints);
    cmd()->setFlipMode(DrawThree);
    eng::Scene* scene = eng::Scene::create();
    table = board::TestTable::create(deal);
    scene->addChild(table);
    eng::Director::getInstance()->replaceScene(scene);
    app().step();
    // The game's mode is known before the deal ends.
    numManager::getInstance()->setGameMode(k.mode);
    table->start();
    settle();
    EXPECT_TRUE(MarkShows(k.expected));
    // In the daily row the player's setting is on, yet the finder's switch must be off: it follows
    // the mode as well as the setting.
    EXPECT_EQ(finder()->getSwitch(), k.expected != kNone);
    // A move does not bring a hint that is off back.
    tapCard(c(1, 3));
    settle();
    // The ace on the first foundation proves that the tap was a real move; otherwise the missing
    // mark checked next would say nothing.
    EXPECT_EQ(cmd()->getFoundation1()->size(), 1u);
    if (k.expected == kNone) {
      EXPECT_TRUE(MarkShows(kNone));
    }
    EXPECT_TRUE(board::BoardInvariant());
    TearDown();
    SetUp();
  }
}

TEST_F(HintTest, TheMarkFollowsMovesDrawsAndUndo) {
  // Column 3's ace can go home; after it the seven of clubs on column 1 is next to nothing, so the
  // stock is hinted.
  startGame(makeDeal({{board::kColumnTop[2], c(1, 3)}}), DrawOne, false, true);
  ASSERT_TRUE(MarkShows(c(1, 3)));
  tapCard(c(1, 3));
  settle();
  Solitaire* expected = referenceHint();
  ASSERT_NE(expected, nullptr);
  EXPECT_TRUE(MarkShows(expected->getIndex()));
  EXPECT_TRUE(board::BoardInvariant());

  tapStock();
  settle();
  expected = referenceHint();
  EXPECT_TRUE(MarkShows(expected != nullptr ? expected->getIndex() : kCounter));

  // Undo runs backwards: the first call takes back the draw, the second the ace's move, and only
  // then is the ace on column 3 again.
  Back::getInstance()->back();
  settle();
  Back::getInstance()->back();
  settle();
  EXPECT_TRUE(MarkShows(c(1, 3)));
  EXPECT_TRUE(board::BoardInvariant());
}

TEST_F(HintTest, HintButtonTakesTheMarkAwayAndBringsItBack) {
  startGame(makeDeal({{board::kColumnTop[2], c(1, 3)}, {board::kColumnTop[5], c(1, 4)}}), DrawOne, false, true);
  ASSERT_TRUE(MarkShows(c(1, 3)));
  hintButton(false);
  EXPECT_TRUE(MarkShows(kNone));
  tapCard(c(1, 3));
  settle();
  tapStock();
  settle();
  // This undoes the draw only. The ace of suit 3 stays on its foundation, so turning hints on
  // below has to search anew and find the ace of suit 4.
  Back::getInstance()->back();
  settle();
  EXPECT_TRUE(MarkShows(kNone));
  hintButton(true);
  EXPECT_TRUE(MarkShows(c(1, 4)));
  // Turning it on again while on keeps one mark.
  hintButton(true);
  EXPECT_TRUE(MarkShows(c(1, 4)));
}

TEST_F(HintTest, CounterMarkGoesWithTheRedealAndTheStockIsHintedAfter) {
  startGame(makeDeal({}), DrawThree, false, true);
  // No columns, foundations or stock are given, so all 52 cards are in the drawn pile and the
  // empty stock shows the counter.
  layOut({{}, {}, {}, c(5, 2)});
  cmd()->updatenotice();
  ASSERT_TRUE(MarkShows(kCounter));
  ASSERT_TRUE(table->flips->isShown());
  tapCounter();
  // Taken away at once, before the cards have flown back.
  EXPECT_TRUE(MarkShows(kNone));
  EXPECT_EQ(table->flips->getFlipnum(), 1);
  settle();
  EXPECT_TRUE(MarkShows(cmd()->getWaste()->top()->getIndex()));
  EXPECT_TRUE(board::BoardInvariant());
}

TEST_F(HintTest, AWinningMoveLeavesNoMark) {
  startGame(makeDeal({}), DrawOne, false, true);
  std::vector<std::vector<int>> homes;
  // Suits 1 to 3 are complete and suit 4 stops at its queen: 39 + 12 cards home plus the king on
  // column 1 make 52, so the drawn pile ends empty.
  for (int suit = 1; suit <= 4; ++suit) homes.push_back(upTo(suit == 4 ? 12 : 13, suit));
  layOut({{{1, {}, {c(13, 4)}}}, homes, {}, 0});
  cmd()->updatenotice();
  ASSERT_TRUE(MarkShows(c(13, 4)));
  tapCard(c(13, 4));
  settle();
  EXPECT_EQ(table->wins, 1);
  EXPECT_TRUE(MarkShows(kNone));
}

TEST_F(HintTest, TheFinalCollectTakesTheMarkHomeWithoutIt) {
  startGame(makeDeal({}), DrawOne, true, true);
  std::vector<std::vector<int>> homes;
  for (int suit = 1; suit <= 4; ++suit) homes.push_back(upTo(12, suit));
  layOut({{{1, {}, {c(13, 1)}}, {2, {}, {c(13, 2)}}, {3, {}, {c(13, 3)}}, {5, {}, {c(13, 4)}}}, homes, {}, 0});
  cmd()->updatenotice();
  ASSERT_TRUE(MarkShows(c(13, 1)));
  // The collect is started directly, with no tap on the marked king, so the mark has to go without
  // a move by the player.
  cmd()->autoFoundation();
  settle();
  EXPECT_EQ(table->solvedShown, 1);
  EXPECT_EQ(table->wins, 1);
  EXPECT_TRUE(MarkShows(kNone));
}

}  // namespace hints
