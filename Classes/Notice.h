#pragma once
// The hint finder: looks for one useful move and marks the card to play, or the pass counter
// when nothing on the table can move and the stock is empty.
#include <utility>

#include "engine/Types.h"

#include "CardTypes.h"
#include "iNotice.h"

class Table;
class Foundation;
class Hand;
class Waste;
class Solitaire;
namespace eng {
class Node;
}

class Notice : public iNotice {
 public:
  Notice() = default;
  ~Notice() override;

  void setSwitch(bool on) override;
  void startNotice() override;
  void stopNotice() override;
  void initdata() override;
  void update() override;

  // True when some card can move somewhere; leaves it in the hinted-card field, marks nothing.
  bool checkCanGoAnyWhere() override;
  bool canGoFoundation(int index);
  bool canGoTable(int index);
  void reset();

  // The card arithmetic of the move rules, as the search reads it.
  static SolitaireID calculateToID(int index);
  static int calculateToIndex(SolitaireID id);
  static int calculateToFoundation(int index);
  static std::pair<int, int> calculateToTable(int index);
  Solitaire* getHinted() const { return hinted_; }
  bool getSwitch() const { return switch_; }
  bool isCounterMarked() const { return counterMarked_; }

 private:
  bool check_a();
  bool check_b();
  bool check_c();
  bool check_d();
  bool check_e();
  bool check_f();
  bool check_g();
  // Scans the open cards of every column from the top down and stops at the first one
  // that can go to a column and for which the extra test holds.
  template <class Test>
  bool scanColumns(Test test);
  void doSomething();
  void doOtherthing();
  // The translucent copy of the hinted card that shows where it would go.
  void showGlide();
  bool glideTarget(eng::Vec2& target);
  void dropGlide();

  Table* tables_[7] = {};
  Foundation* foundations_[4] = {};
  Hand* hand_ = nullptr;
  Waste* waste_ = nullptr;
  Solitaire* hinted_ = nullptr;
  bool switch_ = false;
  bool counterMarked_ = false;
  eng::Node* glide_ = nullptr;         // retained while it runs
  const Solitaire* glided_ = nullptr;  // the card last shown gliding
};
