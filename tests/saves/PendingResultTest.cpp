// A result that is decided but not yet collected survives the app: ended with the win dialog open, after a won game
// or after cashing out through the leave-game dialog, the relaunch offers the same result again and pays it once.
#include <string>

#include "e2e/GameFixture.h"
#include "e2e/TablePlayer.h"

#include "Flips.h"
#include "SavedGame.h"
#include "win.h"

namespace saves {
namespace {

using e2e::Board;
using e2e::findLayer;
using e2e::Move;

constexpr long kSeed = 12;  // a hard deal at 500 in draw three that still has a solution

class PendingResult : public e2e::GameTest {
 protected:
  win* dialog() const { return findLayer<win>(eng::Director::getInstance()->getRunningScene()); }

  // Plays the winning line until `enough` says stop (or the collect button offers the rest).
  template <class Stop>
  void playUntil(Stop enough) {
    Start::setNextDealSeed(kSeed);
    tapNode("play");
    ASSERT_NE(running<GameScene>(), nullptr);
    app().advance(3.0f);
    Command* command = Command::getInstance();
    const std::vector<Move> plan = e2e::planWin(e2e::readBoard(command->getFlips()->getFlipnum()));
    ASSERT_FALSE(plan.empty());
    e2e::TablePlayer player(app());
    for (const Move& move : plan) {
      if (command->getCollectbtn()->isVisible() || enough()) return;
      player.perform(move);
    }
  }

  // The relaunch shows the same result over the home screen; collecting pays it once, and only once.
  void relaunchPaysOnce(const wininfo& record) {
    const long long coins = numManager::getInstance()->getcoin_num();
    const long long diamonds = numManager::getInstance()->getdiamon_num();
    EXPECT_EQ(DataManager::getInstance()->getSavedGame(), "") << "the decided game is not resumed";
    restart();
    ASSERT_NE(running<Start>(), nullptr);
    ASSERT_NE(dialog(), nullptr) << "the result is offered again";
    EXPECT_EQ(dialog()->getInfo().coin, record.coin);
    EXPECT_EQ(dialog()->getInfo().exp, record.exp);
    EXPECT_EQ(dialog()->getInfo().diamond, record.diamond);
    EXPECT_EQ(numManager::getInstance()->getcoin_num(), coins) << "nothing is paid before collect";
    restart();  // ended again before collecting: still offered, still unpaid
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(numManager::getInstance()->getcoin_num(), coins);

    tapNode("collect");
    app().advance(10.0f);
    EXPECT_EQ(numManager::getInstance()->getcoin_num(), coins + record.coin);
    EXPECT_EQ(numManager::getInstance()->getdiamon_num(), diamonds + record.diamond);
    EXPECT_EQ(DataManager::getInstance()->getPendingResult(), "");
    EXPECT_FALSE(logged("without an experience bar")) << "the experience is paid too";
    restart();
    EXPECT_EQ(dialog(), nullptr) << "a paid result is not offered again";
    ASSERT_NE(running<Start>(), nullptr);
    EXPECT_EQ(numManager::getInstance()->getcoin_num(), coins + record.coin);
  }
};

TEST_F(PendingResult, ACashOutLeftOpenIsOfferedAgainAndPaidOnce) {
  playUntil([] { return numManager::getInstance()->getfoundationSolitaireNum() >= 4; });
  ASSERT_GE(numManager::getInstance()->getfoundationSolitaireNum(), 4);
  tapNode("exit");
  tapNode("yes");
  ASSERT_NE(dialog(), nullptr);
  const wininfo record = dialog()->getInfo();
  EXPECT_EQ(record.coin, numManager::getInstance()->getfoundationSolitaireNum() * 25);
  relaunchPaysOnce(record);
}

TEST_F(PendingResult, AWonGameLeftOpenIsOfferedAgainWithItsTitleAndPaidOnce) {
  playUntil([] { return false; });
  if (HasFatalFailure()) return;
  tapNode("Collect");
  app().advance(20.0f);
  ASSERT_TRUE(Command::getInstance()->canWin());
  ASSERT_NE(dialog(), nullptr);
  const wininfo record = dialog()->getInfo();
  EXPECT_EQ(record.coin, 52 * 25 * 3 / 2);
  SavedGame::Result kept;
  ASSERT_TRUE(SavedGame::loadResult(kept));
  EXPECT_EQ(kept.homeCount, 52) << "the mega-win title comes back with it";
  relaunchPaysOnce(record);
}

TEST_F(PendingResult, ADailyWinLeftOpenPaysItsDiamondsOnceAndAnUnreadableResultIsDropped) {
  DataManager::getInstance()->setPendingResult(SavedGame::Result{wininfo{GameMode_Daily, 0, 0, 50}, 52}.encode());
  restart();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(text("diamond_text"), "+ 50");
  relaunchPaysOnce(wininfo{GameMode_Daily, 0, 0, 50});

  DataManager::getInstance()->setPendingResult("result 1 0 12");
  restart();
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_TRUE(logged("SavedGame: the uncollected result"));
  EXPECT_EQ(DataManager::getInstance()->getPendingResult(), "");
}

}  // namespace
}  // namespace saves
