#pragma once
// One finger (or the mouse) on the screen, in design coordinates.
#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class Node;

class Touch : public Ref {
 public:
  static Touch* create(int id, Vec2 location);
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }
  int getId() const { return id_; }
  void moveTo(Vec2 location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  Touch() = default;
  int id_ = 0;
  Vec2 location_, previous_, start_;
};

// What a touch handler is told besides the touch: the node whose listener is being called.
class Event {
 public:
  explicit Event(Node* target = nullptr) : target_(target) {}
  Node* getCurrentTarget() const { return target_; }

 private:
  Node* target_;
};

}  // namespace eng
