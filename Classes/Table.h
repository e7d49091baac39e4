#pragma once
// one of the seven tableau columns.
#include "Zone.h"

class Table : public Zone {
 public:
  Table(eng::Vec2 anchor, int startZoder);
  ~Table() override;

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
