#pragma once
// A running empty scene on the headless backend, for tests of the engine itself.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessApp.h"

class SceneApp : public eng::Application {
 public:
  bool applicationDidFinishLaunching() override {
    scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override { eng::Director::getInstance()->stopAnimation(); }
  void applicationWillEnterForeground() override { eng::Director::getInstance()->startAnimation(); }
  eng::Scene* scene = nullptr;
};

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override { headless = std::make_unique<eng::HeadlessApp>(app); }
  void TearDown() override { headless.reset(); }
  eng::Scene* scene() { return app.scene; }

  eng::TestEnvironment env;
  SceneApp app;
  std::unique_ptr<eng::HeadlessApp> headless;
};
