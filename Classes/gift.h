#pragma once
// The home screen's timed gift. For now it only gives the layout's "gift" node its place on the
// home screen; the countdown and the reward are still to come.
#include "engine/Node.h"

class gift : public eng::Node {
 public:
  // The layout node it stands for; null when the layout has none.
  static gift* create(eng::Node* node);
  bool init(eng::Node* node);
  ~gift() override;

  eng::Node* getNode() const { return node_; }
  // Writes the counters to the store and reads them back (background, foreground, store hand-over);
  // the gift keeps no counters yet, so both leave everything as it is.
  void save() {}
  void update() {}

 protected:
  gift() = default;

 private:
  eng::Node* node_ = nullptr;  // held
};
