#pragma once
// The result of exchanging diamonds for coins in the store: the coins bought (credited on "ok"), or a note that
// the diamonds were short.
#include "engine/Layer.h"

class paycoin : public eng::Layer {
 public:
  static paycoin* create(int coins);
  bool init(int coins);

 private:
  eng::Node* layout_ = nullptr;  // the loaded layout, a child
  bool done_ = false;
};
