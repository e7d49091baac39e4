#pragma once
// The undo history of the current game: one record per draw, redeal, move and table prop, taken
// back one step at a time with the same flights as the forward moves. One press also unwinds every
// automatic foundation move that followed the player's move.
#include <vector>

#include "engine/RefVector.h"
#include "engine/Types.h"

#include "backinfo.h"

class Prop;
class Solitaire;
class Zone;

namespace eng {
class Node;
}

class Back {
 public:
  static Back* getInstance();

  virtual int getbacknum();
  virtual void setbacknum(int n);

  void addBackInfo(const eng::RefVector<Solitaire>& cards, Zone* zone, backType type, bool flipUnder, bool flipSelf,
                   bool isAuto);
  void back();
  int getBackVecSize() const { return static_cast<int>(history_.size()); }
  const std::vector<backinfo>& getHistory() const { return history_; }
  void setBackBtn(Prop* button);
  Prop* getBackBtn() const { return button_; }
  void clear();
  void update();
  void isAutoFoundation(backinfo record);

  void backToWaste(backinfo record);
  void backToHand(backinfo record);
  void backToHand_flip(backinfo record);
  void backToTable(backinfo record);
  void backToFoundation(backinfo record);
  void backToShuffle(backinfo record);
  void backToFreeCard(backinfo record);
  void backFreeToWaste(Solitaire* card, Zone* zone);
  void backFreeToTable(Solitaire* card, Zone* zone, bool flipUnder, bool flipSelf);
  void backFreeToHand(Solitaire* card, Zone* zone);

 private:
  Back() = default;
  virtual ~Back() = default;
  // Flies a card home into `dest` at place `zoder`; `k` lifts the cards of one step in order.
  void returnCard(Solitaire* card, Zone* dest, eng::Vec2 target, int zoder, int k, bool insert);
  void setButtonEnabled(bool enabled);
  eng::Node* clock();

  std::vector<backinfo> history_;
  Prop* button_ = nullptr;
  int32_t backnum_ = 0;
};
