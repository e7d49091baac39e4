// Actions finish in the frame their time is reached, end exactly on target, and stop cleanly.
#include <cmath>
#include <vector>

#include "CoreFixture.h"
#include "engine/Actions.h"
#include "engine/Node.h"

using namespace eng;

namespace {

// One case pairs a duration in seconds with the frame that must end it. Steps are a sixtieth of a
// second, so 1.0 s gives frame 60.
struct Timing {
  float duration;
  int frame;  // the frame (1 = the first after starting) in which the callback runs
};

class CoreActions : public CoreTest {
 protected:
  Node* addNode() {
    Node* n = Node::create();
    scene()->addChild(n);
    return n;
  }
  // Steps until `frames` frames have run, telling `frame` which one is running.
  void run(int frames) {
    // The member itself is the loop counter, so callbacks that capture the fixture read the number
    // of the frame now running. Each call starts again at 1, so after a second call the numbers
    // count from that call, not from the start of the test.
    for (frame = 1; frame <= frames; ++frame) headless->step();
  }
  int frame = 0;
};

}  // namespace

TEST_F(CoreActions, MoveThenCallbackFiresInTheFrameTheMoveEndsAndEndsOnTarget) {
  // 0.08 s is 4.8 frames (the fifth reaches it); 0.3 s exactly 18 summed steps; 0 runs in the first frame.
  const Timing cases[] = {{0.08f, 5}, {0.3f, 18}, {1.0f, 60}, {0.0f, 1}};
  for (const Timing& c : cases) {
    SCOPED_TRACE(c.duration);
    Node* n = addNode();
    n->setPosition(3, 4);
    // -1 matches no frame, so a callback that never ran shows up as a failure.
    int calledIn = -1;
    Vec2 atCall;
    n->runAction(Sequence::create(MoveTo::create(c.duration, Vec2(100.3f, -50.7f)), CallFunc::create([&] {
                                    calledIn = frame;
                                    // The position is read inside the callback, which proves that
                                    // the move had already put the node on target when the
                                    // sequence went on, within the same frame.
                                    atCall = n->getPosition();
                                  }),
                                  nullptr));
    // Two frames more than needed are run, so a late callback is still recorded with its real
    // frame, and the position must hold after the end.
    for (frame = 1; frame <= c.frame + 2; ++frame) {
      headless->step();
      // One frame before the end the target must not be reached yet: for 0.08 s that is frame 4,
      // at about 0.067 s. For a duration of 0 this would be frame 0, which never comes, so the
      // check is skipped.
      if (frame == c.frame - 1) {
        EXPECT_NE(n->getPosition(), Vec2(100.3f, -50.7f));
      }
    }
    EXPECT_EQ(calledIn, c.frame);
    // The comparison is exact, so a move that only adds up its steps and lands near the target
    // would fail.
    EXPECT_EQ(atCall, Vec2(100.3f, -50.7f));
    EXPECT_EQ(n->getPosition(), Vec2(100.3f, -50.7f));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(CoreActions, SequenceInsideSpawnKeepsItsOwnTiming) {
  Node* n = addNode();
  std::vector<int> calls;
  // Each move lasts 0.1 s, or 6 frames, so the callbacks are due in frames 6 and 12. The scaling
  // takes 15 frames and outlasts the sequence, and the 20 frames run below cover both.
  n->runAction(Spawn::create(
      Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create([&] { calls.push_back(frame); }),
                       MoveBy::create(0.1f, Vec2(0, 10)), CallFunc::create([&] { calls.push_back(frame); }), nullptr),
      ScaleTo::create(0.25f, 2.0f), nullptr));
  run(20);
  EXPECT_EQ(calls, (std::vector<int>{6, 12}));
  EXPECT_EQ(n->getPosition(), Vec2(10, 10));
  EXPECT_EQ(n->getScale(), 2.0f);
  EXPECT_EQ(n->getScaleY(), 2.0f);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreActions, EaseOutLeadsLinearAndReachesTheTarget) {
  Node* eased = addNode();
  Node* linear = addNode();
  eased->runAction(EaseOut::create(MoveTo::create(0.3f, Vec2(300, 0)), 2.0f));
  linear->runAction(MoveTo::create(0.3f, Vec2(300, 0)));
  run(9);  // half way
  EXPECT_NEAR(linear->getPositionX(), 150, 0.01);
  // With rate 2 the eased progress is the square root of the linear one: at half time 0.707
  // instead of 0.5, so x is about 212 against 150.
  EXPECT_NEAR(eased->getPositionX(), 300 * std::sqrt(0.5f), 0.01);
  run(9);
  EXPECT_EQ(eased->getPosition(), Vec2(300, 0));
  EXPECT_EQ(eased->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreActions, RepeatForeverOfDelayAndCallbackFiresOncePerInterval) {
  Node* n = addNode();
  std::vector<int> calls;
  n->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { calls.push_back(frame); }), nullptr)));
  run(181);
  // Exact multiples of 30 show that restarting costs no frame; one lost per round would give 30,
  // 61, 92.
  EXPECT_EQ(calls, (std::vector<int>{30, 60, 90, 120, 150, 180}));
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(CoreActions, StoppingOrRemovingMidSequencePreventsTheCallback) {
  enum class Stop { AllActions, ByTag, RemoveNode, RemoveWithoutCleanupThenDestroy };
  for (Stop how : {Stop::AllActions, Stop::ByTag, Stop::RemoveNode, Stop::RemoveWithoutCleanupThenDestroy}) {
    SCOPED_TRACE(static_cast<int>(how));
    Node* n = addNode();
    // This reference keeps the node valid through the removals below, until the matching release.
    n->retain();
    bool called = false;
    Action* seq = Sequence::create(MoveBy::create(0.3f, Vec2(5, 5)), CallFunc::create([&] { called = true; }), nullptr);
    seq->setTag(7);
    n->runAction(seq);
    // The move needs 18 frames, so 10 leave the sequence in the middle of it with the callback
    // still to come.
    run(10);
    switch (how) {
      case Stop::AllActions:
        n->stopAllActions();
        break;
      case Stop::ByTag:
        n->stopActionByTag(7);
        break;
      case Stop::RemoveNode:
        n->removeFromParent();
        break;
      case Stop::RemoveWithoutCleanupThenDestroy:
        // Without cleanup the sequence stays on the node, so it is the release below, dropping the
        // last reference, that has to end it.
        n->removeFromParentAndCleanup(false);
        break;
    }
    n->release();
    // The callback would have been due 8 frames from here.
    run(30);
    EXPECT_FALSE(called);
  }
}

TEST_F(CoreActions, ACallbackMayStopItsOwnSequenceOrRemoveItsNode) {
  // Each callback ends the sequence: the one after it must never run (and nothing is touched after free).
  Node* a = addNode();
  Node* b = addNode();
  Node* c = addNode();
  int after = 0;
  a->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([a] { a->stopAllActions(); }),
                                CallFunc::create([&] { ++after; }), nullptr));
  b->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([b] { b->removeFromParent(); }),
                                CallFunc::create([&] { ++after; }), nullptr));
  c->runAction(
      Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++after; }), nullptr));
  run(20);
  EXPECT_EQ(after, 0);
  // Only the first node stays in the scene, since it stopped its actions without leaving; the
  // other two removed themselves.
  EXPECT_EQ(scene()->getChildrenCount(), 1u);
  EXPECT_EQ(scene()->getChildren()[0], a);
}

TEST_F(CoreActions, ActionsWaitWhileTheNodeIsNotInTheRunningScene) {
  Node* n = Node::create();
  // Nothing else owns the node until it is added to the scene, and the pool would destroy it at
  // the end of the first frame.
  n->retain();
  n->runAction(MoveTo::create(0.1f, Vec2(60, 0)));
  // Ten frames are more than the 6 the move needs, so an unchanged position means that no time was
  // counted.
  run(10);
  EXPECT_EQ(n->getPosition(), Vec2(0, 0));
  scene()->addChild(n);
  n->release();
  run(3);
  EXPECT_NEAR(n->getPositionX(), 30, 0.01);
  run(3);
  EXPECT_EQ(n->getPosition(), Vec2(60, 0));
}

TEST_F(CoreActions, FadeAndScaleEndExactlyAndCloneRunsAgain) {
  Node* n = addNode();
  FiniteTimeAction* fade = FadeOut::create(0.15f);
  fade->retain();  // kept to clone after it ran
  // The two scalings take 0.23 s together, or 13.8 frames, so the 14th frame finishes them.
  n->runAction(Sequence::create(ScaleTo::create(0.15f, 1.1f), ScaleTo::create(0.08f, 1.0f), nullptr));
  n->runAction(fade);
  run(14);
  EXPECT_EQ(n->getOpacity(), 0);
  EXPECT_EQ(n->getScale(), 1.0f);
  n->setOpacity(200);
  n->runAction(fade->clone());
  // The original is let go before the clone has run, so the clone must not depend on it.
  fade->release();
  // The fade lasts 9 frames; after 8 some opacity must be left, and the ninth ends it.
  run(8);
  EXPECT_GT(n->getOpacity(), 0);
  run(1);
  EXPECT_EQ(n->getOpacity(), 0);
}
