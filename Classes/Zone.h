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

  virtual void setZone(eng::Vec2 position) = 0;        // the pile's anchor
  virtual eng::Vec2 getZone() = 0;
  virtual eng::RefVector<Solitaire>* getVector() = 0;  // bottom card first, top card last
  virtual int getArea() = 0;                           // AreaWaste, AreaTable, ...
  virtual int getStartZoder() = 0;                     // base drawing order of the pile

  // Convenience for the rules: the top card, or null for an empty pile.
  Solitaire* top();
  size_t size();
  bool empty();
};
