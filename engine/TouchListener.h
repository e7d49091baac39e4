#pragma once
// A one-by-one touch listener attached to a node (Node::addTouchListener).
#include <functional>

#include "engine/Ref.h"

namespace eng {

class Event;
class Node;
class Touch;

class TouchListener : public Ref {
 public:
  static TouchListener* create();

  // Return true to claim the touch: the claimer then gets its moves and its end, wherever they are.
  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  // A claiming listener that swallows keeps the touch from the listeners below it.
  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }
  // A disabled listener is not offered new touches.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  Node* getNode() const { return node_; }

 private:
  friend class Node;
  friend class TouchDispatcher;
  TouchListener() = default;
  Node* node_ = nullptr;
  bool swallow_ = false;
  bool enabled_ = true;
  bool registered_ = false;
};

}  // namespace eng
