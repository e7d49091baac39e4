#pragma once
// Steps every running action once per frame, in the order they were started.
#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;
  ~ActionManager();

  // Starts action on target; it is stepped from the next frame on, while target is running.
  void addAction(Action* action, Node* target);
  void removeAction(Action* action);
  void removeAllActionsFromTarget(const Node* target);
  void removeActionByTag(int tag, const Node* target);
  void removeAllActionsByTag(int tag, const Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  size_t getNumberOfRunningActions() const;
  void update(float dt);

 private:
  struct Entry {
    Node* target;
    Action* action;  // holds a reference
    bool removed;
  };
  void markRemoved(Entry& e);
  void sweep();
  std::vector<Entry> entries_;
  bool updating_ = false;
};

}  // namespace eng
