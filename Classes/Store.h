#pragma once
// The shop layer. For now it shows its layout and closes again; the coin offers and the rewarded
// video in it are still to come.
#include "engine/Layer.h"

class Store : public eng::Layer {
 public:
  static Store* create();
  bool init() override;
  ~Store() override;

  void close();
  // Writes the counters to the store and reads them back (background, foreground, store hand-over);
  // the store keeps no counters yet, so both leave everything as it is.
  void save() {}
  void update() {}

 protected:
  Store();
};
