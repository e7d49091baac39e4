#pragma once
// The daily challenge's calendar layer over the home screen. For now it shows its layout and closes
// again; the month page, the progress bar and the daily deal are still to come.
#include "engine/Layer.h"

class Daily : public eng::Layer {
 public:
  static Daily* create();
  bool init() override;

  void close();

 protected:
  Daily() = default;
};
