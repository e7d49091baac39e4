#pragma once
// A plain, deliberately unclever copy of the deal generator's greedy playout, written straight from the
// rules and sharing no code with the game: every search walks every pile in order, every target is found
// by looking at every pile's top. The fast generator must give the same count on every deal. Piles are
// plain fixed arrays rather than growing vectors: a plain playout need not pay for allocations, and the
// benchmark compares the fast one against this.

namespace reference {

struct Card {
  int index;
  bool faceUp;
};

// A pile of at most 52 cards, bottom first.
class Stack {
 public:
  bool empty() const { return size_ == 0; }
  int size() const { return size_; }
  Card& operator[](int i) { return cards_[i]; }
  const Card& operator[](int i) const { return cards_[i]; }
  Card& back() { return cards_[size_ - 1]; }
  const Card& back() const { return cards_[size_ - 1]; }
  void push_back(Card c) { cards_[size_++] = c; }
  void pop_back() { --size_; }
  void resize(int n) { size_ = n; }

 private:
  Card cards_[52];
  int size_ = 0;
};

class Playout {
 public:
  // deal: 52 card indices, stock first (bottom first), then columns 1 to 7 with 1 to 7 cards.
  static int play(const int* deal, bool drawThree) {
    Playout p(deal, drawThree);
    while (p.step()) {
    }
    int home = 0;
    for (const auto& f : p.foundations_) home += f.size();
    return home;
  }

 private:
  enum Kind { None, Stock, Hand, Column, Foundation };
  struct Pile {
    Kind kind = None;
    int number = 0;
  };

  Playout(const int* deal, bool drawThree) : drawThree_(drawThree), redealsLeft_(drawThree ? 2 : 0) {
    for (int i = 0; i < 24; ++i) stock_.push_back({deal[i], false});
    int pos = 24;
    for (int c = 0; c < 7; ++c) {
      for (int k = 0; k <= c; ++k) columns_[c].push_back({deal[pos++], k == c});
    }
  }

  static int rank(int index) { return (index - 1) / 4 + 1; }
  static int suit(int index) { return (index - 1) % 4 + 1; }

  // The first foundation that takes the card, or -1.
  int foundationFor(int index) const {
    for (int f = 0; f < 4; ++f) {
      const auto& pile = foundations_[f];
      if (pile.empty() ? rank(index) == 1 : pile.back().index == index - 4) return f;
    }
    return -1;
  }

  // The first column that takes the card, or -1: the next rank up in the other colour, or empty for a king.
  int columnFor(int index) const {
    const int r = rank(index);
    const int a = suit(index) % 2 == 1 ? 4 * r + 2 : 4 * r + 1;
    const int b = a + 2;
    for (int c = 0; c < 7; ++c) {
      const auto& pile = columns_[c];
      if (pile.empty() ? r == 13 : (pile.back().index == a || pile.back().index == b)) return c;
    }
    return -1;
  }

  Stack& pileOf(Pile p) {
    switch (p.kind) {
      case Stock:
        return stock_;
      case Hand:
        return hand_;
      case Column:
        return columns_[p.number];
      default:
        return foundations_[p.number];
    }
  }

  // Moves the card at position `from` of `source` and every card above it onto `target`.
  void move(Pile source, int from, Pile target) {
    auto& src = pileOf(source);
    auto& dst = pileOf(target);
    for (int k = from; k < src.size(); ++k) dst.push_back(src[k]);
    src.resize(from);
    if (source.kind == Column && !src.empty()) src.back().faceUp = true;
  }

  bool step() {
    // a: the drawn pile's top card to a foundation.
    if (!hand_.empty()) {
      const int f = foundationFor(hand_.back().index);
      if (f >= 0) {
        move({Hand, 0}, hand_.size() - 1, {Foundation, f});
        return true;
      }
    }
    // b: a column's top card to a foundation.
    for (int c = 0; c < 7; ++c) {
      if (columns_[c].empty()) continue;
      const int f = foundationFor(columns_[c].back().index);
      if (f >= 0) {
        move({Column, c}, columns_[c].size() - 1, {Foundation, f});
        return true;
      }
    }
    // c, d, e: a face-up column card to a column, scanning each column from its top down.
    for (int search = 0; search < 3; ++search) {
      for (int c = 0; c < 7; ++c) {
        const auto& pile = columns_[c];
        for (int k = pile.size() - 1; k >= 0 && pile[k].faceUp; --k) {
          bool take = false;
          if (search == 0) take = k > 0 && !pile[k - 1].faceUp;
          if (search == 1) take = k == 0 && pile[k].index <= 48;
          if (search == 2) take = k > 0 && foundationFor(pile[k - 1].index) >= 0;
          const int target = take ? columnFor(pile[k].index) : -1;
          if (target >= 0) {
            move({Column, c}, k, {Column, target});
            return true;
          }
        }
      }
    }
    // f: the drawn pile's top card to a column.
    if (!hand_.empty()) {
      const int target = columnFor(hand_.back().index);
      if (target >= 0) {
        move({Hand, 0}, hand_.size() - 1, {Column, target});
        return true;
      }
    }
    // g: draw one or three from the stock; the last card drawn ends on top.
    if (!stock_.empty()) {
      const int n = drawThree_ ? 3 : 1;
      for (int i = 0; i < n && !stock_.empty(); ++i) {
        hand_.push_back({stock_.back().index, true});
        stock_.pop_back();
      }
      return true;
    }
    if (redealsLeft_ < 1) return false;
    while (!hand_.empty()) {
      stock_.push_back({hand_.back().index, false});
      hand_.pop_back();
    }
    --redealsLeft_;
    return true;
  }

  bool drawThree_;
  int redealsLeft_;
  Stack stock_, hand_;
  Stack columns_[7];
  Stack foundations_[4];
};

}  // namespace reference
