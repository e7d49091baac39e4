/*
 * Gives each test a fresh engine with an empty running scene, plus recorders for draw calls and
 * log lines. Constructing HeadlessApp launches SceneApp, which creates the scene and hands it to
 * the Director, so scene() is usable as soon as SetUp returns. Tests then step frames through
 * `headless`, and TearDown destroys it while the app and environment still exist.
 */
#pragma once
// A running empty scene on the headless backend, and a renderer that records what it is asked to draw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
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
  // Not an owning pointer: once a test replaces this scene and a frame has run, it must not be
  // used again.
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

// Keeps calls in drawing order, so tests can check order as well as values. Fields a kind of call
// does not supply stay at their defaults, such as the size of text.
struct RecordingRenderer : eng::Renderer {
  struct Call {
    std::string kind;
    eng::Affine world;
    eng::Size size;
    eng::Color4B color;
    eng::Rect src;
    bool rotated = false;
  };
  void drawQuad(eng::Texture*, eng::Rect src, bool rotated, const eng::Affine& world, eng::Size size,
                eng::Color4B tint) override {
    calls.push_back({"quad", world, size, tint, src, rotated});
  }
  void drawRect(const eng::Affine& world, eng::Size size, eng::Color4B fill, float) override {
    calls.push_back({"rect", world, size, fill, {}, false});
  }
  void drawText(const eng::TextRun&, const eng::Affine& world, eng::Color4B color) override {
    calls.push_back({"text", world, {}, color, {}, false});
  }
  // Grows with every render; clear it before rendering again if indexes are to start at 0.
  std::vector<Call> calls;
};

// Collects every log line while it exists.
struct LogCapture {
  LogCapture();
  ~LogCapture();
  bool contains(const std::string& part) const;
  std::vector<std::string> lines;
};
