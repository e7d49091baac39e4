// The player's record: time and moves of the game on the table, statistics of finished games kept in
// the store, and the cascade that celebrates a win before the win dialog.
#include "e2e/GameFixture.h"
#include "e2e/TablePlayer.h"

#include "Flips.h"
#include "GameRecord.h"
#include "Statistics.h"
#include "WinCascade.h"
#include "exit.h"
#include "win.h"

namespace e2e {
namespace {

// Plays whole games by touch on the headless app and checks what they leave in the game record,
// the statistics and the store. The first two tests call Statistics directly; the Record fixture
// deals one fixed seed, lets TablePlayer make the moves and then reads labels, layers and stored
// counts. Time passes as a test steps or advances the app, so the order of waits and checks
// matters. A win runs through card flights, cascade, dialog and payout, and restart() cuts into
// that path at different points.
constexpr long kSeed = 12;  // a draw-three deal at stake 500 that the planner wins

TEST(StatisticsText, RoundTripsAndRefusesWhatIsNotARecord) {
  eng::TestEnvironment env;
  Statistics::resetInstance();
  Statistics* stats = Statistics::getInstance();
  stats->reset();
  // One win and one loss under different kinds, so the text compared below holds more than zeros.
  stats->recordGame(StatKind::BetDrawOne, true, 95, 120);
  stats->recordGame(StatKind::Daily, false, 40, 10);
  const std::string text = stats->encode();
  Statistics::resetInstance();
  EXPECT_EQ(Statistics::getInstance()->encode(), text) << "read back from the store";

  // Each text breaks one thing: nothing at all, another leading tag, too few numbers, a second
  // number above the first, a negative, a fourth number below the third, one number too many, a
  // letter in place of a number. A complete text is the tag and 18 numbers, six for each of three
  // kinds.
  for (const char* bad :
       {"", "v2 1 1 1 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0", "v1 1 1 1", "v1 1 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
        "v1 -1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "v1 3 2 2 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
        "v1 1 1 1 1 5 5 0 0 0 0 0 0 0 0 0 0 0 0 7", "v1 x 1 1 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Statistics::getInstance()->decode(bad));
    EXPECT_EQ(Statistics::getInstance()->encode(), text) << "a refused text changes nothing";
  }
  Statistics::getInstance()->reset();
  Statistics::resetInstance();
}

TEST(StatisticsCounting, StreaksBestsAndRatesFollowTheResults) {
  eng::TestEnvironment env;
  Statistics::resetInstance();
  Statistics* stats = Statistics::getInstance();
  stats->reset();
  struct Game {
    bool won;
    int seconds, moves;
  };
  // The streak runs 1, 2, 0, 1, so it ends at 1 with a best of 2. The lost game has the shortest
  // time and the fewest moves, 50 and 20, yet the bests stay at 200 and 90 because they come from
  // wins. Three wins in four games give 75 percent.
  for (Game g : {Game{true, 300, 150}, Game{true, 200, 170}, Game{false, 50, 20}, Game{true, 250, 90}}) {
    stats->recordGame(StatKind::BetDrawThree, g.won, g.seconds, g.moves);
  }
  const StatLine l = stats->line(StatKind::BetDrawThree);
  EXPECT_EQ(l, (StatLine{4, 3, 1, 2, 200, 90}));
  EXPECT_EQ(l.winPercent(), 75);
  EXPECT_EQ(stats->line(StatKind::BetDrawOne), StatLine{}) << "each draw mode counts alone";

  stats->recordGame(StatKind::Daily, true, 100, 200);
  stats->recordGame(StatKind::Daily, true, 120, 80);
  // Counts add up over the kinds: 4 + 2 played, 3 + 2 won. Bests do not: both kinds have a best
  // streak of 2 and the total stays 2, not 4, while time and moves take the smaller value, 100 out
  // of 200 and 100, and 80 out of 90 and 80.
  const StatLine all = stats->total();
  EXPECT_EQ(all.played, 6);
  EXPECT_EQ(all.won, 5);
  EXPECT_EQ(all.bestStreak, 2);
  EXPECT_EQ(all.bestSeconds, 100);
  EXPECT_EQ(all.fewestMoves, 80);
  EXPECT_EQ((StatLine{3, 2, 0, 1, 0, 0}).winPercent(), 66) << "rounded down";

  stats->reset();
  EXPECT_EQ(stats->total(), StatLine{});
  Statistics::resetInstance();
}

class Record : public GameTest {
 protected:
  GameRecord* record() const { return findLayer<GameRecord>(scene()); }

  // The seed has to be set before "play" is tapped, since it applies to the next deal. The three
  // seconds let the deal animation finish before a test touches a card. A failed ASSERT here
  // leaves this helper but not the calling test.
  void deal() {
    Start::setNextDealSeed(kSeed);
    tapNode("play");
    ASSERT_NE(running<GameScene>(), nullptr);
    app().advance(3.0f);
  }

  // Plays the planned winning line by touches; returns the moves a player made (draws and redeals too).
  int playToTheLastCard() {
    Command* command = Command::getInstance();
    // The plan is made once from the board as dealt and then replayed blindly, so nothing else may
    // move a card between planning and the last move.
    const std::vector<Move> plan = planWin(readBoard(command->getFlips()->getFlipnum()));
    EXPECT_FALSE(plan.empty());
    TablePlayer player(app());
    int moves = 0;
    for (const Move& move : plan) {
      // Checked before each move, so the result counts just the moves performed. Once the button
      // shows, the rest of the plan is dropped and the tap on "Collect" below sends the remaining
      // cards home.
      if (command->getCollectbtn()->isVisible()) break;
      player.perform(move);
      ++moves;
    }
    tapNode("Collect");
    return moves;
  }
};

TEST_F(Record, TheClockWaitsForTheFirstMoveAndTheMovesCountEveryDrawAndStep) {
  deal();
  ASSERT_NE(record(), nullptr);
  app().advance(5.0f);
  EXPECT_EQ(text("record_time"), "0:00") << "the deal and a look at the table are not timed";
  EXPECT_EQ(text("record_moves"), "0 moves");

  TablePlayer player(app());
  player.perform(Move{Move::Draw});
  EXPECT_EQ(text("record_moves"), "1 move");
  // 65 seconds after the first draw must read as one minute and five, with the seconds padded to
  // two digits.
  app().advance(65.0f);
  EXPECT_EQ(text("record_time"), "1:05");
  tapNode("revoke");  // an undo step is a move too
  app().advance(1.0f);
  EXPECT_EQ(record()->getMoves(), 2);
  // 3723 = 1 * 3600 + 2 * 60 + 3, which brings in the hours field and pads the minutes as well.
  EXPECT_EQ(GameRecord::formatTime(3723), "1:02:03");
}

TEST_F(Record, AResumedGameKeepsItsTimeAndMoves) {
  deal();
  TablePlayer player(app());
  player.perform(Move{Move::Draw});
  player.perform(Move{Move::Draw});
  app().advance(42.0f);
  // This draw comes after the 42 seconds on purpose: it makes the game save again with that time
  // in it. Without it the last save would date from the second draw and the seconds would not
  // match after the restart.
  player.perform(Move{Move::Draw});  // the table is saved after each settled action
  // Copied out before restart(), because the layer read here belongs to the scene that the restart
  // replaces.
  const int moves = record()->getMoves();
  const int seconds = record()->getSeconds();
  ASSERT_EQ(moves, 3);
  restart();
  ASSERT_NE(running<GameScene>(), nullptr) << "the game comes back";
  ASSERT_NE(record(), nullptr);
  EXPECT_EQ(record()->getMoves(), moves);
  EXPECT_EQ(record()->getSeconds(), seconds);
  EXPECT_EQ(text("record_moves"), "3 moves");
}

TEST_F(Record, AWonGameCascadesThenOpensTheDialogAndCountsOnceAcrossARelaunch) {
  deal();
  const int moves = playToTheLastCard();
  // The cards fly home; the cascade follows the last landing and ends within its time.
  WinCascade* cascade = nullptr;
  // Stepping frame by frame catches the cascade in the frame it appears, and proves for each frame
  // up to then that no dialog is open. The cap of 1200 frames turns a missing cascade into a
  // failed ASSERT instead of an endless loop.
  for (int frame = 0; frame < 1200 && cascade == nullptr; ++frame) {
    app().step();
    cascade = findLayer<WinCascade>(scene());
    ASSERT_EQ(findLayer<win>(scene()), nullptr) << "no dialog before the celebration";
  }
  ASSERT_NE(cascade, nullptr) << "a won game is celebrated";
  EXPECT_FALSE(Command::getInstance()->anyCardMoving()) << "it starts once every card has landed";
  app().advance(WinCascade::kSeconds + 0.2f);
  EXPECT_EQ(findLayer<WinCascade>(scene()), nullptr);
  ASSERT_NE(findLayer<win>(scene()), nullptr);

  const StatLine l = Statistics::getInstance()->line(StatKind::BetDrawThree);
  EXPECT_EQ(l.played, 1);
  EXPECT_EQ(l.won, 1);
  EXPECT_EQ(l.streak, 1);
  // Equal to the moves made by hand, so the flights started by "Collect" add nothing to the count.
  EXPECT_EQ(l.fewestMoves, moves);
  EXPECT_GT(l.bestSeconds, 0);

  tapNode("collect");
  app().advance(10.0f);
  restart();
  // The whole line is compared, so a second count of the same win would show in the games played,
  // the wins and the streak.
  EXPECT_EQ(Statistics::getInstance()->line(StatKind::BetDrawThree), l) << "kept in the store, counted once";
}

TEST_F(Record, AnAppEndedDuringTheCascadeComesBackToTheWinAndPaysItOnce) {
  deal();
  playToTheLastCard();
  for (int frame = 0; frame < 1200 && findLayer<WinCascade>(scene()) == nullptr; ++frame) app().step();
  ASSERT_NE(findLayer<WinCascade>(scene()), nullptr);
  app().advance(1.0f);
  // Read in the middle of the cascade, before the prize is paid, so it is the base for the sum
  // checked after "collect".
  const long long coins = numManager::getInstance()->getcoin_num();
  restart();
  ASSERT_NE(running<GameScene>(), nullptr) << "back at the table";
  // The table as last saved: every card home, or all open with the collect button offered again.
  if (visible("Collect")) tapNode("Collect");
  // Long enough for any remaining flights and a full cascade, after which the dialog must be open.
  app().advance(20.0f);
  win* dialog = findLayer<win>(scene());
  ASSERT_NE(dialog, nullptr) << "the win is offered again";
  // Copied while the dialog is still open; the tap on "collect" closes it.
  const long long prize = dialog->getInfo().coin;
  EXPECT_GT(prize, 0);
  tapNode("collect");
  app().advance(10.0f);
  EXPECT_EQ(numManager::getInstance()->getcoin_num(), coins + prize) << "paid once";
  // A second relaunch after the payout: a table still saved would bring the game back and offer
  // the prize again.
  restart();
  EXPECT_EQ(running<GameScene>(), nullptr) << "a settled game is not resumed";
  EXPECT_EQ(numManager::getInstance()->getcoin_num(), coins + prize);
  EXPECT_EQ(Statistics::getInstance()->line(StatKind::BetDrawThree).won, 1) << "and counted once";
}

TEST_F(Record, ATapSkipsTheCascade) {
  deal();
  playToTheLastCard();
  WinCascade* cascade = nullptr;
  for (int frame = 0; frame < 1200 && cascade == nullptr; ++frame) {
    app().step();
    cascade = findLayer<WinCascade>(scene());
  }
  ASSERT_NE(cascade, nullptr);
  // Well inside the cascade's run, so its disappearance one step after the tap is due to the tap
  // and not to its normal end.
  app().advance(0.5f);
  app().tap({100, 600});
  app().step();
  EXPECT_EQ(findLayer<WinCascade>(scene()), nullptr);
  EXPECT_NE(findLayer<win>(scene()), nullptr) << "the dialog opens at once";
  // Skipping must leave the table as a finished cascade would, with no foundation card left hidden
  // behind the dialog.
  for (Foundation* f : Command::getInstance()->foundations()) {
    for (Solitaire* card : *f->getVector()) EXPECT_TRUE(card->isVisible()) << "the foundations show again";
  }
}

TEST_F(Record, AGameLeftEarlyCountsAsPlayedAndEndsTheStreak) {
  // A win recorded beforehand gives the streak something to lose: it falls from 1 to 0 while the
  // best stays at 1, and the game left early makes two played with one won.
  Statistics::getInstance()->recordGame(StatKind::BetDrawThree, true, 100, 100);
  deal();
  TablePlayer(app()).perform(Move{Move::Draw});
  tapNode("exit");
  app().advance(0.5f);
  tapNode("yes");
  app().advance(0.5f);
  ASSERT_NE(findLayer<win>(scene()), nullptr) << "the cash-out";
  EXPECT_EQ(findLayer<WinCascade>(scene()), nullptr) << "only a won game is celebrated";
  const StatLine l = Statistics::getInstance()->line(StatKind::BetDrawThree);
  EXPECT_EQ(l.played, 2);
  EXPECT_EQ(l.won, 1);
  EXPECT_EQ(l.streak, 0);
  EXPECT_EQ(l.bestStreak, 1);
}

}  // namespace
}  // namespace e2e
