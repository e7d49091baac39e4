/*
 * Offers a new touch to listeners from the topmost node down and remembers which of them claimed
 * it; only those hear of its later moves, end or cancellation, through deliver. active_ holds the
 * claimed touches in progress by id, and a touch leaves it before its end or cancel handlers run.
 * Handlers may remove nodes and listeners or disable touches while being called, so the loops run
 * over copies, hold references and check a listener again just before calling it.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"

namespace eng {
namespace {

// Nodes in drawing order (what visit draws), skipping invisible subtrees.
void collectDrawOrder(const Node* node, const std::unordered_map<const Node*, std::vector<TouchListener*>>& owners,
                      std::vector<const Node*>& out) {
  if (!node->isVisible()) return;
  const auto& children = node->getChildren();
  // Relies on the children being sorted by local z order: those below zero are drawn before the
  // node itself, the rest after it. Only nodes that own a listener are recorded.
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(children[i], owners, out);
  if (owners.count(node)) out.push_back(node);
  for (; i < children.size(); ++i) collectDrawOrder(children[i], owners, out);
}

bool canReceive(const TouchListener* l) { return l->getNode() && l->getNode()->isRunning(); }

}  // namespace

TouchDispatcher::ActiveTouch::ActiveTouch(Touch* t) : touch(t) { touch->retain(); }

// Gives back the references taken on the claimers in touchesBegan and on the touch in the
// constructor.
TouchDispatcher::ActiveTouch::~ActiveTouch() {
  for (TouchListener* l : claims) l->release();
  touch->release();
}

TouchDispatcher::~TouchDispatcher() {
  active_.clear();
  removeAllListeners();
}

void TouchDispatcher::setEnabled(bool enabled) {
  enabled_ = enabled;
  // The flag is already off when the cancel handlers run, so a touch begun from one of them is
  // dropped.
  if (!enabled) cancelAll();
}

std::vector<TouchListener*> TouchDispatcher::listenersInPriorityOrder() const {
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene || listeners_.empty()) return {};
  std::unordered_map<const Node*, std::vector<TouchListener*>> owners;
  // Listeners of the same node keep the order in which they were added. Those whose node is hidden
  // or outside the running scene drop out, as the walk below never reaches it.
  for (TouchListener* l : listeners_)
    if (l->getNode()) owners[l->getNode()].push_back(l);
  std::vector<const Node*> order;
  collectDrawOrder(scene, owners, order);
  std::vector<TouchListener*> result;
  // The node drawn last is on top and is asked first.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    for (TouchListener* l : owners[*it]) result.push_back(l);
  return result;
}

void TouchDispatcher::holdNewTouches(float seconds) {
  // The later end wins, so a short hold cannot cut a longer one: held until 5.0, a call at 4.0 for
  // 0.3 seconds changes nothing.
  heldUntil_ = std::max(heldUntil_, Director::getInstance()->getTotalTime() + seconds);
}

bool TouchDispatcher::isHoldingNewTouches() const { return Director::getInstance()->getTotalTime() < heldUntil_; }

void TouchDispatcher::touchesBegan(int id, Vec2 location) {
  if (!enabled_) {
    log("TouchDispatcher: touch %d at (%.0f, %.0f) dropped while touches are disabled", id, location.x, location.y);
    return;
  }
  if (isHoldingNewTouches()) {
    log("TouchDispatcher: touch %d at (%.0f, %.0f) dropped while something closes", id, location.x, location.y);
    return;
  }
  // A second press with the same id means the end of the first one was lost.
  if (auto stale = take(id)) {
    log("TouchDispatcher: touch %d began again before it ended; the first one is cancelled", id);
    deliver(stale, Phase::Cancelled);
  }
  // One touch at a time: a finger that lands while another holds something takes over and the first is
  // cancelled (a carried card goes back), so two fingers never move the same things and a lost release
  // cannot leave the screen deaf.
  if (!active_.empty()) {
    log("TouchDispatcher: touch %d began while another is held; that one is cancelled", id);
    cancelAll();
    // A cancel handler may have disabled touches.
    if (!enabled_) return;
  }

  auto active = std::make_shared<ActiveTouch>(Touch::create(id, location));
  std::vector<TouchListener*> candidates = listenersInPriorityOrder();
  // A handler may remove any of these listeners, which drops the dispatcher's reference; this one
  // keeps the pointers valid until the loop is over.
  for (TouchListener* l : candidates) l->retain();
  for (TouchListener* l : candidates) {
    // An earlier handler may have removed this listener's node or disabled it.
    if (!l->registered_ || !l->enabled_ || !l->onTouchBegan || !canReceive(l)) continue;
    Node* node = l->getNode();
    // Keeps the node alive if its handler removes it. The matching autorelease() waits for the end
    // of the frame, so the node also outlives the code still returning from the handler.
    node->retain();
    Event event(node);
    const bool claimed = l->onTouchBegan(active->touch, &event);
    node->autorelease();
    if (claimed) {
      // The claim's own reference, separate from the candidate's, which is released after the
      // loop.
      l->retain();
      active->claims.push_back(l);
    }
    // Claiming alone does not stop the search: a listener that claims without swallowing lets
    // those below it claim the same touch too.
    if (!enabled_ || (claimed && l->swallow_)) break;
  }
  for (TouchListener* l : candidates) l->release();
  if (active->claims.empty()) return;
  // Disabled by a handler of this very touch: the claimers are told it is over.
  if (!enabled_) {
    deliver(active, Phase::Cancelled);
    return;
  }
  // Stored only after the began handlers have run, so claimantsOf does not report this touch to
  // them.
  active_[id] = active;
}

// An entry can be null when a claimer was removed during the touch, because removeListener clears
// its node.
std::vector<Node*> TouchDispatcher::claimantsOf(int id) const {
  std::vector<Node*> nodes;
  auto it = active_.find(id);
  if (it == active_.end()) return nodes;
  for (TouchListener* l : it->second->claims) nodes.push_back(l->getNode());
  return nodes;
}

std::shared_ptr<TouchDispatcher::ActiveTouch> TouchDispatcher::take(int id) {
  auto it = active_.find(id);
  if (it == active_.end()) return nullptr;
  std::shared_ptr<ActiveTouch> active = it->second;
  active_.erase(it);
  // Stops a Moved delivery of this touch that may still be running further up the call stack.
  active->finished = true;
  return active;
}

void TouchDispatcher::touchesMoved(int id, Vec2 location) {
  auto it = active_.find(id);
  if (it == active_.end()) return;
  // This shared pointer keeps the touch and its claims alive if a handler cancels it and so erases
  // the map entry.
  std::shared_ptr<ActiveTouch> active = it->second;
  active->touch->moveTo(location);
  deliver(active, Phase::Moved);
}

void TouchDispatcher::touchesEnded(int id, Vec2 location) {
  auto active = take(id);
  if (!active) return;
  active->touch->moveTo(location);
  deliver(active, Phase::Ended);
}

void TouchDispatcher::touchesCancelled(int id, Vec2 location) {
  auto active = take(id);
  if (!active) return;
  active->touch->moveTo(location);
  deliver(active, Phase::Cancelled);
}

void TouchDispatcher::cancelAll() {
  std::vector<std::shared_ptr<ActiveTouch>> all;
  // Collected first and delivered after the map is cleared, since a handler may change active_ and
  // upset the iteration.
  for (auto& [id, active] : active_) {
    active->finished = true;
    all.push_back(active);
  }
  active_.clear();
  for (auto& active : all) deliver(active, Phase::Cancelled);
}

// Calls the claimers in the order they claimed. The finished flag stops moves only, because take
// and cancelAll set it before the final phase is delivered. The listener's enabled_ is not looked
// at, so one disabled in mid-touch still learns how the touch ended.
void TouchDispatcher::deliver(const std::shared_ptr<ActiveTouch>& active, Phase phase) {
  const std::vector<TouchListener*> claims = active->claims;
  for (TouchListener* l : claims) {
    // A move after the touch was cancelled by an earlier handler goes nowhere.
    if (phase == Phase::Moved && active->finished) return;
    // A node removed mid-touch gets nothing more.
    if (!l->registered_ || !canReceive(l)) continue;
    const auto& handler = phase == Phase::Moved   ? l->onTouchMoved
                          : phase == Phase::Ended ? l->onTouchEnded
                                                  : l->onTouchCancelled;
    if (!handler) continue;
    Node* node = l->getNode();
    node->retain();
    Event event(node);
    handler(active->touch, &event);
    node->autorelease();
  }
}

void TouchDispatcher::addListener(TouchListener* listener, Node* node) {
  listener->retain();
  // The node is not retained, so its listeners must be removed before it is destroyed.
  listener->node_ = node;
  listener->registered_ = true;
  listeners_.push_back(listener);
}

void TouchDispatcher::removeListener(TouchListener* listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it == listeners_.end()) return;
  listeners_.erase(it);
  listener->registered_ = false;
  listener->node_ = nullptr;
  // Released last, as this may delete the listener. One that is not registered returns above, so a
  // second removal does no harm.
  listener->release();
}

void TouchDispatcher::removeListenersForNode(const Node* node) {
  // Gathered first, because removeListener erases from listeners_ and would invalidate a loop over
  // it.
  std::vector<TouchListener*> gone;
  for (TouchListener* l : listeners_)
    if (l->node_ == node) gone.push_back(l);
  for (TouchListener* l : gone) removeListener(l);
}

void TouchDispatcher::removeAllListeners() {
  std::vector<TouchListener*> all;
  // The member list is empty before the first release, so a removeListener call made from a
  // destructor finds nothing to release twice.
  all.swap(listeners_);
  for (TouchListener* l : all) {
    l->registered_ = false;
    l->node_ = nullptr;
    l->release();
  }
}

}  // namespace eng
