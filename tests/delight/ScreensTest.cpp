// Pictures of the player's record and the first-game guide for people to look at:
// <build>/screens/delight/*.png (the first game with its guide, the hint's glide, the cascade, statistics).
#include <filesystem>

#include "engine/sdl/SdlOffscreen.h"
#include "e2e/GameFixture.h"
#include "e2e/TablePlayer.h"

#include "Flips.h"
#include "HintGlide.h"
#include "Statistics.h"
#include "WinCascade.h"
#include "levelup.h"

namespace e2e {
namespace {

class DelightScreens : public GameTest {
 protected:
  void SetUp() override {
    frameWidth = 360;  // a small phone's window, the size of the README's pictures
    frameHeight = 640;
    GameTest::SetUp();
    eng::sdl::installOffscreenRenderer();
    dir = std::string(SOLITAIRE_BUILD_DIR) + "/screens/delight/";
    std::filesystem::create_directories(dir);
  }
  void shot(const std::string& name) { EXPECT_TRUE(app().renderPng(dir + name + ".png")) << name; }
  std::string dir;
};

TEST_F(DelightScreens, GuideHintCascadeAndStatistics) {
  app().advance(1.0f);
  shot("home");
  Start::setNextDealSeed(12);
  tapNode("play");
  HintGlide* first = nullptr;
  for (int frame = 0; frame < 600 && first == nullptr; ++frame) {
    app().step();
    first = findLayer<HintGlide>(scene());
  }
  if (first != nullptr) {
    app().advance(HintGlide::kWait + HintGlide::kGlide * 0.7f);
    shot("hint-glide");
  }
  app().advance(2.0f);
  shot("guide");

  TablePlayer player(app());
  tapNode("guide_skip");
  app().step();
  for (int i = 0; i < 6; ++i) player.perform(Move{Move::Draw});
  app().advance(1.0f);
  shot("game");

  // Play the planned line to the win and picture the cascade in the middle of its run.
  Command* command = Command::getInstance();
  const std::vector<Move> plan = planWin(readBoard(command->getFlips()->getFlipnum()));
  for (const Move& move : plan) {
    if (command->getCollectbtn()->isVisible()) break;
    player.perform(move);
  }
  if (command->getCollectbtn()->isVisible()) tapNode("Collect");
  for (int frame = 0; frame < 1200 && findLayer<WinCascade>(scene()) == nullptr; ++frame) app().step();
  ASSERT_NE(findLayer<WinCascade>(scene()), nullptr);
  app().advance(1.6f);
  shot("cascade");
  app().advance(2.0f);
  shot("win");
  tapNode("collect");
  app().advance(8.0f);
  if (findLayer<levelup>(scene()) != nullptr) {
    tapNode("collect");
    app().advance(3.0f);
  }

  Statistics::getInstance()->recordGame(StatKind::BetDrawThree, false, 50, 30);
  Statistics::getInstance()->recordGame(StatKind::BetDrawThree, true, 200, 120);
  tapNode("stats");
  app().advance(0.5f);
  shot("statistics");
}

}  // namespace
}  // namespace e2e
