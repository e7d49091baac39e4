#pragma once

#include "engine/Layer.h"
#include "numManager.h"

// The dialog that shows a finished game's settlement and carries it to the home screen.
class win : public eng::Layer {
 public:
  static win* create(const wininfo& info);
  bool init(const wininfo& info);
  const wininfo& getInfo() const { return info_; }

 private:
  wininfo info_;
};
