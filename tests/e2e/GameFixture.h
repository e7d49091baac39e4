#pragma once
// The whole game on the headless engine: the real application shell over a temporary writable
// directory, launched, restarted over the same directory as a relaunched app would be, and driven by
// taps on the nodes a player sees.
#include "GameSingletons.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "platform/bridges/AnalyticsRecorder.h"
#include "platform/bridges/MobClickCpp.h"

#include "AppDelegate.h"
#include "AudioEngine.h"
#include "Command.h"
#include "DataManager.h"
#include "GameScene.h"
#include "InfoHelper.h"
#include "Start.h"
#include "numManager.h"

namespace e2e {

// The first node of type T in the tree under `root`, depth first (a dialog, a layer, a widget).
template <class T>
T* findLayer(eng::Node* root) {
  if (root == nullptr) return nullptr;
  if (auto* hit = dynamic_cast<T*>(root)) return hit;
  for (eng::Node* child : root->getChildren()) {
    if (T* hit = findLayer<T>(child)) return hit;
  }
  return nullptr;
}

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env_ = std::make_unique<eng::TestEnvironment>();
    eng::setLogHook([this](const std::string& line) { logs.push_back(line); });
    launch();
  }

  void TearDown() override {
    quit();
    eng::setLogHook(nullptr);
    env_.reset();
  }

  // A fresh process: new singletons of the game, the same writable directory.
  void launch() {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setWritablePath(dataDir.empty() ? env_->writableDir : dataDir);
    if (!env_->resourceRoot.empty()) files->setResourceRoot(env_->resourceRoot);
    files->clearSearchPaths();  // the shell adds its own
    test_support::resetGameSingletons();
    app_ = std::make_unique<AppDelegate>();
    headless_ = std::make_unique<eng::HeadlessApp>(*app_, frameWidth, frameHeight);
    ASSERT_TRUE(headless_->launched());
    headless_->step();
  }

  // The process ends: the scene goes, the store file is closed.
  void quit() {
    headless_.reset();
    app_.reset();
    eng::KeyValueStore::getInstance()->close();
  }

  void restart() {
    quit();
    launch();
  }

  eng::HeadlessApp& app() { return *headless_; }
  eng::Scene* scene() const { return eng::Director::getInstance()->getRunningScene(); }

  eng::Node* find(const std::string& path) const { return headless_->find(path); }

  template <class T>
  T* running() const {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return nullptr;
    for (eng::Node* child : scene->getChildren()) {
      if (auto* layer = dynamic_cast<T*>(child)) return layer;
    }
    return nullptr;
  }

  // A player's next tap lands once the screen takes taps again: a dialog that has just closed holds new
  // taps for a moment, so that the rest of a double tap does not reach what lay beneath it.
  void waitUntilTapsAreTaken() {
    eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
    for (int i = 0; i < 120 && touches->isHoldingNewTouches(); ++i) headless_->step();
  }

  // Taps the middle of a visible node, as a finger would.
  void tapNode(const std::string& path) {
    waitUntilTapsAreTaken();
    eng::Node* node = find(path);
    ASSERT_NE(node, nullptr) << path;
    const eng::Size size = node->getContentSize();
    headless_->tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    headless_->step();
  }

  std::string text(const std::string& path) const {
    auto* t = dynamic_cast<eng::ui::Text*>(find(path));
    return t != nullptr ? t->getString() : "<no text " + path + ">";
  }

  bool enabled(const std::string& path) const {
    auto* w = dynamic_cast<eng::ui::Widget*>(find(path));
    return w != nullptr && w->isEnabled();
  }

  bool visible(const std::string& path) const {
    eng::Node* n = find(path);
    return n != nullptr && n->isVisible();
  }

  bool logged(const std::string& part) const {
    for (const std::string& l : logs) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> logs;
  // Where the next launch keeps the player's data: "" for the test's own temporary directory.
  std::string dataDir;
  const std::string& testDir() const { return env_->writableDir; }
  // The window a launch opens; a phone held upright by default.
  int frameWidth = 852;
  int frameHeight = 1136;

 private:
  std::unique_ptr<eng::TestEnvironment> env_;
  std::unique_ptr<AppDelegate> app_;
  std::unique_ptr<eng::HeadlessApp> headless_;
};

}  // namespace e2e
