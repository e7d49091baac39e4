#include "Solver.h"

#include <algorithm>
#include <cstring>

namespace klondike {

namespace {

constexpr int kMaxColumn = 32;  // face-down cards (at most 15) and a run of at most 13

struct Key {
  uint64_t w[4];
  bool operator==(const Key& o) const { return w[0] == o.w[0] && w[1] == o.w[1] && w[2] == o.w[2] && w[3] == o.w[3]; }
  bool empty() const { return w[3] == 0; }  // real keys always have the top bit set
};

// Open addressing with linear probing; grows by doubling at three quarters full. The whole key is stored, so
// two positions are never taken for one. The redeals left (two bits of the key) are not part of the identity
// but a value: a position already met with at least as many redeals left covers this one, since every line
// from here is open from there too.
class PositionTable {
 public:
  static constexpr uint64_t kRedealBits = uint64_t{3} << 61;

  void reset() {
    if (slots_.size() != kStart) {
      slots_.assign(kStart, Key{});
      slots_.shrink_to_fit();
    } else {
      std::memset(slots_.data(), 0, slots_.size() * sizeof(Key));
    }
    count_ = 0;
  }
  uint64_t size() const { return count_; }

  // False when the position, or the same with more redeals left, is there already.
  bool insert(const Key& key) {
    if ((count_ + 1) * 4 > slots_.size() * 3) grow();
    return place(slots_, key);
  }

 private:
  static constexpr size_t kStart = size_t{1} << 14;

  static size_t hash(const Key& k) {
    uint64_t h = k.w[0] * 0x9E3779B97F4A7C15ULL;
    h ^= (k.w[1] + (h >> 29)) * 0xBF58476D1CE4E5B9ULL;
    h ^= (k.w[2] + (h >> 31)) * 0x94D049BB133111EBULL;
    h ^= ((k.w[3] & ~kRedealBits) + (h >> 27)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<size_t>(h ^ (h >> 32));
  }

  static bool samePosition(const Key& a, const Key& b) {
    return a.w[0] == b.w[0] && a.w[1] == b.w[1] && a.w[2] == b.w[2] &&
           ((a.w[3] ^ b.w[3]) & ~kRedealBits) == 0;
  }

  bool place(std::vector<Key>& slots, const Key& key) {
    const size_t mask = slots.size() - 1;
    for (size_t i = hash(key) & mask;; i = (i + 1) & mask) {
      if (slots[i].empty()) {
        slots[i] = key;
        ++count_;
        return true;
      }
      if (samePosition(slots[i], key)) {
        if ((slots[i].w[3] & kRedealBits) >= (key.w[3] & kRedealBits)) return false;
        slots[i].w[3] = key.w[3];  // met again with more redeals: worth another look
        return true;
      }
    }
  }

  void grow() {
    std::vector<Key> bigger(slots_.size() * 2, Key{});
    const uint64_t n = count_;
    for (const Key& k : slots_)
      if (!k.empty()) place(bigger, k);
    count_ = n;
    slots_.swap(bigger);
  }

  std::vector<Key> slots_;
  uint64_t count_ = 0;
};

struct Col {
  uint8_t c[kMaxColumn];
  uint8_t n;       // cards
  uint8_t down;    // face-down cards at the bottom
  uint8_t origin;  // the column whose face-down cards these are (they never change, only get fewer)
};

// PartialHome: a run off a face-up card, which then goes home.
enum Kind : uint8_t { TalonHome, TalonToColumn, ColumnHome, ColumnToColumn, PartialHome, FoundationToColumn };

struct FMove {
  Kind kind;
  uint8_t a;     // talon index, source column or suit index
  uint8_t b;     // target column
  uint8_t n;     // cards moved column to column
  uint8_t card;  // the card played from the talon
  uint8_t oldPos;
  uint8_t wrap;     // a redeal is spent on the way to the talon card
  uint8_t flipped;  // the source column's new top was turned up
};

}  // namespace

struct Solver::Impl {
  Col col[kColumns];
  uint8_t talon[kStockCards];  // drawn pile then stock, in drawing order
  uint8_t slot[kStockCards];   // each talon card's place in the starting talon
  uint8_t tlen = 0;
  uint8_t pos = 0;  // talon[0 .. pos-1] is the drawn pile, its top talon[pos-1]
  uint8_t redealsLeft = 0;
  uint8_t found[kSuits];
  uint32_t present = 0;  // starting-talon places still in the talon
  uint8_t slotOf[kCards + 1];

  PositionTable table;
  std::vector<FMove> moves;
  std::vector<FMove> path;
  struct Frame {
    uint32_t next, end;
    uint32_t mark;  // the path's length at this position
  };
  std::vector<Frame> frames;

  // ---- position ----

  void load(const Position& p) {
    for (int k = 0; k < kColumns; ++k) {
      const Column& src = p.columns[k];
      col[k].n = static_cast<uint8_t>(src.cards.size());
      col[k].down = static_cast<uint8_t>(src.faceDown);
      col[k].origin = static_cast<uint8_t>(k);
      for (size_t i = 0; i < src.cards.size(); ++i) col[k].c[i] = static_cast<uint8_t>(src.cards[i]);
    }
    tlen = 0;
    for (int card : p.hand) talon[tlen++] = static_cast<uint8_t>(card);
    pos = tlen;
    for (auto it = p.stock.rbegin(); it != p.stock.rend(); ++it) talon[tlen++] = static_cast<uint8_t>(*it);
    present = 0;
    for (uint8_t i = 0; i < tlen; ++i) {
      slot[i] = i;
      slotOf[talon[i]] = i;
      present |= 1u << i;
    }
    redealsLeft = static_cast<uint8_t>(p.redealsLeft);
    for (int s = 0; s < kSuits; ++s) found[s] = static_cast<uint8_t>(p.foundation[s]);
  }

  uint32_t columnWord(const Col& k) const {
    const uint32_t up = k.n - k.down;
    if (up == 0) return 0;
    uint32_t w = k.down;                           // 4 bits
    w |= (k.down ? uint32_t{k.origin} : 0u) << 4;  // 3 bits
    w |= up << 7;                                  // 4 bits
    w |= uint32_t{k.c[k.down]} << 11;              // 6 bits
    for (uint32_t i = 1; i < up; ++i)              // 12 bits: which of the two fitting suits
      if (suitOf(k.c[k.down + i]) >= 3) w |= 1u << (16 + i);
    return w;
  }

  Key key() const {
    uint32_t w[kColumns];
    for (int k = 0; k < kColumns; ++k) {
      const uint32_t v = columnWord(col[k]);
      int i = k;
      for (; i > 0 && w[i - 1] > v; --i) w[i] = w[i - 1];
      w[i] = v;
    }
    const uint64_t talonBits = present | uint64_t{pos} << 24 | uint64_t{redealsLeft} << 29;
    Key key;
    key.w[0] = w[0] | uint64_t{w[1]} << 32;
    key.w[1] = w[2] | uint64_t{w[3]} << 32;
    key.w[2] = w[4] | uint64_t{w[5]} << 32;
    key.w[3] = w[6] | talonBits << 32 | uint64_t{1} << 63;
    return key;
  }

  bool goesHome(int card) const { return found[suitOf(card) - 1] == rankOf(card) - 1; }

  // The column top of rank r goes home without losing a win (see Solver.h).
  bool safeHome(int card) const {
    const int r = rankOf(card);
    const int s = suitOf(card);
    for (int t = 1; t <= kSuits; ++t) {
      if (t == s) continue;
      const int need = (t & 1) == (s & 1) ? r - 2 : r - 1;
      if (found[t - 1] < need) return false;
    }
    return true;
  }

  // The foundation card of suit s (rank k) never needs to come back down.
  bool staysHome(int s) const {
    const int k = found[s - 1];
    if (k <= 1) return true;
    if (k >= 13) return false;
    for (int t = 1; t <= kSuits; ++t) {
      const int need = (t & 1) == (s & 1) ? k : k - 1;
      if (found[t - 1] < need) return false;
    }
    return true;
  }

  bool accepts(const Col& k, int card) const { return k.n == 0 ? rankOf(card) == 13 : fitsOn(card, k.c[k.n - 1]); }

  int firstEmpty(int except) const {
    for (int k = 0; k < kColumns; ++k)
      if (k != except && col[k].n == 0) return k;
    return -1;
  }

  bool won() const { return found[0] + found[1] + found[2] + found[3] == kCards; }

  bool allOpen() const {
    if (tlen != 0) return false;
    for (const Col& k : col)
      if (k.down != 0) return false;
    return true;
  }

  // ---- moves ----

  void apply(FMove& m) {
    switch (m.kind) {
      case TalonHome:
      case TalonToColumn: {
        const uint8_t card = talon[m.a];
        present &= ~(1u << slot[m.a]);
        std::memmove(talon + m.a, talon + m.a + 1, tlen - m.a - 1u);
        std::memmove(slot + m.a, slot + m.a + 1, tlen - m.a - 1u);
        --tlen;
        pos = m.a;
        redealsLeft = static_cast<uint8_t>(redealsLeft - m.wrap);
        if (m.kind == TalonHome) {
          ++found[suitOf(card) - 1];
        } else {
          Col& to = col[m.b];
          to.c[to.n++] = card;
        }
        break;
      }
      case ColumnHome: {
        Col& from = col[m.a];
        m.card = from.c[--from.n];
        ++found[suitOf(m.card) - 1];
        m.flipped = from.n > 0 && from.down == from.n;
        from.down = static_cast<uint8_t>(from.down - m.flipped);
        break;
      }
      case ColumnToColumn:
      case PartialHome: {
        Col& from = col[m.a];
        Col& to = col[m.b];
        std::memcpy(to.c + to.n, from.c + from.n - m.n, m.n);
        to.n = static_cast<uint8_t>(to.n + m.n);
        from.n = static_cast<uint8_t>(from.n - m.n);
        if (m.kind == PartialHome) {
          m.card = from.c[--from.n];
          ++found[suitOf(m.card) - 1];
        }
        m.flipped = from.n > 0 && from.down == from.n;
        from.down = static_cast<uint8_t>(from.down - m.flipped);
        break;
      }
      case FoundationToColumn: {
        Col& to = col[m.b];
        to.c[to.n++] = static_cast<uint8_t>(cardOf(found[m.a], m.a + 1));
        --found[m.a];
        break;
      }
    }
  }

  void undo(const FMove& m) {
    switch (m.kind) {
      case TalonHome:
      case TalonToColumn: {
        uint8_t card;
        if (m.kind == TalonHome) {
          card = m.card;
          --found[suitOf(card) - 1];
        } else {
          Col& to = col[m.b];
          card = to.c[--to.n];
        }
        std::memmove(talon + m.a + 1, talon + m.a, tlen - m.a);
        std::memmove(slot + m.a + 1, slot + m.a, tlen - m.a);
        talon[m.a] = card;
        slot[m.a] = slotOf[card];
        present |= 1u << slot[m.a];
        ++tlen;
        pos = m.oldPos;
        redealsLeft = static_cast<uint8_t>(redealsLeft + m.wrap);
        break;
      }
      case ColumnHome: {
        Col& from = col[m.a];
        from.down = static_cast<uint8_t>(from.down + m.flipped);
        from.c[from.n++] = m.card;
        --found[suitOf(m.card) - 1];
        break;
      }
      case ColumnToColumn:
      case PartialHome: {
        Col& from = col[m.a];
        Col& to = col[m.b];
        from.down = static_cast<uint8_t>(from.down + m.flipped);
        if (m.kind == PartialHome) {
          from.c[from.n++] = m.card;
          --found[suitOf(m.card) - 1];
        }
        std::memcpy(from.c + from.n, to.c + to.n - m.n, m.n);
        from.n = static_cast<uint8_t>(from.n + m.n);
        to.n = static_cast<uint8_t>(to.n - m.n);
        break;
      }
      case FoundationToColumn: {
        Col& to = col[m.b];
        --to.n;
        ++found[m.a];
        break;
      }
    }
  }

  void undoTo(size_t mark) {
    while (path.size() > mark) {
      undo(path.back());
      path.pop_back();
    }
  }

  void autoHome() {
    for (bool again = true; again;) {
      again = false;
      for (int k = 0; k < kColumns; ++k) {
        const Col& c = col[k];
        if (c.n > 0 && goesHome(c.c[c.n - 1]) && safeHome(c.c[c.n - 1])) {
          FMove m{ColumnHome, static_cast<uint8_t>(k), 0, 0, 0, 0, 0, 0};
          apply(m);
          path.push_back(m);
          again = true;
        }
      }
    }
  }

  // Every talon index a play can reach: 1 without a redeal, 2 with one.
  void reachable(uint8_t reach[kStockCards]) const {
    std::memset(reach, 0, kStockCards);
    if (pos > 0) reach[pos - 1] = 1;
    for (int q = pos; q < tlen;) {
      q = q + 3 < tlen ? q + 3 : tlen;
      reach[q - 1] = 1;
    }
    if (redealsLeft > 0) {
      for (int q = 0; q < tlen;) {
        q = q + 3 < tlen ? q + 3 : tlen;
        if (reach[q - 1] == 0) reach[q - 1] = 2;
      }
    }
  }

  void push(Kind kind, int a, int b, int n = 0, int card = 0, int wrap = 0) {
    moves.push_back(FMove{kind, static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(n),
                          static_cast<uint8_t>(card), pos, static_cast<uint8_t>(wrap), 0});
  }

  // The first column but `except` whose top takes `card` (not a king). Of the two cards that could take it, one
  // is enough: the positions after either differ only in which of the two lies covered, and a play of the
  // other is matched by the same play of this one until one of them goes home, where splitting the run off
  // first (a split-then-home move) makes the positions the same again.
  int target(int card, int except) const {
    for (int t = 0; t < kColumns; ++t)
      if (t != except && col[t].n > 0 && fitsOn(card, col[t].c[col[t].n - 1])) return t;
    return -1;
  }

  // The moves worth trying, most promising first.
  void generate() {
    uint8_t reach[kStockCards];
    reachable(reach);
    // Column tops home.
    for (int k = 0; k < kColumns; ++k)
      if (col[k].n > 0 && goesHome(col[k].c[col[k].n - 1])) push(ColumnHome, k, 0);
    // Stock cards home; those reached without a redeal first.
    for (int wrap = 1; wrap <= 2; ++wrap)
      for (int j = 0; j < tlen; ++j)
        if (reach[j] == wrap && goesHome(talon[j])) push(TalonHome, j, 0, 0, talon[j], wrap - 1);
    // Runs that turn up a face-down card, the deepest column first.
    int order[kColumns];
    for (int k = 0; k < kColumns; ++k) {
      int i = k;
      for (; i > 0 && col[order[i - 1]].down < col[k].down; --i) order[i] = order[i - 1];
      order[i] = k;
    }
    for (int k : order) {
      const Col& from = col[k];
      if (from.down == 0 || from.n == from.down) continue;
      const int base = from.c[from.down];
      if (rankOf(base) == 1) continue;
      const int count = from.n - from.down;
      if (rankOf(base) == 13) {
        const int e = firstEmpty(k);
        if (e >= 0) push(ColumnToColumn, k, e, count);
        continue;
      }
      const int t = target(base, k);
      if (t >= 0) push(ColumnToColumn, k, t, count);
    }
    // Stock cards to columns; those reached without a redeal first.
    for (int wrap = 1; wrap <= 2; ++wrap) {
      for (int j = 0; j < tlen; ++j) {
        if (reach[j] != wrap) continue;
        const int card = talon[j];
        if (rankOf(card) == 1) continue;
        if (rankOf(card) == 13) {
          const int e = firstEmpty(-1);
          if (e >= 0) push(TalonToColumn, j, e, 0, card, wrap - 1);
          continue;
        }
        const int t = target(card, -1);
        if (t >= 0) push(TalonToColumn, j, t, 0, card, wrap - 1);
      }
    }
    // Runs that empty their column: only with a king waiting to take the place at once (until then the move
    // only covers a card). Runs off a face-up card: only when that card then goes home; any other use of it is
    // the same as leaving the run where it is, the two cards of that rank and colour trading places.
    const bool kingWaiting = kingAvailable(reach);
    for (int k = 0; k < kColumns; ++k) {
      const Col& from = col[k];
      if (from.n == from.down) continue;
      if (from.down == 0 && kingWaiting) {
        const int base = from.c[0];
        if (rankOf(base) != 1 && rankOf(base) != 13) {
          const int t = target(base, k);
          if (t >= 0) push(ColumnToColumn, k, t, from.n);
        }
      }
      for (int i = from.down + 1; i < from.n; ++i) {
        const int base = from.c[i];
        if (rankOf(base) == 1 || !goesHome(from.c[i - 1])) continue;
        const int t = target(base, k);
        if (t >= 0) push(PartialHome, k, t, from.n - i);
      }
    }
    // Foundation cards back down: only where something can use the card at once (a card to lie on it, or the
    // card below it in its suit coming down next); the move waits until then otherwise.
    for (int s = 1; s <= kSuits; ++s) {
      if (staysHome(s)) continue;
      const int card = cardOf(found[s - 1], s);
      if (!usableDown(card, reach)) continue;
      if (rankOf(card) == 13) {
        const int e = firstEmpty(-1);
        if (e >= 0) push(FoundationToColumn, s - 1, e);
        continue;
      }
      const int t = target(card, -1);
      if (t >= 0) push(FoundationToColumn, s - 1, t);
    }
  }

  bool kingAvailable(const uint8_t reach[kStockCards]) const {
    for (int j = 0; j < tlen; ++j)
      if (reach[j] != 0 && rankOf(talon[j]) == 13) return true;
    for (const Col& k : col)
      for (int i = k.down > 0 ? k.down : 1; i < k.n; ++i)
        if (rankOf(k.c[i]) == 13) return true;
    for (int s = 0; s < kSuits; ++s)
      if (found[s] == 13) return true;
    return false;
  }

  // Whether, with `card` brought down from its foundation, the next move could rely on it being in a column.
  bool usableDown(int card, const uint8_t reach[kStockCards]) const {
    const int r = rankOf(card);
    auto fitsCard = [&](int z) { return rankOf(z) == r - 1 && colourOf(z) != colourOf(card); };
    if (r >= 2) {
      for (int j = 0; j < tlen; ++j)
        if (reach[j] != 0 && fitsCard(talon[j])) return true;
      // A column card only by a move the search makes: one that turns up a card, empties its column for a
      // waiting king, or leaves a card that goes home.
      const bool kingWaiting = kingAvailable(reach);
      for (const Col& k : col) {
        for (int i = k.down; i < k.n; ++i) {
          if (!fitsCard(k.c[i])) continue;
          if (i == k.down && k.down > 0) return true;
          if (i == 0 && kingWaiting) return true;
          if (i > k.down && goesHome(k.c[i - 1])) return true;
        }
      }
      for (int s = 1; s <= kSuits; ++s)
        if (found[s - 1] == r - 1 && fitsCard(cardOf(r - 1, s))) return true;
    }
    if (r >= 3) {  // the suit's next card down needs a column top of this rank in the other colour
      for (const Col& k : col)
        if (k.n > 0 && rankOf(k.c[k.n - 1]) == r && colourOf(k.c[k.n - 1]) != colourOf(card)) return true;
    }
    return false;
  }

  // With the stock gone and every card open, the lowest card left is always a column top that can go home.
  void finish() {
    for (bool moved = true; moved && !won();) {
      moved = false;
      for (int k = 0; k < kColumns; ++k) {
        if (col[k].n > 0 && goesHome(col[k].c[col[k].n - 1])) {
          FMove m{ColumnHome, static_cast<uint8_t>(k), 0, 0, 0, 0, 0, 0};
          apply(m);
          path.push_back(m);
          moved = true;
        }
      }
    }
  }

  // The path in the notation, draws and redeals written out, replayed by the plain rules.
  bool writeLine(const Position& start, std::vector<Move>& line) const {
    Position p = start;
    line.clear();
    auto play = [&](const Move& m) {
      line.push_back(m);
      return applyMove(p, m);
    };
    for (const FMove& m : path) {
      switch (m.kind) {
        case TalonHome:
        case TalonToColumn: {
          for (int guard = 0; p.hand.empty() || p.hand.back() != m.card; ++guard) {
            if (guard > 2 * kStockCards) return false;
            if (!play({p.stock.empty() ? Move::Redeal : Move::Draw})) return false;
          }
          if (!play(m.kind == TalonHome ? Move{Move::WasteToFoundation} : Move{Move::WasteToColumn, 0, m.b + 1}))
            return false;
          break;
        }
        case ColumnHome:
          if (!play({Move::ColumnToFoundation, m.a + 1})) return false;
          break;
        case ColumnToColumn:
          if (!play({Move::ColumnToColumn, m.a + 1, m.b + 1, m.n})) return false;
          break;
        case PartialHome:
          if (!play({Move::ColumnToColumn, m.a + 1, m.b + 1, m.n})) return false;
          if (!play({Move::ColumnToFoundation, m.a + 1})) return false;
          break;
        case FoundationToColumn:
          if (!play({Move::FoundationToColumn, m.a + 1, m.b + 1})) return false;
          break;
      }
    }
    return p.won();
  }

  enum class Outcome { Won, Exhausted, Capped };

  // One depth-first search from the loaded position; on Won the path leads to the win.
  Outcome search(uint64_t maxPositions) {
    table.reset();
    moves.clear();
    path.clear();
    frames.clear();
    autoHome();
    if (won() || allOpen()) return Outcome::Won;
    table.insert(key());
    generate();
    frames.push_back(Frame{0, static_cast<uint32_t>(moves.size()), static_cast<uint32_t>(path.size())});
    while (!frames.empty()) {
      Frame& f = frames.back();
      if (f.next == f.end) {
        frames.pop_back();
        if (!frames.empty()) {
          moves.resize(frames.back().end);
          undoTo(frames.back().mark);
        }
        continue;
      }
      FMove m = moves[f.next++];
      const uint32_t mark = f.mark;
      apply(m);
      path.push_back(m);
      autoHome();
      if (won() || allOpen()) return Outcome::Won;
      if (!table.insert(key())) {
        undoTo(mark);
        continue;
      }
      if (table.size() >= maxPositions) return Outcome::Capped;
      const uint32_t begin = static_cast<uint32_t>(moves.size());
      generate();
      frames.push_back(Frame{begin, static_cast<uint32_t>(moves.size()), static_cast<uint32_t>(path.size())});
    }
    return Outcome::Exhausted;
  }

  SolveResult run(const Position& start, const SolveLimits& limits) {
    SolveResult result;
    const int talonCards = static_cast<int>(start.stock.size() + start.hand.size());
    if (!validate(start).empty() || talonCards > kStockCards) return result;
    for (const Column& c : start.columns)
      if (c.faceDown > 15) return result;
    load(start);
    const Outcome outcome = search(limits.maxPositions);
    result.positions = table.size();
    if (outcome == Outcome::Won) {
      finish();
      std::vector<Move> line;
      if (writeLine(start, line) && touchPlayable(start, line, result.solution)) {
        result.verdict = Verdict::Winnable;
      } else {
        result.solution.clear();  // a line that does not replay is never a verdict
      }
    } else if (outcome == Outcome::Exhausted) {
      result.verdict = Verdict::Unwinnable;
    }
    return result;
  }
};

Solver::Solver() : impl_(std::make_unique<Impl>()) {}
Solver::~Solver() = default;

SolveResult Solver::solve(const Position& start, const SolveLimits& limits) { return impl_->run(start, limits); }

SolveResult solveDeal(const int* deal, const SolveLimits& limits) {
  Position start;
  if (!Position::fromDeal(deal, start)) return {};
  Solver solver;
  return solver.solve(start, limits);
}

bool touchPlayable(const Position& start, const std::vector<Move>& moves, std::vector<Move>& out) {
  Position p = start;
  std::vector<Move> line;
  for (const Move& m : moves) {
    int card = 0;
    if (m.kind == Move::WasteToColumn && !p.hand.empty()) card = p.hand.back();
    if (m.kind == Move::ColumnToColumn && m.count == 1 && m.from >= 1 && m.from <= kColumns &&
        !p.columns[m.from - 1].cards.empty())
      card = p.columns[m.from - 1].cards.back();
    if (card != 0 && p.foundation[suitOf(card) - 1] == rankOf(card) - 1) {
      const Move home =
          m.kind == Move::WasteToColumn ? Move{Move::WasteToFoundation} : Move{Move::ColumnToFoundation, m.from};
      const Move down{Move::FoundationToColumn, suitOf(card), m.to};
      if (!applyMove(p, home) || !applyMove(p, down)) return false;
      line.push_back(home);
      line.push_back(down);
      continue;
    }
    if (!applyMove(p, m)) return false;
    line.push_back(m);
  }
  out = std::move(line);
  return true;
}

}  // namespace klondike
