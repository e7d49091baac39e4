// The ".lyt" UI layouts and their timelines, laid out on the headless engine.
#include <memory>

#include "FuzzSupport.h"
#include "engine/Application.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/headless/HeadlessApp.h"

namespace {

class EmptyApp : public eng::Application {
 public:
  bool applicationDidFinishLaunching() override {
    eng::Director::getInstance()->runWithScene(eng::Scene::create());
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  static EmptyApp app;
  static eng::HeadlessApp headless(app);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string layout = fuzz::text(data, size);
  if (eng::Node* root = eng::LayoutLoader::loadFromString(layout, eng::Size(852, 1136), "fuzz.lyt")) {
    // A layout that loads is shown: one frame on the running scene.
    eng::Director::getInstance()->getRunningScene()->addChild(root);
    eng::Director::getInstance()->mainLoop(1.0f / 60);
    root->removeFromParent();
  }
  eng::LayoutLoader::loadTimelineFromString(layout, "fuzz.lyt");
  eng::AutoreleasePool::current().drain();
  return 0;
}
