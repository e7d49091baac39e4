#pragma once
// one of the four foundations, built up by suit from ace to king.
#include "Zone.h"

class Foundation : public Zone {
 public:
  Foundation(eng::Vec2 anchor, int startZoder);
  ~Foundation() override;

  void setZone(eng::Vec2 position) override;
  eng::Vec2 getZone() override;
  eng::RefVector<Solitaire>* getVector() override;
  int getArea() override;
  int getStartZoder() override;

 private:
  eng::Vec2 anchor_;
  eng::RefVector<Solitaire>* cards_;
  int32_t area_;
  int32_t startZoder_;
};
