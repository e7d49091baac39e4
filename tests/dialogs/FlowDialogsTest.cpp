// The leave-game dialog in both kinds of game, and the auto-collect unlock at the end of a deal.
#include "DialogFixture.h"

#include <algorithm>

#include "Daily.h"
#include "Flips.h"
#include "Hand.h"
#include "exit.h"
#include "unlockAutoCollect.h"
#include "win.h"

namespace dialogs_test {
namespace {

using LeaveGame = DialogTest;
using UnlockAutoCollect = DialogTest;

// Checks two dialogs that interrupt a game, by tapping their buttons and reading the balances,
// sounds and scenes that follow. Leaving a bet game settles it into a win dialog, which pays when
// collected; leaving a daily challenge goes home without pay, and its "no" deals again instead of
// resuming. The unlock dialog depends on the stored level, which is why its fixture stores level 4
// and restarts before any deal. Sounds are cleared just before the action under test, so that the
// recorded list belongs to that action.
TEST_F(LeaveGame, CashingOutThirtyCardsAtStakeFiveHundredSettlesOnceWithTheBonus) {
  startBet();
  numManager* economy = numManager::getInstance();
  // The balance with the stake of 500 already taken; the sums below build on it.
  ASSERT_EQ(economy->getcoin_num(), 1500);
  // Play the winning line until 30 cards are home.
  e2e::Board board = e2e::readBoard(Command::getInstance()->getFlips()->getFlipnum());
  const std::vector<e2e::Move> plan = e2e::planWin(board);
  ASSERT_FALSE(plan.empty());
  e2e::TablePlayer player(app());
  // The board is read again before each move, so play stops at the first count of 30 or more. The
  // ASSERT after the loop then insists on exactly 30, because the expected payout is worked out
  // for that number.
  for (const e2e::Move& move : plan) {
    if (e2e::readBoard(0).homeCount() >= 30) break;
    player.perform(move);
  }
  ASSERT_EQ(e2e::readBoard(0).homeCount(), 30);

  open("exit");
  ASSERT_NE(one<class exit>(), nullptr);
  EXPECT_EQ(one<class exit>()->getLocalZOrder(), 902);
  audio()->clear();
  // Two quick taps on "yes": the dialog is gone after the first, and the game is settled once.
  eng::Node* yes = find("exit_root/yes");
  ASSERT_NE(yes, nullptr);
  // The middle of the button in world coordinates, worked out before the first tap: that tap
  // removes the dialog, and the node must not be used afterwards. The second tap lands on the same
  // spot with the button gone.
  const eng::Vec2 at = yes->convertToWorldSpace({yes->getContentSize().width / 2, yes->getContentSize().height / 2});
  app().tap(at);
  app().tap(at);
  app().step();
  EXPECT_TRUE(all<class exit>().empty());
  ASSERT_EQ(all<win>().size(), 1u);
  EXPECT_EQ(effects().front(), "button_ok.mp3");
  const wininfo record = all<win>().front()->getInfo();
  EXPECT_EQ(record.mode, GameMode_Bet);
  // 30 * 25 = 750, and a fifth more makes 900.
  EXPECT_EQ(record.coin, 900) << "30 cards at 25 coins with the 20 % bonus";
  // The same 20 percent in whole numbers: multiplying by 6 before dividing by 5 drops the fraction
  // just once, at the end.
  EXPECT_EQ(record.exp, economy->getCurBetInfo().exp * 6 / 5);
  EXPECT_EQ(economy->getWininfo().coin, 900) << "asking again gives the same settlement";
  EXPECT_EQ(economy->getcoin_num(), 1500) << "the stake stays spent; the win dialog pays";

  // "collect" goes home and pays the 900 once; the 500 staked are not returned.
  tapNode("collect");
  ASSERT_NE(running<Start>(), nullptr);
  app().advance(10.0f);
  EXPECT_EQ(economy->getcoin_num(), 1500 + 900);
}

TEST_F(LeaveGame, KeepPlayingCloseAndTheBackdropCostNothingAndPlayGoesOn) {
  // The empty string stands for a tap on the backdrop, which has no node name to look up.
  const char* const closers[] = {"exit_root/no", "exit_root/close", ""};
  startBet();
  numManager* economy = numManager::getInstance();
  const long long coins = economy->getcoin_num(), diamonds = economy->getdiamon_num();
  for (const char* closer : closers) {
    SCOPED_TRACE(*closer ? closer : "backdrop");
    open("exit");
    ASSERT_NE(one<class exit>(), nullptr);
    // Cleared after the dialog has opened, so the exact comparison below allows the one closing
    // sound and nothing more.
    audio()->clear();
    if (*closer)
      tapNode(closer);
    else
      tapBackdrop();
    EXPECT_TRUE(all<class exit>().empty());
    EXPECT_TRUE(all<win>().empty());
    EXPECT_EQ(effects(), std::vector<std::string>{"button_close.mp3"});
    EXPECT_EQ(economy->getcoin_num(), coins);
    EXPECT_EQ(economy->getdiamon_num(), diamonds);
    ASSERT_NE(running<GameScene>(), nullptr);
  }
  // The table still answers: a tap on the stock draws.
  const size_t drawn = Command::getInstance()->getHand()->getVector()->size();
  waitUntilTapsAreTaken();
  e2e::TablePlayer(app()).perform(e2e::Move{e2e::Move::Draw});
  EXPECT_GT(Command::getInstance()->getHand()->getVector()->size(), drawn);
}

TEST_F(LeaveGame, InADailyChallengeYesGoesHomeWithNothingAndNoDealsTheDayAgain) {
  startDaily();
  numManager* economy = numManager::getInstance();
  const long long coins = economy->getcoin_num(), diamonds = economy->getdiamon_num();
  open("exit");
  ASSERT_NE(one<class exit>(), nullptr);
  EXPECT_NE(find("exit_root/ribbon_text"), nullptr);
  EXPECT_EQ(text("exit_root/ribbon_text"), "Leave challenge?");
  // In a bet game "no" returns to the table; here it replaces the scene. One step later no
  // GameScene is running, and 0.2 seconds later the new one is.
  tapNode("exit_root/no");
  app().step();
  EXPECT_EQ(running<GameScene>(), nullptr) << "an empty daily table shows first";
  app().advance(0.2f);
  ASSERT_NE(running<GameScene>(), nullptr);
  EXPECT_EQ(economy->getGameMode(), GameMode_Daily);
  // The new table plays its deal animation before the dialog is opened again.
  app().advance(3.0f);

  open("exit");
  tapNode("exit_root/yes");
  app().step();
  EXPECT_EQ(running<GameScene>(), nullptr);
  ASSERT_NE(running<Start>(), nullptr);
  EXPECT_EQ(all<Daily>().size(), 1u) << "the calendar opens over the home screen";
  app().advance(3.0f);
  // Compared with the balances from before both answers, so neither the fresh deal nor the way
  // home may cost or pay anything.
  EXPECT_EQ(economy->getcoin_num(), coins);
  EXPECT_EQ(economy->getdiamon_num(), diamonds);
}

class UnlockAtLevelFour : public UnlockAutoCollect {
 protected:
  void SetUp() override {
    UnlockAutoCollect::SetUp();
    // The level is stored first and the app restarted after it, so the launch that the tests play
    // in already starts at level 4.
    DataManager::getInstance()->setLevelnum(4);
    restart();
  }
  // The dialog opens at the end of the deal; its title flies through, then the question pops in.
  void startAndShowQuestion() {
    // startBet() waits out the deal, so the dialog must be open when it returns. The unlock is
    // stored by then, before any answer. After 2.5 more seconds the title is gone and the question
    // is visible.
    startBet();
    ASSERT_EQ(all<unlockAutoCollect>().size(), 1u);
    EXPECT_TRUE(DataManager::getInstance()->getUnlockAutoCollect()) << "unlocked when shown";
    app().advance(2.5f);
    ASSERT_TRUE(visible("unlock_root/kuang"));
    EXPECT_FALSE(visible("unlock_root/title"));
  }
};

TEST_F(UnlockAtLevelFour, YesSwitchesAutoCollectOnForThisGameAndLaterOnes) {
  // Cleared before the deal, because the fanfare plays when the dialog appears and not when it is
  // answered.
  audio()->clear();
  startAndShowQuestion();
  const std::vector<std::string> played = effects();
  EXPECT_NE(std::find(played.begin(), played.end(), "level_up.mp3"), played.end());
  tapNode("unlock_root/kuang/yes");
  EXPECT_TRUE(all<unlockAutoCollect>().empty());
  EXPECT_EQ(effects().back(), "button_ok.mp3");
  // Two separate states must agree: the flag of the running game and the stored choice that later
  // games start from.
  EXPECT_TRUE(Command::getInstance()->getisautoFoundation());
  EXPECT_TRUE(DataManager::getInstance()->getisAutoCollect());

  // Never shown again; the next game starts with auto-collect on.
  startBet();
  EXPECT_TRUE(all<unlockAutoCollect>().empty());
  EXPECT_TRUE(Command::getInstance()->getisautoFoundation());
}

TEST_F(UnlockAtLevelFour, NoLeavesItOffButTheSettingsOfferItFromNowOn) {
  startAndShowQuestion();
  tapNode("unlock_root/kuang/no");
  EXPECT_TRUE(all<unlockAutoCollect>().empty());
  EXPECT_EQ(effects().back(), "button_close.mp3");
  // "No" leaves both flags off but keeps the unlock, which is why the settings opened next include
  // the auto-collect row.
  EXPECT_FALSE(Command::getInstance()->getisautoFoundation());
  EXPECT_FALSE(DataManager::getInstance()->getisAutoCollect());
  open("setting");
  EXPECT_NE(find("settings_root/autocollect"), nullptr);
}

TEST_F(UnlockAutoCollect, BelowLevelFourNothingIsShown) {
  startBet();
  // The same wait as in startAndShowQuestion(), so a dialog that was merely late would still be
  // noticed.
  app().advance(2.5f);
  EXPECT_TRUE(all<unlockAutoCollect>().empty());
  EXPECT_FALSE(DataManager::getInstance()->getUnlockAutoCollect());
}

}  // namespace
}  // namespace dialogs_test
