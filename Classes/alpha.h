#pragma once
// The bet game's deal generator: deals a random deck onto an in-memory table, plays it out with a fixed
// greedy strategy and reports how many cards that strategy brings home (0..52). The home screen keeps
// drawing deals until that count falls into the band its stake drew.
//
// The shuffle uses the C library's lrand48(), so a seeded generator always yields the same deals.

#include "CardTypes.h"
#include "Foundation_a.h"
#include "Hand_a.h"
#include "Solitaire_a.h"
#include "Table_a.h"
#include "Waste_a.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

class alpha {
 public:
  alpha();
  alpha(const alpha&) = delete;
  alpha& operator=(const alpha&) = delete;

  // One attempt: reshuffles the deal left by the previous attempt, plays it out and returns the count.
  int init(FlipMode flipMode);
  // The deal of the last attempt: 52 card indices, stock first (bottom first), then columns 1 to 7.
  int* getData() { return data.data(); }

  // Plays the current deal as it stands, without reshuffling (replaying a stored or accepted deal).
  int replay(FlipMode flipMode);
  // Replaces the current deal; the caller hands 52 distinct indices 1..52.
  void setData(const int* deal);

  bool start();
  void doSomething();
  void deal();
  void reset();

  bool check_a();
  bool check_b();
  bool check_c();
  bool check_d();
  bool check_e();
  bool check_f();
  bool check_g();
  bool check_b(Table_a* table);
  bool check_c(Table_a* table);
  bool check_d(Table_a* table);
  bool check_e(Table_a* table);
  bool check_f(Table_a* table);
  bool check_g(Table_a* table);

  bool canGoFoundation(int index);    // sets moveTarget
  bool canGoFoundation_2(int index);  // the same test, leaves moveTarget alone
  bool canGoTable(int index);         // sets moveTarget

  static SolitaireID calculateToID(int index);
  static int calculateToIndex(SolitaireID id);
  static int calculateToFoundation(int index);
  static std::pair<int, int> calculateToTable(int index);

  void GeneratorData();
  void clear();

 private:
  void layOut();
  void forgetLookups();
  void redeal();
  int foundationCount();
  int foundationFor(int index) const;          // 0..3, or -1
  int tableFor(int index) const;               // 0..6, or -1
  int columnOf(const Zone_a* zone) const;      // 0..6, or -1 for any other pile
  int foundationOf(const Zone_a* zone) const;  // 0..3, or -1
  void findWantedColumns();

  Table_a tables[7];
  Foundation_a foundations[4];
  Hand_a hand;
  Waste_a waste;
  std::array<Solitaire_a, 52> solitaires;
  int flipnum = 2;  // redeals left in this playout
  FlipMode flipMode = DrawThree;
  Zone_a* moveTarget = nullptr;
  Solitaire_a* moveCard = nullptr;
  std::array<int, 52> data;

  // Constant-time target look-ups, kept up to date by every move: which column (0..6) or foundation
  // (0..3) a card currently tops, kNone for none. Indices 53..56, above a king, never top anything.
  std::array<uint8_t, 57> topsColumn;
  std::array<uint8_t, 57> topsFoundation;
  // The record holding each card index in the current attempt, and the column (0..6) the card lies
  // in, -1 when it is in no column.
  std::array<Solitaire_a*, 53> recordOf{};
  std::array<int8_t, 53> columnOfCard;
  // The index of each foundation's top card, 0 while it is empty.
  std::array<int, 4> foundationTop{};
  static constexpr uint8_t kNone = 0xff;
  // The columns that are empty, one bit each.
  unsigned emptyColumns = 0;
  // Face-down cards at the bottom of each column: the face-up run starts at this pile index.
  std::array<int, 7> faceDown{};
  // The index of each column's lowest face-up card, 0 while the column is empty.
  std::array<uint8_t, 7> lowestUp{};
  // True while the searches over the columns (check_b to check_e) are known to find nothing: only a
  // move onto or off a column or a foundation can change their answer, a draw or a redeal cannot.
  bool columnsSettled = false;
  // The columns holding a card that some foundation takes next, face up under another card; valid
  // until the next move.
  unsigned wantedBelow = 0;
  bool wantedKnown = false;
};

// The target searches run for every card of every step of every attempt: kept inline.

inline int alpha::foundationFor(int index) const {
  if (index <= 4) {
    for (int f = 0; f < 4; ++f) {
      if (foundationTop[static_cast<std::size_t>(f)] == 0) return f;
    }
    return -1;
  }
  // Only the foundation topped by the card one rank lower of the same suit can take it.
  const uint8_t f = topsFoundation[static_cast<std::size_t>(index - 4)];
  return f == kNone ? -1 : f;
}

inline int alpha::tableFor(int index) const {
  if (index > 48) return emptyColumns == 0 ? -1 : __builtin_ctz(emptyColumns);
  // The next rank up in the other colour: 4 * rank + 2 and + 4 for suits 1 and 3, + 1 and + 3 for
  // suits 2 and 4. Each tops at most one column; the lower-numbered column wins.
  const int first = ((index - 1) & ~3) + 6 - ((index - 1) & 1);
  const uint8_t a = topsColumn[static_cast<std::size_t>(first)];
  const uint8_t b = topsColumn[static_cast<std::size_t>(first + 2)];
  const uint8_t c = a < b ? a : b;
  return c == kNone ? -1 : c;
}

inline bool alpha::canGoFoundation(int index) {
  const int f = foundationFor(index);
  if (f < 0) return false;
  moveTarget = &foundations[f];
  return true;
}

inline bool alpha::canGoFoundation_2(int index) { return foundationFor(index) >= 0; }

inline bool alpha::canGoTable(int index) {
  const int c = tableFor(index);
  if (c < 0) return false;
  moveTarget = &tables[c];
  return true;
}
