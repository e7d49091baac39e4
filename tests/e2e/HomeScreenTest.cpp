// The home screen driven by taps: the stake ladder and its buttons, the stake's colour when the coins
// do not cover it, the draw mode and the stake across a relaunch, and the first dead end of an
// installation.
#include "GameFixture.h"
#include "TablePlayer.h"

#include "Store.h"
#include "exit_notice.h"

namespace e2e {
namespace {

// Colours are compared with all four channels, so the opaque alpha is part of the match.
const eng::Color4B kYellow{255, 247, 158, 255};
const eng::Color4B kGrey{127, 127, 127, 255};

class HomeScreen : public GameTest {
 protected:
  // A missing label, or a node that is not a Text, yields transparent black. That equals neither
  // colour constant, so a failed lookup fails the comparison instead of crashing.
  eng::Color4B stakeColour() const {
    auto* t = dynamic_cast<eng::ui::Text*>(find("bet_text"));
    return t != nullptr ? t->getTextColor() : eng::Color4B{0, 0, 0, 0};
  }
  // Looks only at direct children of the running home screen and returns the first of type T. Null
  // means either that no such child exists or that Start is not the running scene.
  template <class T>
  T* child() const {
    Start* home = running<Start>();
    if (home == nullptr) return nullptr;
    for (eng::Node* n : home->getChildren()) {
      if (auto* hit = dynamic_cast<T*>(n)) return hit;
    }
    return nullptr;
  }
  // The stepped frame lets the new scene take over before the caller looks for its buttons.
  void goHome() {
    eng::Director::getInstance()->replaceScene(Start::createScene(wininfo{}));
    app().step();
  }
};

TEST_F(HomeScreen, StakeLadderButtonsStepThroughTheTiersAndStopAtBothEnds) {
  struct Step {
    const char* button;
    int stake;
    const char* each;
    bool loseOn, addOn;
  };
  const Step up[] = {{"add", 1500, "75", true, true},           {"add", 4000, "200", true, true},
                     {"add", 7000, "350", true, true},          {"add", 15000, "750", true, true},
                     {"add", 30000, "1,500", true, true},       {"add", 55000, "2,750", true, true},
                     {"add", 80000, "4,000", true, true},       {"add", 150000, "7,500", true, true},
                     {"add", 300000, "15,000", true, true},     {"add", 550000, "27,500", true, true},
                     {"add", 800000, "40,000", true, true},     {"add", 1500000, "75,000", true, true},
                     {"add", 2500000, "125,000", true, true},   {"add", 4000000, "200,000", true, true},
                     {"add", 7000000, "350,000", true, true},   {"add", 10000000, "500,000", true, false},
                     {"add", 10000000, "500,000", true, false}, {"lose", 7000000, "350,000", true, true}};
  for (const Step& s : up) {
    tapNode(s.button);
    Start* home = running<Start>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getBetnum(), s.stake) << s.button;
    EXPECT_EQ(text("bet_text"), numManager::format_thousands_separator(s.stake));
    EXPECT_EQ(text("each_text"), s.each) << s.stake;
    EXPECT_EQ(enabled("lose"), s.loseOn) << s.stake;
    EXPECT_EQ(enabled("add"), s.addOn) << s.stake;
  }
  for (int i = 0; i < 20; ++i) tapNode("lose");
  EXPECT_EQ(running<Start>()->getBetnum(), 500);
  EXPECT_FALSE(enabled("lose"));
  EXPECT_TRUE(enabled("add"));
  EXPECT_EQ(text("each_text"), "25");
  // Stepping never stores the stake: only a game started with it does.
  EXPECT_FALSE(eng::KeyValueStore::getInstance()->hasKey("SELBET"));
}

TEST_F(HomeScreen, StakeTurnsGreyWhenTheCoinsDoNotCoverItAndPlayThenOpensTheStoreOrDealsOnce) {
  EXPECT_EQ(stakeColour(), kYellow);
  tapNode("add");  // 1,500 of 2,000
  EXPECT_EQ(stakeColour(), kYellow);
  tapNode("add");  // 4,000 of 2,000
  EXPECT_EQ(stakeColour(), kGrey);
  tapNode("lose");
  tapNode("lose");

  // The colour follows every change of the balance, not only the ladder.
  numManager::getInstance()->loseCoin(1501);  // 499 left
  EXPECT_EQ(stakeColour(), kGrey);
  tapNode("play");
  EXPECT_NE(running<Start>(), nullptr) << "no game starts without the stake";
  ASSERT_NE(find("toast"), nullptr) << "a word of why first";
  tapNode("play");  // a second tap while it shows opens no second store
  app().advance(1.1f);
  EXPECT_NE(child<Store>(), nullptr) << "the store opens instead";
  size_t stores = 0;
  for (eng::Node* n : running<Start>()->getChildren()) stores += dynamic_cast<Store*>(n) != nullptr;
  EXPECT_EQ(stores, 1u);
  EXPECT_EQ(numManager::getInstance()->getcoin_num(), 499);
  child<Store>()->close();
  app().step();

  numManager::getInstance()->addCoin(1);
  EXPECT_EQ(stakeColour(), kYellow);
  // A double tap lands both taps before the table replaces the home screen: one game, one stake.
  numManager::getInstance()->addCoin(500);
  eng::Node* play = find("play");
  ASSERT_NE(play, nullptr);
  const eng::Vec2 at = play->convertToWorldSpace({play->getContentSize().width / 2, play->getContentSize().height / 2});
  waitUntilTapsAreTaken();  // the store has just closed
  app().tap(at);
  app().tap(at);
  app().step();
  EXPECT_NE(running<GameScene>(), nullptr);
  EXPECT_EQ(numManager::getInstance()->getcoin_num(), 500);
}

TEST_F(HomeScreen, DrawModeIsKeptAtEveryToggleAndTheStakeOnlyWhenAGameStarts) {
  tapNode("flip_1");
  EXPECT_TRUE(visible("sel_1"));
  EXPECT_FALSE(visible("sel_3"));
  tapNode("add");  // 1,500, never played
  restart();
  EXPECT_EQ(running<Start>()->getFlipMode(), DrawOne);
  EXPECT_TRUE(visible("sel_1"));
  EXPECT_FALSE(visible("sel_3"));
  EXPECT_EQ(running<Start>()->getBetnum(), 500);

  tapNode("add");
  tapNode("play");
  ASSERT_NE(running<GameScene>(), nullptr);
  EXPECT_EQ(Command::getInstance()->getFlipMode(), DrawOne);
  EXPECT_EQ(numManager::getInstance()->getcoin_num(), 500);
  restart();
  ASSERT_NE(running<GameScene>(), nullptr) << "the game in progress comes back";
  DataManager::getInstance()->removeSavedGame();
  restart();
  ASSERT_NE(running<Start>(), nullptr);
  EXPECT_EQ(running<Start>()->getBetnum(), 1500);
  EXPECT_EQ(text("bet_text"), "1,500");
  EXPECT_TRUE(enabled("lose"));

  tapNode("flip_3");
  EXPECT_TRUE(visible("sel_3"));
  restart();
  EXPECT_EQ(running<Start>()->getFlipMode(), DrawThree);
  EXPECT_FALSE(visible("sel_1"));
}

TEST_F(HomeScreen, FirstDeadEndOfAnInstallationShowsTheBannerAndThenTheNoticeOnce) {
  // Draw-one from this seed leaves nothing to play once the stock has been drawn through.
  constexpr long kStuckSeed = 38;
  // Chosen once for both rounds, since the mode survives the new home screen made by goHome.
  tapNode("flip_1");
  for (int game = 0; game < 2; ++game) {
    // Set before each deal so that both games reach the same dead end.
    Start::setNextDealSeed(kStuckSeed);
    tapNode("play");
    ASSERT_NE(running<GameScene>(), nullptr);
    app().advance(3.0f);
    // getWaste is the undrawn stock here and getHand holds the drawn cards. perform settles the
    // table after each draw, so the loop tests a pile at rest.
    TablePlayer player(app());
    while (!Command::getInstance()->getWaste()->empty()) player.perform(Move{Move::Draw});
    EXPECT_TRUE(visible("nomoremoves")) << "game " << game;
    // The second round finds the flag already set, so only the first proves when it is written.
    EXPECT_TRUE(DataManager::getInstance()->getFirstExitNotice()) << "set as soon as the dead end is seen";
    app().advance(2.1f);
    EXPECT_FALSE(visible("nomoremoves"));
    // The notice is a scene of its own that follows the banner, and the stored flag keeps it away
    // in the second game.
    EXPECT_EQ(running<exit_notice>() != nullptr, game == 0) << "game " << game;
    if (game == 0) {
      app().advance(0.3f);  // its pop-in
      tapNode("ok");
      EXPECT_EQ(running<exit_notice>(), nullptr);
    }
    goHome();
  }
}

}  // namespace
}  // namespace e2e
