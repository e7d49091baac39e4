#pragma once
// The root of a displayed tree; its content size is the visible size.
#include "engine/Node.h"

namespace eng {

class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;

 protected:
  Scene() = default;
};

}  // namespace eng
