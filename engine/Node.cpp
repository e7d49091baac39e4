/*
 * Keeps the scene tree and drives what hangs on it: child ownership, transforms, drawing, and the
 * node's entries in the Director's action manager, scheduler and touch dispatcher. A parent holds
 * one reference per child and keeps children_ sorted by z, which visit relies on when it draws.
 * Entering goes from parent to child and leaving from child to parent, with schedules resumed and
 * paused on the way. Handlers may change the tree during such a walk, so the lifecycle methods
 * loop over copies, and a detached child lives on until the frame ends.
 */
#include "engine/Node.h"

#include "engine/LayoutLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchListener.h"

namespace eng {
namespace {

// Key reserved for scheduleUpdate: another callback scheduled on the same node under this key
// would take the place of its update.
constexpr const char* kUpdateKey = "__update";

// Multiplies two channels as shares of 255 and rounds to the nearest: 100 and 130 give (13000 +
// 127) / 255 = 51, where plain truncation would give 50. A value of 255 leaves the other one
// unchanged.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

Color3B multiply(Color3B a, Color3B b) { return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)}; }

// Keeps a node alive until the end of the frame, so that a callback may remove its own node.
struct KeepAlive {
  explicit KeepAlive(Node* n) : node(n) { node->retain(); }
  // Not release(): dropping the last reference here would delete the node while one of its own
  // methods may still be on the stack.
  ~KeepAlive() { node->autorelease(); }
  KeepAlive(const KeepAlive&) = delete;
  KeepAlive& operator=(const KeepAlive&) = delete;
  Node* node;
};

}  // namespace

Node* Node::create() {
  Node* node = new Node();
  if (node->init()) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool Node::init() { return true; }

// A child that someone else still holds outlives this node, so its parent_ is cleared before the
// reference is dropped. Children get neither onExit nor cleanup from here; those come with
// removal.
Node::~Node() {
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  Director* director = Director::getInstance();
  director->getActionManager()->removeAllActionsFromTarget(this);
  director->getScheduler()->unscheduleAllForTarget(this);
  // The flag spares a node that never had a listener the call to the dispatcher.
  if (hasTouchListeners_) director->getTouchDispatcher()->removeListenersForNode(this);
}

// ---- tree ----

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

// The child is retained, linked and sorted in before its onEnter runs, so that onEnter already
// sees the parent and its siblings. Under a parent that is not running, onEnter waits until the
// parent enters. A refused child is logged and gets no reference.
void Node::addChild(Node* child, int localZOrder) {
  if (!child) {
    log("Node: addChild of a null node to \"%s\"", name_.c_str());
    return;
  }
  if (child->parent_) {
    log("Node: \"%s\" already has a parent; not added to \"%s\"", child->name_.c_str(), name_.c_str());
    return;
  }
  if (child == this) {
    log("Node: \"%s\" cannot be its own child", name_.c_str());
    return;
  }
  child->retain();
  child->parent_ = this;
  insertChild(child, localZOrder);
  if (running_) child->onEnter();
}

// The name is set before the add, so the log line of a refused add shows it, and the child keeps
// it even then.
void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (child) child->setName(name);
  addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (child) child->setTag(tag);
  addChild(child, localZOrder);
}

// children_ must already be sorted by z. With children at -1, 0, 0, 2, a new 0 goes to index 3,
// after the equal ones and before the 2.
void Node::insertChild(Node* child, int z) {
  child->localZOrder_ = z;
  // After every child of the same or lower z: ties keep the order of arrival.
  auto at = std::upper_bound(children_.begin(), children_.end(), z,
                             [](int value, const Node* n) { return value < n->localZOrder_; });
  children_.insert(at, child);
}

// Without a parent the value is only stored, and addChild(child) uses it later. With one, the
// child is taken out and inserted again, since writing the field alone would break the sorting;
// the parent's reference stays with it, so nothing is retained or released.
void Node::setLocalZOrder(int z) {
  if (!parent_) {
    localZOrder_ = z;
    return;
  }
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_->insertChild(this, z);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

// onExit and cleanup run while the child is still linked, so overriders can still reach the parent
// and siblings. Without cleanup, schedules stay registered but paused, and resume when the node
// enters a tree again.
void Node::detachChild(Node* child, bool cleanup) {
  // Kept alive until the end of the frame: the caller may be running inside the child.
  KeepAlive keep(child);
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  // onExit may have removed it already.
  auto it = std::find(children_.begin(), children_.end(), child);
  // A nested removal has already dropped the parent's reference; going on would release it twice.
  if (it == children_.end()) return;
  children_.erase(it);
  child->parent_ = nullptr;
  child->release();
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) detachChild(children_.back(), cleanup);
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

// A child's whole subtree is searched before its next sibling, so with duplicate names a deep
// match under an earlier child wins over a direct child further on.
Node* Node::findChild(const std::string& name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
    if (Node* found = child->findChild(name)) return found;
  }
  return nullptr;
}

Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_)
    if (child->tag_ == tag) return child;
  return nullptr;
}

// Climbs to the root, which may be this node itself; the cast gives null when the root is not a
// Scene, as in a detached subtree.
Scene* Node::getScene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ---- geometry ----

void Node::setPosition(Vec2 position) { position_ = position; }
void Node::setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
void Node::setContentSize(Size size) { contentSize_ = size; }

// The translation is chosen so that the anchor lands on position_. For a 100 x 40 node with anchor
// (0.5, 0.5) at (200, 100), unrotated and unscaled, the anchor is (50, 20) in points and the
// origin goes to (150, 80). At 90 degrees the x axis points to (0, -1), which is clockwise with y
// up.
Affine Node::getNodeToParentTransform() const {
  // position * rotation (clockwise, y up) * scale * (-anchor)
  const float rad = rotation_ * 3.14159265358979f / 180.0f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  Affine t;
  t.a = cs * scaleX_;
  t.b = -sn * scaleX_;
  t.c = sn * scaleY_;
  t.d = cs * scaleY_;
  const Vec2 ap = getAnchorPointInPoints();
  t.tx = position_.x - (t.a * ap.x + t.c * ap.y);
  t.ty = position_.y - (t.b * ap.x + t.d * ap.y);
  return t;
}

Affine Node::getNodeToWorldTransform() const {
  Affine t = getNodeToParentTransform();
  // Each ancestor is applied on the left, so the node's own transform acts first and the root's
  // last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().multiply(t);
  return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }

// Takes the extremes of all four transformed corners, because rotation or a negative scale can
// make any of them the lowest or leftmost. A 100 x 40 box turned by 90 degrees gives 40 x 100.
// Children are not counted.
Rect Node::getBoundingBox() const {
  const Affine t = getNodeToParentTransform();
  const Vec2 corners[4] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}), t.apply({0, contentSize_.height}),
                           t.apply({contentSize_.width, contentSize_.height})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

// ---- actions ----

Action* Node::runAction(Action* action) {
  if (!action) {
    log("Node: runAction with a null action on \"%s\"", name_.c_str());
    return nullptr;
  }
  Director::getInstance()->getActionManager()->addAction(action, this);
  return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
  // An action that runs on another node is left alone.
  if (action && action->getTarget() == this) Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) {
  Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
  return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- schedules ----

void Node::schedule(std::function<void(float)> cb, float interval, const std::string& key) {
  schedule(std::move(cb), interval, Scheduler::kRepeatForever, 0, key);
}

// The callback is wrapped so that it may remove its own node. The wrapper captures a plain pointer
// and holds no reference between calls, so the destructor has to unschedule it. On a node that is
// not running the target is paused at once, and onEnter resumes it.
void Node::schedule(std::function<void(float)> cb, float interval, unsigned repeat, float delay,
                    const std::string& key) {
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  scheduler->schedule(
      [this, fn = std::move(cb)](float dt) {
        KeepAlive keep(this);
        fn(dt);
      },
      this, interval, repeat, delay, key);
  if (!running_) scheduler->pauseTarget(this);
}

void Node::scheduleOnce(std::function<void(float)> cb, float delay, const std::string& key) {
  schedule(std::move(cb), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(key, this); }

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const {
  return Director::getInstance()->getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::scheduleUpdate() {
  schedule([this](float dt) { update(dt); }, 0, kUpdateKey);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::update(float) {}

// ---- life ----

void Node::onEnter() {
  if (running_) return;
  // Set before the children enter: a node added here by a child's onEnter is then entered by
  // addChild itself, as the copy below does not contain it.
  running_ = true;
  Director::getInstance()->getScheduler()->resumeTarget(this);
  // A copy: an onEnter may add or remove siblings.
  const std::vector<Node*> children = children_;
  // Skips children that were removed meanwhile or have already entered. A removed one can still be
  // examined because detachChild puts off its last release.
  for (Node* child : children)
    if (child->parent_ == this && !child->running_) child->onEnter();
}

// Children leave first, while this node still counts as running; its own schedules are paused
// last.
void Node::onExit() {
  if (!running_) return;
  const std::vector<Node*> children = children_;
  for (Node* child : children)
    if (child->parent_ == this) child->onExit();
  running_ = false;
  Director::getInstance()->getScheduler()->pauseTarget(this);
}

// Neither the children nor the touch listeners are removed, so the subtree keeps its shape.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  const std::vector<Node*> children = children_;
  for (Node* child : children)
    if (child->parent_ == this) child->cleanup();
}

// ---- drawing ----

void Node::draw(Renderer&, const Affine&, uint8_t, Color3B) {}

// An invisible node hides its whole subtree. Opacity is combined on the way down: a parent at 128
// and a node at 128 draw at 64, while opacity_ itself is not changed.
void Node::visit(Renderer& renderer, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentTint) {
  if (!visible_) return;
  const Affine world = parentWorld.multiply(getNodeToParentTransform());
  const uint8_t opacity = multiply(parentOpacity, opacity_);
  const Color3B tint = multiply(parentTint, color_);
  size_t i = 0;
  // Relies on the sorting: the negative children form the front of the list, and the loop after
  // draw goes on from the same index.
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
    children_[i]->visit(renderer, world, opacity, tint);
  draw(renderer, world, opacity, tint);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, opacity, tint);
}

// ---- touch ----

void Node::addTouchListener(TouchListener* listener) {
  if (!listener) return;
  if (listener->registered_) {
    log("Node: a touch listener can belong to one node only (\"%s\")", name_.c_str());
    return;
  }
  hasTouchListeners_ = true;
  Director::getInstance()->getTouchDispatcher()->addListener(listener, this);
}

void Node::removeTouchListener(TouchListener* listener) {
  if (listener && listener->node_ == this) Director::getInstance()->getTouchDispatcher()->removeListener(listener);
}

void Node::removeAllTouchListeners() {
  if (hasTouchListeners_) Director::getInstance()->getTouchDispatcher()->removeListenersForNode(this);
  hasTouchListeners_ = false;
}

void Node::setLayoutSource(const std::string& file, Size size) {
  layoutFile_ = file;
  layoutSize_ = size;
}

void Node::visibleSizeChanged(Size from, Size to) {
  // Balanced by the release at the end, so layoutSize_ and children_ can still be used after a
  // handler has dropped the node.
  retain();  // a handler below may remove this node
  // Only a layout laid out at the visible size follows it; one loaded at a size of its own keeps it.
  if (!layoutFile_.empty() && layoutSize_ == from) {
    LayoutLoader::relayout(this, from, to);
    // Recorded so that the next change, whose `from` is this size, matches again.
    layoutSize_ = to;
  }
  const std::vector<Node*> children = children_;
  // The copy holds no references of its own, so each child is retained until its turn has passed;
  // one that has left this parent by then is released without being told.
  for (Node* child : children) child->retain();
  for (Node* child : children) {
    if (child->getParent() == this) child->visibleSizeChanged(from, to);
    child->release();
  }
  release();
}

}  // namespace eng
