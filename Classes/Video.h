#pragma once
// The home screen's store entry, the rewarded-video widget: a tap opens the store. For now it only gives
// the layout's "video" node its place and its tap; the video countdown and its rewards are still to come.
#include "engine/Node.h"

class Video : public eng::Node {
 public:
  // The layout node it stands for; null when the layout has none.
  static Video* create(eng::Node* node);
  bool init(eng::Node* node);
  ~Video() override;

  eng::Node* getNode() const { return node_; }
  // Writes the counters to the store and reads them back (background, foreground, store hand-over);
  // the video entry keeps no counters yet, so both leave everything as it is.
  void save() {}
  void update() {}

 protected:
  Video() = default;

 private:
  eng::Node* node_ = nullptr;  // held
};
