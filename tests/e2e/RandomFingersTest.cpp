// A restless player on a phone-shaped screen: random taps and drags on any card, the stock and the props,
// often before the last animation has finished, with one finger or two at once. Once things come to rest the
// table must take touches again and every card must lie whole in its place at its pile's drawing order.
#include "GameFixture.h"
#include "TablePlayer.h"
#include "board/BoardInvariant.h"

#include <random>

#include "engine/TouchDispatcher.h"

namespace e2e {
namespace {

class RandomFingers : public GameTest, public ::testing::WithParamInterface<int> {
 protected:
  RandomFingers() {
    frameWidth = 540;
    frameHeight = 960;
  }

  // The touch point of a random card anywhere on the table (the stock's place when none is found).
  eng::Vec2 anyCard() {
    std::vector<Zone*> piles = board::allPiles();
    for (int tries = 0; tries < 20; ++tries) {
      Zone* pile = piles[rng_() % piles.size()];
      if (!pile->empty()) return TablePlayer::touchPoint(pile, rng_() % pile->size());
    }
    return Command::getInstance()->getWaste()->getZone();
  }

  std::mt19937 rng_{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomFingers, LeaveEveryCardInPlaceAndTheTableTouchable) {
  numManager::getInstance()->setdiamon_num(100000);
  if (GetParam() % 2 == 1) tapNode("flip_1");
  Start::setNextDealSeed(GetParam());
  tapNode("play");
  app().advance(3.0f);
  Command* command = Command::getInstance();
  TablePlayer player(app());
  for (int step = 0; step < 300 && running<GameScene>() != nullptr && !command->canWin(); ++step) {
    const unsigned kind = rng_() % 10;
    if (kind < 4) {
      app().tap(anyCard());
    } else if (kind < 6) {
      app().tap(TablePlayer::onScreen(command->getWaste()->getZone()));
    } else if (kind < 8) {
      std::vector<Table*> columns = command->tables();
      app().drag(anyCard(), TablePlayer::dropPoint(columns[rng_() % 7]), 4);
    } else if (kind == 8) {
      // Props; a purchase dialog that opens is closed by the next touch on its backdrop.
      static const char* const props[] = {"revoke", "revoke", "freecard", "shuffle", "add_flip", "Collect"};
      const char* prop = props[rng_() % 6];
      if (visible(prop)) tapNode(prop);
    } else {
      app().advance(0.07f * static_cast<float>(rng_() % 5));
      continue;
    }
    if (rng_() % 3 == 0) {  // the next touch comes before this one's animations end
      app().advance(0.05f);
      continue;
    }
    player.settle();
    ASSERT_TRUE(eng::Director::getInstance()->getTouchDispatcher()->isEnabled()) << "step " << step;
    ASSERT_TRUE(board::BoardInvariant(true)) << "step " << step;
  }
}

// Two fingers pressing, sliding and lifting in any interleaving, each on a card or the stock.
TEST_P(RandomFingers, TwoFingersAtOnceNeverLeaveACardAstray) {
  if (GetParam() % 2 == 1) tapNode("flip_1");
  Start::setNextDealSeed(GetParam());
  tapNode("play");
  app().advance(3.0f);
  Command* command = Command::getInstance();
  TablePlayer player(app());
  eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
  struct Finger {
    bool down = false;
    eng::Vec2 at, to;
    int movesLeft = 0;
  } fingers[2];
  for (int step = 0; step < 300 && !command->canWin(); ++step) {
    const int id = static_cast<int>(rng_() % 2);
    Finger& f = fingers[id];
    if (!f.down) {
      f.at = anyCard();
      std::vector<Table*> columns = command->tables();
      f.to = rng_() % 3 == 0 ? f.at : TablePlayer::dropPoint(columns[rng_() % 7]);
      f.movesLeft = static_cast<int>(rng_() % 5);
      f.down = true;
      touches->touchesBegan(id + 1, f.at);
    } else if (f.movesLeft > 0) {
      f.at = (f.at + f.to) * 0.5f;
      touches->touchesMoved(id + 1, f.at);
      --f.movesLeft;
    } else {
      touches->touchesEnded(id + 1, f.to);
      f.down = false;
    }
    app().step();
    if (fingers[0].down || fingers[1].down || rng_() % 8 != 0) continue;
    player.settle();
    ASSERT_TRUE(touches->isEnabled()) << "step " << step;
    ASSERT_TRUE(board::BoardInvariant(true)) << "step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomFingers, ::testing::Range(1, 41));

}  // namespace
}  // namespace e2e
