// Touches reach listeners in the order nodes are drawn (top first), follow their claimer, and stop
// cleanly when the dispatcher, the listener or the node goes away.
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchListener.h"

using namespace eng;

namespace {

class CoreTouch : public CoreTest {
 protected:
  // A 100x100 node at (0,0) whose listener logs "<name>:<phase>" and claims when `claims` says so.
  Node* addPad(Node* parent, const std::string& name, int z, bool claims = true, bool swallow = false) {
    Node* n = Node::create();
    n->setName(name);
    n->setContentSize(Size(100, 100));
    parent->addChild(n, z);
    TouchListener* l = TouchListener::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [this, n, name, claims](Touch* t, Event* e) {
      EXPECT_EQ(e->getCurrentTarget(), n);
      const Vec2 p = n->convertToNodeSpace(t->getLocation());
      const bool inside = Rect(0, 0, 100, 100).containsPoint(p);
      events.push_back(name + ":began");
      return claims && inside;
    };
    l->onTouchMoved = [this, name](Touch*, Event*) { events.push_back(name + ":moved"); };
    l->onTouchEnded = [this, name](Touch*, Event*) { events.push_back(name + ":ended"); };
    l->onTouchCancelled = [this, name](Touch*, Event*) { events.push_back(name + ":cancelled"); };
    n->addTouchListener(l);
    listeners[name] = l;
    return n;
  }
  TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }
  std::vector<std::string> events;
  std::map<std::string, TouchListener*> listeners;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(CoreTouch, BeganIsOfferedTopDrawnFirstIncludingZTiesAndChildren) {
  // Drawing order: low (z -1), first (z 0), its child under it (z -1), its child over it (z 1), second (z 0), top (z
  // 5).
  addPad(scene(), "top", 5, false);
  addPad(scene(), "low", -1, false);
  Node* first = addPad(scene(), "first", 0, false);
  addPad(scene(), "second", 0, false);
  addPad(first, "over", 1, false);
  addPad(first, "under", -1, false);
  headless->tap(Vec2(50, 50));
  EXPECT_EQ(events, (Events{"top:began", "second:began", "over:began", "first:began", "under:began", "low:began"}));

  // Raising a node makes it last among its new equals, so it is asked first among them.
  events.clear();
  first->setLocalZOrder(5);
  headless->tap(Vec2(50, 50));
  EXPECT_EQ(events, (Events{"over:began", "first:began", "under:began", "top:began", "second:began", "low:began"}));
}

TEST_F(CoreTouch, SwallowingClaimerStopsTheOfferAndNonSwallowingShares) {
  addPad(scene(), "below", 0);
  addPad(scene(), "sharer", 1, true, false);
  Node* swallower = addPad(scene(), "swallower", 2, true, true);
  headless->tap(Vec2(10, 10));
  EXPECT_EQ(events, (Events{"swallower:began", "swallower:ended"}));

  // A swallower that does not claim (the touch misses it) lets the touch through.
  events.clear();
  swallower->setPosition(500, 500);
  headless->tap(Vec2(10, 10));
  EXPECT_EQ(events, (Events{"swallower:began", "sharer:began", "below:began", "sharer:ended", "below:ended"}));
}

TEST_F(CoreTouch, DisabledListenersAndInvisibleOrDetachedNodesAreSkipped) {
  addPad(scene(), "plain", 0);
  addPad(scene(), "disabled", 1);
  Node* hidden = addPad(scene(), "hidden", 2);
  Node* parent = Node::create();
  parent->setVisible(false);
  scene()->addChild(parent, 3);
  addPad(parent, "inHiddenParent", 0);
  Node* detached = Node::create();
  detached->retain();
  addPad(detached, "detached", 0);
  listeners["disabled"]->setEnabled(false);
  hidden->setVisible(false);
  headless->tap(Vec2(10, 10));
  EXPECT_EQ(events, (Events{"plain:began", "plain:ended"}));
  detached->release();
}

TEST_F(CoreTouch, GlobalDisableDropsNewTouchesAndCancelsClaimedOnes) {
  addPad(scene(), "pad", 0);
  headless->press(Vec2(10, 10));
  dispatcher()->setEnabled(false);
  headless->moveTo(Vec2(20, 20));
  headless->release(Vec2(20, 20));
  LogCapture logs;
  headless->tap(Vec2(10, 10));
  EXPECT_EQ(events, (Events{"pad:began", "pad:cancelled"}));
  EXPECT_TRUE(logs.contains("disabled"));
  dispatcher()->setEnabled(true);
  headless->tap(Vec2(10, 10));
  EXPECT_EQ(events.back(), "pad:ended");
}

TEST_F(CoreTouch, ASecondFingerCancelsTheTouchInProgressAndTakesOver) {
  addPad(scene(), "pad", 0, true, true);
  Node* other = addPad(scene(), "other", 1, true, true);
  other->setPosition(200, 0);
  LogCapture logs;
  dispatcher()->touchesBegan(1, Vec2(10, 10));
  dispatcher()->touchesBegan(2, Vec2(210, 10));
  dispatcher()->touchesMoved(1, Vec2(20, 20));  // the first finger is no longer followed
  dispatcher()->touchesEnded(1, Vec2(20, 20));
  dispatcher()->touchesEnded(2, Vec2(210, 10));
  EXPECT_EQ(events, (Events{"other:began", "pad:began", "pad:cancelled", "other:began", "other:ended"}));
  EXPECT_TRUE(logs.contains("another is held"));
  EXPECT_EQ(dispatcher()->activeTouchCount(), 0u);
}

TEST_F(CoreTouch, ClaimedTouchIsFollowedOffTheNode) {
  addPad(scene(), "pad", 0);
  Vec2 endedAt;
  listeners["pad"]->onTouchEnded = [&](Touch* t, Event*) {
    events.push_back("pad:ended");
    endedAt = t->getLocation();
    EXPECT_EQ(t->getStartLocation(), Vec2(50, 50));
  };
  headless->drag(Vec2(50, 50), Vec2(700, 900), 4);
  EXPECT_EQ(events, (Events{"pad:began", "pad:moved", "pad:moved", "pad:moved", "pad:moved", "pad:ended"}));
  EXPECT_EQ(endedAt, Vec2(700, 900));
}

TEST_F(CoreTouch, NodeRemovedMidTouchGetsNothingMore) {
  Node* pad = addPad(scene(), "pad", 0);
  addPad(scene(), "other", -1);
  headless->press(Vec2(10, 10));
  headless->moveTo(Vec2(12, 12));
  pad->removeFromParent();
  headless->step();  // the pad is destroyed here
  headless->moveTo(Vec2(14, 14));
  headless->release(Vec2(14, 14));
  EXPECT_EQ(events, (Events{"pad:began", "other:began", "pad:moved", "other:moved", "other:moved", "other:ended"}));
}

TEST_F(CoreTouch, HandlersMayRemoveTheirNodeOrDisableTheDispatcher) {
  Node* pad = addPad(scene(), "pad", 0);
  listeners["pad"]->onTouchEnded = [pad, this](Touch*, Event*) {
    events.push_back("pad:ended");
    pad->removeFromParent();
    dispatcher()->setEnabled(false);
  };
  headless->tap(Vec2(10, 10));
  headless->step();
  EXPECT_EQ(events, (Events{"pad:began", "pad:ended"}));
  EXPECT_EQ(scene()->getChildrenCount(), 0u);
  EXPECT_EQ(dispatcher()->activeTouchCount(), 0u);
}

TEST_F(CoreTouch, ScaledAndRotatedNodesHitInTheirOwnSpace) {
  // A 100x100 pad scaled by 2 and centred at (400, 300): it covers 300..500 x 200..400.
  Node* pad = addPad(scene(), "pad", 0, true, true);
  pad->setAnchorPoint(Vec2(0.5f, 0.5f));
  pad->setPosition(400, 300);
  pad->setScale(2);
  headless->tap(Vec2(305, 395));
  headless->tap(Vec2(295, 300));
  EXPECT_EQ(events, (Events{"pad:began", "pad:ended", "pad:began"}));
  // Turned 90 degrees clockwise, the node's x axis points down the screen and its y axis right.
  pad->setScale(1);
  pad->setRotation(90);
  const Vec2 local = pad->convertToNodeSpace(Vec2(360, 310));
  EXPECT_NEAR(local.x, 40, 1e-3);
  EXPECT_NEAR(local.y, 10, 1e-3);
  const Vec2 back = pad->convertToWorldSpace(Vec2(40, 10));
  EXPECT_NEAR(back.x, 360, 1e-3);
  EXPECT_NEAR(back.y, 310, 1e-3);
  // Mid-flip (no width at all) it covers nothing.
  pad->setRotation(0);
  pad->setScaleX(0);
  EXPECT_FALSE(Rect(0, 0, 100, 100).containsPoint(pad->convertToNodeSpace(Vec2(400, 300))));
}
