// The art through the engine's offscreen renderer: pictures show up where and as they are drawn, including a
// table background that is wider than the screen.
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/sdl/SdlOffscreen.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// A table like the game's: the bet felt centred on the screen, one card and one back on it.
class Table : public eng::Application {
 public:
  bool applicationDidFinishLaunching() override {
    eng::FileUtils::getInstance()->addSearchPath("res");
    for (int i = 0; i < 4; ++i) {
      char plist[32], png[32];
      std::snprintf(plist, sizeof plist, "RES/%03d.plist", i);
      std::snprintf(png, sizeof png, "RES/%03d.png", i);
      if (!eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist, png)) return false;
    }
    auto* scene = eng::Scene::create();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    for (auto [frame, x, y] : {std::tuple{"8-beijing2.png", visible.width / 2, visible.height / 2},
                               std::tuple{"0_1_2.png", 200.f, 800.f}, std::tuple{"back_6.png", 400.f, 800.f}}) {
      eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
      if (!s) return false;
      s->setPosition(x, y);
      scene->addChild(s);
    }
    eng::Director::getInstance()->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

SDL_Color pixelAt(SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(ArtOnScreen, FeltAndCardsShowAsDrawn) {
  eng::TestEnvironment env;
  Table app;
  eng::HeadlessApp run(app, 852, 1136);
  ASSERT_TRUE(run.launched());
  run.step();
  const std::string file = env.writableDir + "table.png";
  eng::sdl::installOffscreenRenderer();
  ASSERT_TRUE(run.renderPng(file));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(shot, nullptr);
  // Design y is up, picture rows go down.
  auto at = [&](float x, float y) { return pixelAt(shot, static_cast<int>(x), static_cast<int>(1136 - y)); };
  for (auto [x, y] :
       {std::pair{426.f, 568.f}, std::pair{30.f, 30.f}, std::pair{820.f, 1100.f}, std::pair{426.f, 300.f}}) {
    SDL_Color felt = at(x, y);
    EXPECT_GT(felt.g, felt.r + 20) << "bet felt is green at " << x << "," << y;
    EXPECT_GT(felt.g, felt.b + 10) << "bet felt is green at " << x << "," << y;
  }
  SDL_Color heart = at(200, 800);  // the ace's big heart
  EXPECT_GT(heart.r, 150);
  EXPECT_LT(heart.g, 90);
  SDL_Color paper = at(200, 800 + 50);  // paper above the heart, below the corner index
  EXPECT_GT(paper.r + paper.g + paper.b, 3 * 220);
  SDL_Color back = at(400, 800 + 40);  // the black and gold honeycomb back
  EXPECT_LT(back.r + back.g + back.b, 3 * 120);
  SDL_FreeSurface(shot);
}

}  // namespace
