#pragma once
// A pile of cards on the table: the stock, a column, a foundation or the drawn cards.
#include "engine/Ref.h"
#include "engine/RefVector.h"
#include "engine/Types.h"

#include "CardTypes.h"

class Solitaire;

// Where the piles put their cards.
inline constexpr float kColumnStep = 40;  // each card of a column lies this far below the one under it
inline constexpr float kFanStep = 30;     // the drawn cards fan out this far to the right

class Zone : public eng::Ref {
 public:
  ~Zone() override = default;

  virtual void setZone(eng::Vec2 position) = 0;  // the pile's anchor
  virtual eng::Vec2 getZone() = 0;
  virtual eng::RefVector<Solitaire>* getVector() = 0;  // bottom card first, top card last
  virtual int getArea() = 0;                           // AreaWaste, AreaTable, ...
  virtual int getStartZoder() = 0;                     // base drawing order of the pile

  // Convenience for the rules: the top card, or null for an empty pile.
  Solitaire* top();
  size_t size();
  bool empty();
};

// What every pile holds, in this order: its anchor, its card list (owned), its kind and its base drawing order.
// The four pile classes differ only in their kind.
template <int Area>
class PileOf : public Zone {
 public:
  PileOf(eng::Vec2 anchor, int startZoder)
      : anchor_(anchor), cards_(new eng::RefVector<Solitaire>()), area_(Area), startZoder_(startZoder) {}
  ~PileOf() override {
    cards_->clear();
    delete cards_;
  }
  PileOf(const PileOf&) = delete;
  PileOf& operator=(const PileOf&) = delete;

  void setZone(eng::Vec2 position) override { anchor_ = position; }
  eng::Vec2 getZone() override { return anchor_; }
  eng::RefVector<Solitaire>* getVector() override { return cards_; }
  int getArea() override { return area_; }
  int getStartZoder() override { return startZoder_; }

 private:
  eng::Vec2 anchor_;
  eng::RefVector<Solitaire>* cards_;
  int32_t area_;
  int32_t startZoder_;
};
