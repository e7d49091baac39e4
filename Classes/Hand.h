#pragma once
// the face-up pile of cards drawn from the stock; its top card is playable.
#include "Zone.h"

class Hand : public Zone {
 public:
  Hand(eng::Vec2 anchor, int startZoder);
  ~Hand() override;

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
