#include <vector>

#include "CoreFixture.h"
#include "engine/Actions.h"
#include "engine/Node.h"

using namespace eng;

TEST_F(CoreTest, MoveThenCallbackFiresInTheFrameTheMoveEnds) {
  Node* n = Node::create();
  scene()->addChild(n);
  int calledInFrame = -1;
  int frame = 0;
  n->runAction(Sequence::create(MoveTo::create(0.08f, Vec2(100, 50)),
                                CallFunc::create([&] { calledInFrame = frame; }), nullptr));
  // 0.08 s = 4.8 frames: the fifth frame reaches it.
  for (frame = 1; frame <= 6; ++frame) {
    headless->step();
    if (frame == 4) {
      EXPECT_NE(n->getPosition(), Vec2(100, 50));
    }
  }
  EXPECT_EQ(calledInFrame, 5);
  EXPECT_EQ(n->getPosition(), Vec2(100, 50));
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}
