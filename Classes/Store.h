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

 protected:
  Store();
};
