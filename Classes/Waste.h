#pragma once
// the stock: the face-down pile the player taps to draw.
#include "Zone.h"

class Waste : public Zone {
 public:
  Waste(eng::Vec2 anchor, int startZoder);
  ~Waste() override;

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
