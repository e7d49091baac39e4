#pragma once
// The real game on the headless engine: the application shell starts at home, a test deals a table scene over it,
// and everything else happens through taps on the real dialogs and buttons and the manual clock.
#include "GameSingletons.h"
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioPlayer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NullAudioPlayer.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/ui/Text.h"

#include "AppDelegate.h"
#include "AudioEngine.h"
#include "Back.h"
#include "Command.h"
#include "DailyControl.h"
#include "DateUtils.h"
#include "GameScene.h"
#include "InfoHelper.h"
#include "Start.h"
#include "Waste.h"
#include "numManager.h"
#include "platform/bridges/AnalyticsRecorder.h"
#include "platform/bridges/MobClickCpp.h"

namespace props {

class PropsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGame();
    eng::setLogHook([this](const std::string& line) { logs.push_back(line); });
    app_ = std::make_unique<AppDelegate>();
    headless_ = std::make_unique<eng::HeadlessApp>(*app_);
    ASSERT_TRUE(headless_->launched());
    headless_->step();
  }

  void TearDown() override {
    headless_.reset();
    app_.reset();
    eng::setLogHook(nullptr);
    resetGame();
  }

  static void resetGame() {
    test_support::resetGameSingletons();
    DateUtils::getInstance()->setFixedTime(0);
  }

  // A table scene of the given mode over the home screen, dealt and settled. Draw one, so that every tap on the
  // stock is one step to take back.
  void startGame(GameMode mode, int stake = 500) {
    std::array<int, 52> deal{};
    for (int i = 0; i < 52; ++i) deal[static_cast<size_t>(i)] = (i * 23) % 52 + 1;  // a fixed, scattered deal
    if (Command::getInstance()->getGameScene() != nullptr) {
      // A game ends before the next is dealt, as every way back to a table passes another screen.
      eng::Director::getInstance()->replaceScene(eng::Scene::create());
      headless_->step();
    }
    Command::getInstance()->setFlipMode(DrawOne);
    eng::Scene* scene = GameScene::createScene(deal.data(), mode, mode == GameMode_Daily ? "2026-12-24" : "", stake);
    ASSERT_NE(scene, nullptr);
    eng::Director::getInstance()->replaceScene(scene);
    advance(6);
    ASSERT_NE(Command::getInstance()->getGameScene(), nullptr);
  }

  GameScene* table() { return Command::getInstance()->getGameScene(); }

  void advance(float seconds) { headless_->advance(seconds); }
  eng::HeadlessApp& app() { return *headless_; }
  eng::Node* find(const std::string& path) { return headless_->find(path); }

  // Taps the middle of a node as a finger would, then lets the press bounce and any flight settle.
  void tap(eng::Node* node, float settle = 0.5f) {
    ASSERT_NE(node, nullptr);
    const eng::Size size = node->getContentSize();
    headless_->tap(node->convertToWorldSpace(eng::Vec2{size.width / 2, size.height / 2}));
    advance(settle);
  }
  void tap(const std::string& path, float settle = 0.5f) {
    eng::Node* node = find(path);
    ASSERT_NE(node, nullptr) << path;
    tap(node, settle);
  }
  void tapStock() {
    headless_->tap(Command::getInstance()->getWaste()->getZone());
    advance(0.5f);
  }

  static std::string text(eng::Node* node) {
    if (auto* t = dynamic_cast<eng::ui::Text*>(node)) return t->getString();
    return "<no text>";
  }
  std::string text(const std::string& path) { return text(find(path)); }

  static numManager* economy() { return numManager::getInstance(); }
  void setDiamonds(long long n) { economy()->setdiamon_num(n); }

  eng::NullAudioPlayer* audio() { return dynamic_cast<eng::NullAudioPlayer*>(eng::AudioPlayer::getInstance()); }
  int played(const std::string& file) {
    int n = 0;
    if (eng::NullAudioPlayer* a = audio())
      for (const auto& call : a->calls()) n += call.file == file ? 1 : 0;
    return n;
  }
  // Where in the list of sounds played a file first comes; -1 if never.
  long firstPlayed(const std::string& file) {
    if (eng::NullAudioPlayer* a = audio())
      for (size_t i = 0; i < a->calls().size(); ++i)
        if (a->calls()[i].file == file) return static_cast<long>(i);
    return -1;
  }

  std::vector<std::string> logs;
  eng::TestEnvironment env_;
  std::unique_ptr<AppDelegate> app_;
  std::unique_ptr<eng::HeadlessApp> headless_;
};

}  // namespace props
