/*
 * Keeps a list of started actions, pairing each action, which it retains, with a plain pointer to
 * its node, and steps them in list order. The remove methods stop an action at once through
 * markRemoved but only flag its entry. sweep erases flagged entries and drops their references;
 * during update it is put off until the loop ends, so a step's callbacks can add or remove actions
 * without shifting the indices in use. Entries do not retain the node, so its actions must be
 * removed before it is destroyed.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target) {
  if (!action || !target) return;
  for (const Entry& e : entries_) {
    // Flagged entries are ignored, so an action removed earlier in the same update can be added
    // again before sweep runs; the old entry still holds its own reference.
    if (e.action == action && !e.removed) {
      log("ActionManager: an action cannot run twice at once (node \"%s\")", target->getName().c_str());
      return;
    }
  }
  action->retain();
  entries_.push_back({target, action, false});
  action->startWithTarget(target);
}

void ActionManager::markRemoved(Entry& e) {
  // Keeps stop() from being called a second time on an entry that still awaits the sweep.
  if (e.removed) return;
  e.removed = true;
  e.action->stop();
}

void ActionManager::removeAction(Action* action) {
  for (Entry& e : entries_)
    if (e.action == action && !e.removed) {
      markRemoved(e);
      break;
    }
  if (!updating_) sweep();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  bool any = false;
  for (Entry& e : entries_)
    if (e.target == target && !e.removed) {
      markRemoved(e);
      any = true;
    }
  if (any && !updating_) sweep();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  for (Entry& e : entries_)
    if (e.target == target && !e.removed && e.action->getTag() == tag) {
      markRemoved(e);
      break;
    }
  if (!updating_) sweep();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
  for (Entry& e : entries_)
    if (e.target == target && !e.removed && e.action->getTag() == tag) markRemoved(e);
  if (!updating_) sweep();
}

void ActionManager::removeAllActions() {
  for (Entry& e : entries_) markRemoved(e);
  if (!updating_) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (const Entry& e : entries_)
    if (e.target == target && !e.removed && e.action->getTag() == tag) return e.action;
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                           [&](const Entry& e) { return e.target == target && !e.removed; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::update(float dt) {
  updating_ = true;
  // Actions started during this update wait for the next frame.
  const size_t count = entries_.size();
  // Indices below count stay valid because the remove methods leave erasing to the sweep after the
  // loop.
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].removed) continue;
    Node* target = entries_[i].target;
    // Actions of a node that is not running stay listed, keep their progress and still count in
    // getNumberOfRunningActions.
    if (!target->isRunning()) continue;
    Action* action = entries_[i].action;
    // Both stay alive through the step even if a callback removes the node or stops the action.
    target->retain();
    action->retain();
    action->step(dt);
    // entries_ may have grown (reallocated) during the step.
    if (!entries_[i].removed && action->isDone()) markRemoved(entries_[i]);
    action->release();
    target->autorelease();
  }
  updating_ = false;
  sweep();
}

void ActionManager::sweep() {
  std::vector<Action*> dropped;
  // remove_if keeps the order of the remaining entries: A, B (flagged), C becomes A, C, and only B
  // is released.
  auto keep = std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    if (e.removed) dropped.push_back(e.action);
    return e.removed;
  });
  entries_.erase(keep, entries_.end());
  // Released after the list is consistent: an action's destructor may release nodes.
  for (Action* a : dropped) a->release();
}

}  // namespace eng
