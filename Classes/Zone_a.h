#pragma once
// A pile of the deal generator's in-memory table: no sprites, no reference counting.

#include <vector>

#include "CardTypes.h"

class Solitaire_a;

class Zone_a {
 public:
  virtual ~Zone_a();
  virtual std::vector<Solitaire_a*>* getVector() = 0;
  virtual int getArea() = 0;
};

// What every generator pile holds, in this order: its card list (owned; the cards are not) and its kind.
// A pile never holds more than the 52 cards; reserving them once keeps every attempt free of allocation.
template <int Area>
class PileOf_a : public Zone_a {
 public:
  PileOf_a() : vector_(new std::vector<Solitaire_a*>()), area_(Area) { vector_->reserve(52); }
  ~PileOf_a() override { delete vector_; }
  PileOf_a(const PileOf_a&) = delete;
  PileOf_a& operator=(const PileOf_a&) = delete;

  std::vector<Solitaire_a*>* getVector() override { return vector_; }
  int getArea() override { return area_; }
  void clear() { vector_->clear(); }

 private:
  std::vector<Solitaire_a*>* vector_;
  int area_;
};
