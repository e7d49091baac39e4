#pragma once
// A running scene on the headless backend with a few sprite frames made in memory, a font, and the
// engine's log lines captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/headless/HeadlessApp.h"

class UiApp : public eng::Application {
 public:
  bool applicationDidFinishLaunching() override {
    scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
  eng::Scene* scene = nullptr;
};

// The game's font when the resources are built, else a system font of the same kind.
inline std::string testFont() {
  if (!eng::FileUtils::getInstance()->fullPathForFilename("RES/text2.ttf").empty()) return "RES/text2.ttf";
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(int frameWidth = 852) : frameWidth_(frameWidth) {}

  void SetUp() override {
    eng::FileUtils::getInstance()->addSearchPath("res");
    eng::FileUtils::getInstance()->addSearchPath("QOB");
    eng::setLogHook([this](const std::string& line) { logs.push_back(line); });
    // Frames in one 512 x 512 texture: "btn.png" 100 x 40, "bar.png" 200 x 20, "box.png" 60 x 60.
    eng::Texture* tex = eng::Texture::createWithSize("ui-test.png", 512, 512);
    addFrame(tex, "btn.png", eng::Rect(0, 0, 100, 40));
    addFrame(tex, "bar.png", eng::Rect(0, 100, 200, 20));
    addFrame(tex, "box.png", eng::Rect(0, 200, 60, 60));
    headless = std::make_unique<eng::HeadlessApp>(app, frameWidth_, 1136);
  }
  void TearDown() override {
    headless.reset();
    eng::SpriteFrameCache::getInstance().removeAll();
    eng::setLogHook(nullptr);
  }

  static void addFrame(eng::Texture* tex, const std::string& name, eng::Rect rect) {
    eng::SpriteFrame* f = eng::SpriteFrame::create(tex, rect, false, eng::Vec2(0, 0), rect.size);
    eng::SpriteFrameCache::getInstance().addSpriteFrame(f, name);
  }
  eng::Scene* scene() { return app.scene; }
  eng::Size visible() { return eng::Director::getInstance()->getVisibleSize(); }
  // Log lines that contain `part`.
  std::vector<std::string> logsWith(const std::string& part) const {
    std::vector<std::string> out;
    for (const auto& l : logs) {
      if (l.find(part) != std::string::npos) out.push_back(l);
    }
    return out;
  }

  eng::TestEnvironment env;
  UiApp app;
  std::unique_ptr<eng::HeadlessApp> headless;
  std::vector<std::string> logs;

 private:
  int frameWidth_;
};

// A node's content box in world coordinates (axis-aligned: no rotation in these tests).
inline eng::Rect worldBox(const eng::Node* n) {
  eng::Size s = n->getContentSize();
  eng::Vec2 a = n->convertToWorldSpace(eng::Vec2(0, 0));
  eng::Vec2 b = n->convertToWorldSpace(eng::Vec2(s.width, s.height));
  return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}
