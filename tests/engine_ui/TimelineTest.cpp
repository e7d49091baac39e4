#include "UiFixture.h"
#include "engine/LayoutLoader.h"
#include "engine/Timeline.h"

using eng::LayoutLoader;
using eng::Node;
using eng::Timeline;

namespace {

// 60 frames a second, 120 frames long: "icon" grows to 2 and back, "dot" walks from the left edge to 100
// left of the right edge and blinks off at frame 60.
const char* const kAnimated = R"({"kind": "node", "name": "root",
  "timeline": {"fps": 60, "duration": 120, "tracks": [
    {"node": "icon", "frames": [{"frame": 0, "scale": 1, "opacity": 255}, {"frame": 60, "scale": 2, "opacity": 55},
                                {"frame": 120, "scale": 1, "opacity": 255}]},
    {"node": "dot", "frames": [{"frame": 0, "ppos": [0, 0.5], "visible": true, "ease": "out"},
                               {"frame": 60, "visible": false},
                               {"frame": 120, "ppos": [1, 0.5], "pos": [-100, 0]}]},
    {"node": "removed", "frames": [{"frame": 0, "scale": 3}]}]},
  "children": [{"name": "icon"}, {"name": "dot"}]})";

class TimelineTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    root = LayoutLoader::loadFromString(kAnimated, visible(), "anim.lyt");
    ASSERT_NE(root, nullptr);
    scene()->addChild(root);
    timeline = LayoutLoader::loadTimelineFromString(kAnimated, "anim.lyt");
    ASSERT_NE(timeline, nullptr);
    icon = root->getChildByName("icon");
    dot = root->getChildByName("dot");
  }
  Node* root = nullptr;
  Timeline* timeline = nullptr;
  Node* icon = nullptr;
  Node* dot = nullptr;
};

TEST_F(TimelineTest, PlaysFromAFrameInterpolatingAndLooping) {
  EXPECT_EQ(timeline->getDuration(), 120);
  root->runAction(timeline);
  timeline->gotoFrameAndPlay(0, true);
  EXPECT_FLOAT_EQ(icon->getScale(), 1);  // frame 0 shows at once
  EXPECT_FLOAT_EQ(dot->getPositionY(), 568);
  headless->advance(0.5f);  // frame 30
  EXPECT_NEAR(icon->getScale(), 1.5f, 1e-3);
  EXPECT_EQ(icon->getOpacity(), 155);
  EXPECT_TRUE(dot->isVisible());
  headless->advance(0.5f);  // frame 60
  EXPECT_NEAR(icon->getScale(), 2, 1e-3);
  EXPECT_FALSE(dot->isVisible());
  // The position runs from key frame 0 to 120 (the visibility key in between does not stop it), eased out:
  // at half time three quarters of the way to 852 - 100.
  EXPECT_NEAR(dot->getPositionX(), 0.75f * 752, 0.5f);
  headless->advance(1.0f + 0.25f);  // frame 135: looped round to 15
  EXPECT_NEAR(icon->getScale(), 1.25f, 1e-3);
  EXPECT_TRUE(dot->isVisible());
  EXPECT_EQ(root->getNumberOfRunningActions(), 1u);
}

TEST_F(TimelineTest, WithoutLoopItStopsOnTheLastFrame) {
  root->runAction(timeline);
  timeline->gotoFrameAndPlay(90, false);
  EXPECT_NEAR(icon->getScale(), 1.5f, 1e-3);
  headless->advance(0.5f);
  EXPECT_FLOAT_EQ(icon->getScale(), 1);
  EXPECT_NEAR(dot->getPositionX(), 752, 1e-3);
  headless->step();
  EXPECT_EQ(root->getNumberOfRunningActions(), 0u);
}

}  // namespace
