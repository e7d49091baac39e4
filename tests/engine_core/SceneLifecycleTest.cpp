// Reference counting, the autorelease pool, enter/exit, and scene replacement destroying the old scene.
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/Actions.h"
#include "engine/AutoreleasePool.h"
#include "engine/Layer.h"
#include "engine/RefVector.h"
#include "engine/Scene.h"

using namespace eng;

namespace {

// Logs its life into a shared list.
struct Probe : Node {
  // The new object's first reference is handed to the pool, so a caller who wants to keep the
  // probe must retain it or add it to a parent before the frame ends.
  static Probe* create(std::vector<std::string>& log, const std::string& name) {
    auto* p = new Probe(log, name);
    p->setName(name);
    p->autorelease();
    return p;
  }
  Probe(std::vector<std::string>& l, std::string n) : events(l), tag(std::move(n)) {}
  ~Probe() override { events.push_back(tag + ":destroyed"); }
  void onEnter() override {
    // Logging before the base call puts a parent ahead of its children, which enter during that
    // call. The exit does the reverse, so there the children come first.
    events.push_back(tag + ":enter");
    Node::onEnter();
  }
  void onExit() override {
    Node::onExit();
    events.push_back(tag + ":exit");
  }
  // This is a reference, and the destructor still writes through it, so the list must outlive
  // every probe.
  std::vector<std::string>& events;
  std::string tag;
};

using Events = std::vector<std::string>;
class CoreLifecycle : public CoreTest {
 protected:
  Events events;  // outlives the scene, which is destroyed in TearDown
};

}  // namespace

TEST_F(CoreLifecycle, AutoreleasedObjectsLiveUntilTheEndOfTheFrameUnlessRetained) {
  Probe* dropped = Probe::create(events, "dropped");
  Probe* kept = Probe::create(events, "kept");
  kept->retain();
  EXPECT_TRUE(AutoreleasePool::current().contains(dropped));
  {
    RefVector<Probe> list{kept};
    // The pool, the retain above and the list hold one reference each. The list gives its own back
    // at the end of the block and the pool at the end of the frame, which leaves 1.
    EXPECT_EQ(kept->getReferenceCount(), 3u);
  }
  headless->step();
  EXPECT_EQ(events, (Events{"dropped:destroyed"}));
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  kept->release();
  // Dropping the last reference destroys the object at once, without waiting for a frame.
  EXPECT_EQ(events, (Events{"dropped:destroyed", "kept:destroyed"}));
}

TEST_F(CoreLifecycle, EnterAndExitFollowTheRunningTree) {
  Probe* parent = Probe::create(events, "parent");
  parent->addChild(Probe::create(events, "child"));
  // Joining a parent that is not in the running scene enters nothing.
  EXPECT_TRUE(events.empty());
  scene()->addChild(parent);
  EXPECT_EQ(events, (Events{"parent:enter", "child:enter"}));
  EXPECT_TRUE(parent->findChild("child")->isRunning());
  events.clear();
  parent->runAction(MoveBy::create(1, Vec2(1, 1)));
  parent->removeFromParent();
  EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
  headless->step();
  // The exits come with the removal, but destruction waits for the step because the pool still
  // holds the parent. Its destructor logs before the base class is torn down, so it comes before
  // the child.
  EXPECT_EQ(events, (Events{"child:exit", "parent:exit", "parent:destroyed", "child:destroyed"}));
}

TEST_F(CoreLifecycle, ReplacedSceneIsDestroyedAtTheEndOfTheFrame) {
  Director* director = Director::getInstance();
  Probe* oldLayer = Probe::create(events, "old");
  scene()->addChild(oldLayer);
  // Work still pending in the old scene must not outlive it.
  oldLayer->runAction(
      Sequence::create(DelayTime::create(5), CallFunc::create([&] { events.push_back("late"); }), nullptr));
  oldLayer->schedule([&](float) { events.push_back("tick"); }, 2, "tick");
  Scene* next = Scene::create();
  next->addChild(Probe::create(events, "new"));
  events.clear();
  director->replaceScene(next);
  // The replacement is only noted here; the switch itself happens during the next step.
  EXPECT_EQ(director->getRunningScene(), scene());
  EXPECT_TRUE(events.empty());
  headless->step();
  EXPECT_EQ(director->getRunningScene(), next);
  EXPECT_EQ(events, (Events{"old:exit", "new:enter", "old:destroyed"}));
  // Six seconds pass both the 5 s delay and several 2 s ticks, so work left over from the old
  // scene would add events.
  headless->advance(6);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(CoreLifecycle, ChildrenKeepZOrderWithTiesInInsertionOrderAndDrawInThatOrder) {
  Node* root = scene();
  auto add = [&](const std::string& name, int z, Color4B c) {
    LayerColor* l = LayerColor::create(c, 10, 10);
    l->setName(name);
    root->addChild(l, z);
    return l;
  };
  // The blue value serves as each layer's mark in the recorded draw calls. The root tint below
  // keeps blue at 255, so the marks survive it.
  add("b", 1, {0, 0, 1, 255});
  add("a", 0, {0, 0, 2, 255});
  add("c", 1, {0, 0, 3, 255});
  LayerColor* under = add("under", -2, {0, 0, 4, 255});
  std::vector<std::string> names;
  for (Node* n : root->getChildren()) names.push_back(n->getName());
  EXPECT_EQ(names, (std::vector<std::string>{"under", "a", "b", "c"}));

  // Opacity and tint multiply down the tree; a layer's own fill does not dim its children.
  root->setOpacity(128);
  root->setColor({255, 0, 255});
  LayerColor* dim = LayerColor::create({255, 255, 255, 100}, 5, 5);
  dim->addChild(LayerColor::create({200, 200, 200, 255}, 5, 5));
  // A negative order draws this layer and its child before the fill of their parent, hence 255 and
  // 200 ahead of 4.
  under->addChild(dim, -1);
  RecordingRenderer r;
  renderScene(scene(), r);
  std::vector<int> order;
  for (const auto& call : r.calls) order.push_back(call.color.b);
  EXPECT_EQ(order, (std::vector<int>{255, 200, 4, 2, 1, 3}));
  // The alpha is 100 * 128 / 255, about 50. The child below gets 128 from the root alone, not
  // reduced by its parent's 100.
  EXPECT_EQ(r.calls[0].color, Color4B(255, 0, 255, 50));
  EXPECT_EQ(r.calls[1].color, Color4B(200, 0, 200, 128));
}

TEST_F(CoreLifecycle, LookupByNameAndPath) {
  Node* ui = Node::create();
  ui->setName("UI root");
  scene()->addChild(ui);
  Node* panel = Node::create();
  panel->setName("panel");
  ui->addChild(panel);
  Node* notice = Node::create();
  notice->setName("notice");
  panel->addChild(notice);
  EXPECT_EQ(ui->getChildByName("notice"), nullptr);
  EXPECT_EQ(ui->findChild("notice"), notice);
  // A path may skip levels, here the panel, but its names must run from ancestor to descendant.
  EXPECT_EQ(headless->find("UI root/notice"), notice);
  EXPECT_EQ(headless->find("UI root/panel/notice"), notice);
  EXPECT_EQ(headless->find("panel/UI root"), nullptr);
  EXPECT_EQ(headless->find("UI root/missing"), nullptr);
}

TEST_F(CoreLifecycle, FixedHeightDesignResolution) {
  Director* d = Director::getInstance();
  struct Case {
    float w, h, visibleW;
  };
  // The design height stays 1136 and the width follows the frame's shape: 1080 / 1920 * 1136 =
  // 639.
  for (const Case& c : {Case{1080, 1920, 639}, Case{852, 1136, 852}, Case{1704, 1136, 1704}, Case{960, 640, 1704}}) {
    d->setFrameSize(c.w, c.h);
    EXPECT_NEAR(d->getVisibleSize().width, c.visibleW, 0.5) << c.w << "x" << c.h;
    EXPECT_EQ(d->getVisibleSize().height, 1136);
  }
  d->setFrameSize(568, 568);  // half scale
  // Frame points count y from the top and design points from the bottom: at half scale x is 100 *
  // 2 = 200 and y is 1136 - 68 * 2 = 1000.
  const Vec2 p = d->convertFrameToDesign(Vec2(100, 68));
  EXPECT_NEAR(p.x, 200, 1e-3);
  EXPECT_NEAR(p.y, 1000, 1e-3);
}
