#pragma once
// Holds references handed over by autorelease(); the director drains it at the end of every frame.
#include <cstddef>
#include <vector>

namespace eng {

class Ref;

class AutoreleasePool {
 public:
  static AutoreleasePool& current();
  void addObject(Ref* object);
  // Releases everything added so far; objects autoreleased while draining wait for the next drain.
  void drain();
  bool contains(const Ref* object) const;
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

}  // namespace eng
