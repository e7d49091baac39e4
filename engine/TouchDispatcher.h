#pragma once
// Routes touches to listeners in scene-graph priority: the node drawn last (on top) is asked first.
// Listeners of invisible, not running, or disabled nodes are skipped.
#include <map>
#include <memory>
#include <vector>

#include "engine/Types.h"

namespace eng {

class Node;
class Touch;
class TouchListener;

class TouchDispatcher {
 public:
  TouchDispatcher() = default;
  TouchDispatcher(const TouchDispatcher&) = delete;
  TouchDispatcher& operator=(const TouchDispatcher&) = delete;
  ~TouchDispatcher();

  // Disabling drops new touches and cancels the ones already claimed.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // Drops the touches that begin within the next `seconds` of game time (while something closes, a second
  // tap must not reach what lay beneath it). Touches already in progress go on; a longer hold wins.
  void holdNewTouches(float seconds);
  bool isHoldingNewTouches() const;

  void touchesBegan(int id, Vec2 location);
  void touchesMoved(int id, Vec2 location);
  void touchesEnded(int id, Vec2 location);
  void touchesCancelled(int id, Vec2 location);
  // Cancels every touch in progress.
  void cancelAll();
  size_t activeTouchCount() const { return active_.size(); }
  // The nodes whose listeners claimed touch `id`, the one asked first (drawn on top) first.
  std::vector<Node*> claimantsOf(int id) const;

  // Used by Node.
  void addListener(TouchListener* listener, Node* node);
  void removeListener(TouchListener* listener);
  void removeListenersForNode(const Node* node);
  void removeAllListeners();

 private:
  // A touch in progress and the listeners that claimed it (all held by reference).
  struct ActiveTouch {
    ActiveTouch(Touch* t);
    ~ActiveTouch();
    ActiveTouch(const ActiveTouch&) = delete;
    ActiveTouch& operator=(const ActiveTouch&) = delete;
    Touch* touch;
    std::vector<TouchListener*> claims;
    bool finished = false;
  };
  enum class Phase { Moved, Ended, Cancelled };
  void deliver(const std::shared_ptr<ActiveTouch>& active, Phase phase);
  std::shared_ptr<ActiveTouch> take(int id);
  std::vector<TouchListener*> listenersInPriorityOrder() const;

  bool enabled_ = true;
  double heldUntil_ = -1;                  // game time until which new touches are dropped
  std::vector<TouchListener*> listeners_;  // each holds a reference
  std::map<int, std::shared_ptr<ActiveTouch>> active_;
};

}  // namespace eng
