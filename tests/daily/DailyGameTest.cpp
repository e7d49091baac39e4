// A daily challenge from the home screen to the calendar again, by taps only: pick a day, play it in
// draw-three, win, collect the diamonds, and see the day solved and crowned; then the same day again
// from "replay", restarted from the leave-game dialog, deals the same deck and pays nothing more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/KillAtEveryWrite.h"
#include "tests/e2e/TablePlayer.h"

#include "Command.h"
#include "DataManager.h"
#include "DailyFixture.h"
#include "Flips.h"
#include "SavedGame.h"
#include "win.h"

namespace daily_test {
namespace {

template <class T>
T* findLayer(eng::Node* root) {
  if (root == nullptr) return nullptr;
  if (auto* hit = dynamic_cast<T*>(root)) return hit;
  for (eng::Node* child : root->getChildren()) {
    if (T* hit = findLayer<T>(child)) return hit;
  }
  return nullptr;
}

class DailyGame : public DailyTest {
 protected:
  eng::Scene* scene() const { return eng::Director::getInstance()->getRunningScene(); }

  std::string board() const { return e2e::readBoard(Command::getInstance()->getFlips()->getFlipnum()).key(); }

  // Plays a planned winning line until the collect button offers the rest, then collects.
  void playToTheWin() {
    playUntilCollect();
    if (HasFatalFailure()) return;
    tapNode("Collect");
    app().advance(20.0f);
    ASSERT_TRUE(Command::getInstance()->canWin());
  }

  // Plays a planned winning line until the collect button offers the rest.
  void playUntilCollect() {
    Command* command = Command::getInstance();
    e2e::Board model = e2e::readBoard(command->getFlips()->getFlipnum());
    const std::vector<e2e::Move> plan = e2e::planWin(model);
    ASSERT_FALSE(plan.empty()) << "no winning line for\n" << e2e::describe(model);
    e2e::TablePlayer player(app());
    for (const e2e::Move& move : plan) {
      if (command->getCollectbtn()->isVisible()) break;
      model = e2e::apply(model, move);
      player.perform(move);
      ASSERT_EQ(board(), model.key()) << "after " << move.describe();
    }
    ASSERT_TRUE(command->getCollectbtn()->isVisible());
  }
};

TEST_F(DailyGame, ADayWonOnTheDayPaysOnceAndWearsItsCrown) {
  numManager* economy = numManager::getInstance();
  const long long diamonds = economy->getdiamon_num();
  Command::getInstance()->setFlipMode(DrawOne);  // as the home screen may have left it
  ASSERT_NE(openCalendar(), nullptr);
  tapCell(24);
  ASSERT_TRUE(visible("daily_root/play"));
  tapNode("daily_root/play");
  app().step();
  ASSERT_NE(running<GameScene>(), nullptr);
  EXPECT_EQ(Command::getInstance()->getFlipMode(), DrawThree);
  EXPECT_EQ(economy->getGameMode(), GameMode_Daily);
  EXPECT_EQ(text("date_text"), "24 Dec 2026");
  app().advance(3.0f);  // the deal
  const std::string dealt = board();

  playToTheWin();
  if (HasFatalFailure()) return;
  win* dialog = findLayer<win>(scene());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getInfo().diamond, 50);
  EXPECT_EQ(text("diamond_text"), "+ 50");
  tapNode("collect");
  app().step();
  ASSERT_NE(running<Start>(), nullptr);
  app().advance(5.0f);  // the counting
  EXPECT_EQ(economy->getdiamon_num(), diamonds + 50);
  EXPECT_EQ(DataManager::getInstance()->getDayData({2026, 12, 24}), (DayData{true, true}));

  // Home again with the calendar open: the day is solved and crowned, and offers a replay.
  ASSERT_NE(DailyControl::getInstance()->getDaily(), nullptr);
  Day* today = cell(24);
  ASSERT_NE(today, nullptr);
  EXPECT_TRUE(today->isSel());
  EXPECT_TRUE(today->getSolved());
  EXPECT_TRUE(today->getCrown_d());
  EXPECT_EQ(page()->getSovledDay(), 1);
  EXPECT_FALSE(visible("daily_root/play"));
  EXPECT_TRUE(visible("daily_root/replay"));

  // Replay, then restart from the leave-game dialog: the same deck both times.
  tapNode("daily_root/replay");
  app().step();
  ASSERT_NE(running<GameScene>(), nullptr);
  app().advance(3.0f);
  EXPECT_EQ(board(), dealt);
  e2e::TablePlayer(app()).perform(e2e::Move{e2e::Move::Draw});
  EXPECT_NE(board(), dealt);
  tapNode("exit");
  app().advance(0.35f);
  tapNode("exit_root/no");
  app().advance(0.2f);
  ASSERT_NE(running<GameScene>(), nullptr);
  EXPECT_EQ(Command::getInstance()->getFlipMode(), DrawThree);
  app().advance(3.0f);
  EXPECT_EQ(board(), dealt);

  playToTheWin();
  if (HasFatalFailure()) return;
  tapNode("collect");
  app().advance(5.0f);
  ASSERT_NE(running<Start>(), nullptr);
  EXPECT_EQ(economy->getdiamon_num(), diamonds + 50) << "a day pays its diamonds once";
}

// A first win of a day, killed at any write from the last cards' flight to the payout at home: the day is never
// left solved with its 50 diamonds neither paid nor waiting to be collected, and they are never paid twice.
TEST_F(DailyGame, AKillAtAnyWriteOfTheFirstWinNeverLosesOrDoublesItsDiamonds) {
  const long long diamonds = numManager::getInstance()->getdiamon_num();
  const YMD day{2026, 12, 24};
  ASSERT_NE(openCalendar(), nullptr);
  tapCell(24);
  tapNode("daily_root/play");
  app().step();
  ASSERT_NE(running<GameScene>(), nullptr);
  app().advance(3.0f);
  playUntilCollect();
  if (HasFatalFailure()) return;

  int solvedAndWaiting = 0, paid = 0;
  const int kills = e2e::killAtEveryWrite(
      [this] {
        tapNode("Collect");
        app().advance(20.0f);
        tapNode("collect");
        app().step();
        app().advance(5.0f);
      },
      [&](int) {
        DataManager* data = DataManager::getInstance();
        const long long now = data->getDiamonnum();
        SavedGame::Result waiting;
        const bool kept = SavedGame::Result::decode(data->getPendingResult(), waiting);
        ASSERT_TRUE(now == diamonds || now == diamonds + 50) << now;
        if (data->getDayData(day).solved) {
          const bool owed = kept && waiting.record.diamond == 50;
          EXPECT_NE(owed, now == diamonds + 50) << "solved: the diamonds are paid or waiting, exactly one of them";
          solvedAndWaiting += owed ? 1 : 0;
          paid += now == diamonds + 50 ? 1 : 0;
        } else {
          EXPECT_EQ(now, diamonds);
          EXPECT_FALSE(kept && waiting.record.mode == GameMode_Daily);
        }
      });
  EXPECT_GT(kills, 2);
  EXPECT_GT(solvedAndWaiting, 0) << "some kill fell while the dialog was open";
  EXPECT_GT(paid, 0) << "some kill fell after the payout";
}

}  // namespace
}  // namespace daily_test
