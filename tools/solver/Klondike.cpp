/*
 * Holds the rules of draw-three Klondike: building a position from a deal, checking it, and
 * listing, playing, writing and reading moves. isLegal is the one judge of a move; legalMoves
 * filters its candidates through it and applyMove asks it before changing anything. The last
 * element of the stock, the hand and each column is the top card, and the hand is the waste. Moves
 * number columns and suits from 1, while the arrays start at 0, hence the many "- 1" terms.
 */
#include "Klondike.h"

#include <cstdio>
#include <sstream>

namespace klondike {

// Returns false for a card out of range or repeated. The position is built in a local, so out is
// untouched on failure.
bool Position::fromDeal(const int* deal, Position& out) {
  bool seen[kCards + 1] = {};
  for (int i = 0; i < kCards; ++i) {
    // The range tests must come before seen is indexed.
    if (deal[i] < 1 || deal[i] > kCards || seen[deal[i]]) return false;
    seen[deal[i]] = true;
  }
  Position p;
  // The stock's last card is its top, so deal[kStockCards - 1] is drawn first.
  p.stock.assign(deal, deal + kStockCards);
  int at = kStockCards;
  for (int c = 0; c < kColumns; ++c) {
    p.columns[c].cards.assign(deal + at, deal + at + c + 1);
    // Column index c gets c + 1 cards, of which the first c lie face down and the last is face up.
    p.columns[c].faceDown = c;
    at += c + 1;
  }
  out = std::move(p);
  return true;
}

int Position::cardsHome() const {
  int n = 0;
  for (int r : foundation) n += r;
  return n;
}

// Returns an empty text for a consistent position, otherwise a description of the first problem
// found.
std::string validate(const Position& p) {
  int where[kCards + 1] = {};
  auto mark = [&](int card) {
    if (card < 1 || card > kCards) return false;
    // True only the first time a card is seen, so a repeat is reported where it turns up.
    return ++where[card] == 1;
  };
  for (int s = 0; s < kSuits; ++s) {
    if (p.foundation[s] < 0 || p.foundation[s] > 13) return "a foundation holds more than 13 cards";
    // The result can be ignored because the foundations are marked first; a second copy of one of
    // these cards is reported by a later pile.
    for (int r = 1; r <= p.foundation[s]; ++r) mark(cardOf(r, s + 1));
  }
  for (int card : p.stock)
    if (!mark(card)) return "a stock card is repeated or out of range";
  for (int card : p.hand)
    if (!mark(card)) return "a drawn card is repeated or out of range";
  for (const Column& col : p.columns) {
    if (col.faceDown < 0 || col.faceDown > static_cast<int>(col.cards.size())) return "bad face-down count";
    // A column's top card is face up between moves, since applyMove turns it as soon as it is
    // uncovered.
    if (col.faceDown > 0 && col.faceDown == static_cast<int>(col.cards.size()))
      return "a column's top card lies face down";
    for (size_t i = 0; i < col.cards.size(); ++i) {
      if (!mark(col.cards[i])) return "a column card is repeated or out of range";
      // The comparison starts one past the first face-up card, which need not fit the face-down
      // card below it. With faceDown 2, index 3 is the first one compared.
      if (static_cast<int>(i) > col.faceDown && !fitsOn(col.cards[i], col.cards[i - 1]))
        return "a column's face-up cards are not a descending run of alternating colours";
    }
  }
  // Repeats have been reported by now, so what this finds is a card that is in no pile.
  for (int card = 1; card <= kCards; ++card)
    if (where[card] != 1) return "a card is missing or repeated";
  if (p.redealsLeft < 0 || p.redealsLeft > kRedeals) return "redeals out of range";
  return {};
}

// The notation parseMove reads back: "3>5:2" moves two cards from column 3 to column 5, and "F2>6"
// takes the top card of suit 2's foundation to column 6.
std::string toText(const Move& m) {
  char text[24];
  switch (m.kind) {
    case Move::Draw:
      return "D";
    case Move::Redeal:
      return "R";
    case Move::WasteToFoundation:
      return "W>F";
    case Move::WasteToColumn:
      std::snprintf(text, sizeof text, "W>%d", m.to);
      break;
    case Move::ColumnToFoundation:
      std::snprintf(text, sizeof text, "%d>F", m.from);
      break;
    case Move::ColumnToColumn:
      std::snprintf(text, sizeof text, "%d>%d:%d", m.from, m.to, m.count);
      break;
    case Move::FoundationToColumn:
      std::snprintf(text, sizeof text, "F%d>%d", m.from, m.to);
      break;
  }
  return text;
}

std::string toText(const std::vector<Move>& moves) {
  std::string text;
  for (const Move& m : moves) {
    if (!text.empty()) text += ' ';
    text += toText(m);
  }
  return text;
}

namespace {

// A whole number in [lo, hi] spanning text[at..end); advances `at`.
bool number(const std::string& text, size_t& at, int lo, int hi, int& value) {
  size_t start = at;
  value = 0;
  // Stopping after three digits keeps value from overflowing. Digits left over make the caller's
  // check of at fail: "W>0012" stops after 001 and is refused.
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 3)
    value = value * 10 + (text[at++] - '0');
  return at > start && value >= lo && value <= hi;
}

}  // namespace

// Checks only the form and the number ranges; whether the move can be played is for isLegal to
// say. m is written only on success.
bool parseMove(const std::string& t, Move& m) {
  Move out;
  if (t == "D") {
    out.kind = Move::Draw;
  } else if (t == "R") {
    out.kind = Move::Redeal;
  } else if (t == "W>F") {
    out.kind = Move::WasteToFoundation;
  } else if (t.size() > 2 && t[0] == 'W' && t[1] == '>') {
    size_t at = 2;
    out.kind = Move::WasteToColumn;
    if (!number(t, at, 1, kColumns, out.to) || at != t.size()) return false;
  } else if (t.size() > 2 && t[0] == 'F') {
    size_t at = 1;
    out.kind = Move::FoundationToColumn;
    if (!number(t, at, 1, kSuits, out.from) || at >= t.size() || t[at++] != '>') return false;
    if (!number(t, at, 1, kColumns, out.to) || at != t.size()) return false;
  } else {
    size_t at = 0;
    if (!number(t, at, 1, kColumns, out.from) || at >= t.size() || t[at++] != '>') return false;
    if (at < t.size() && t[at] == 'F') {
      out.kind = Move::ColumnToFoundation;
      if (++at != t.size()) return false;
    } else {
      out.kind = Move::ColumnToColumn;
      if (!number(t, at, 1, kColumns, out.to) || at >= t.size() || t[at++] != ':') return false;
      if (!number(t, at, 1, 19, out.count) || at != t.size()) return false;
    }
  }
  m = out;
  return true;
}

// Words are split at white space, and one bad word rejects the whole text and leaves moves as it
// was. An empty text gives an empty list and true.
bool parseMoves(const std::string& text, std::vector<Move>& moves) {
  std::istringstream in(text);
  std::vector<Move> out;
  std::string word;
  while (in >> word) {
    Move m;
    if (!parseMove(word, m)) return false;
    out.push_back(m);
  }
  moves = std::move(out);
  return true;
}

namespace {

// A foundation stores its highest rank, 0 when empty, so an ace needs 0 and a five needs 4.
bool goesHome(const Position& p, int card) { return p.foundation[suitOf(card) - 1] == rankOf(card) - 1; }

// An empty column takes only a king.
bool acceptsOnColumn(const Column& col, int card) {
  return col.cards.empty() ? rankOf(card) == 13 : fitsOn(card, col.cards.back());
}

// Called after cards leave a column. With 4 cards and 3 face down, taking the top leaves 3 and 3,
// so faceDown drops to 2. An emptied column stays at 0.
void turnTop(Column& col) {
  if (!col.cards.empty() && col.faceDown == static_cast<int>(col.cards.size())) --col.faceDown;
}

bool validColumn(int k) { return k >= 1 && k <= kColumns; }

}  // namespace

bool isLegal(const Position& p, const Move& m) {
  switch (m.kind) {
    case Move::Draw:
      return !p.stock.empty();
    case Move::Redeal:
      // A redeal needs an empty stock as well as drawn cards to turn over.
      return p.stock.empty() && !p.hand.empty() && p.redealsLeft > 0;
    case Move::WasteToFoundation:
      return !p.hand.empty() && goesHome(p, p.hand.back());
    case Move::WasteToColumn:
      return !p.hand.empty() && validColumn(m.to) && acceptsOnColumn(p.columns[m.to - 1], p.hand.back());
    case Move::ColumnToFoundation: {
      if (!validColumn(m.from)) return false;
      const Column& from = p.columns[m.from - 1];
      return !from.cards.empty() && goesHome(p, from.cards.back());
    }
    case Move::ColumnToColumn: {
      if (!validColumn(m.from) || !validColumn(m.to) || m.from == m.to) return false;
      const Column& from = p.columns[m.from - 1];
      const int size = static_cast<int>(from.cards.size());
      // Only face-up cards may move: 7 cards with 4 face down allow a count of 1 to 3.
      if (m.count < 1 || m.count > size - from.faceDown) return false;
      // The lowest card of the moved run decides, as the cards above it already follow in order.
      // With 7 cards and a count of 2 that is index 5.
      return acceptsOnColumn(p.columns[m.to - 1], from.cards[static_cast<size_t>(size - m.count)]);
    }
    case Move::FoundationToColumn: {
      if (m.from < 1 || m.from > kSuits || !validColumn(m.to)) return false;
      const int rank = p.foundation[static_cast<size_t>(m.from - 1)];
      return rank > 0 && acceptsOnColumn(p.columns[m.to - 1], cardOf(rank, m.from));
    }
  }
  return false;
}

// An illegal move returns false and leaves the position unchanged.
bool applyMove(Position& p, const Move& m) {
  if (!isLegal(p, m)) return false;
  switch (m.kind) {
    case Move::Draw:
      // The last draw may turn fewer than three cards. Earlier drawn cards stay beneath, and only
      // the last one turned can be played.
      for (int i = 0; i < 3 && !p.stock.empty(); ++i) {
        p.hand.push_back(p.stock.back());
        p.stock.pop_back();
      }
      break;
    case Move::Redeal:
      // Reversing restores the drawing order: a stock of a, b, c is drawn as c, b, a and comes
      // back as a, b, c.
      p.stock.assign(p.hand.rbegin(), p.hand.rend());
      p.hand.clear();
      --p.redealsLeft;
      break;
    case Move::WasteToFoundation:
      ++p.foundation[static_cast<size_t>(suitOf(p.hand.back()) - 1)];
      p.hand.pop_back();
      break;
    case Move::WasteToColumn:
      p.columns[m.to - 1].cards.push_back(p.hand.back());
      p.hand.pop_back();
      break;
    case Move::ColumnToFoundation: {
      Column& from = p.columns[m.from - 1];
      ++p.foundation[static_cast<size_t>(suitOf(from.cards.back()) - 1)];
      from.cards.pop_back();
      turnTop(from);
      break;
    }
    case Move::ColumnToColumn: {
      Column& from = p.columns[m.from - 1];
      Column& to = p.columns[m.to - 1];
      // Copies the run before the source shrinks. The two columns are never the same, because
      // isLegal refuses that; inserting a vector's own range into itself would be undefined.
      to.cards.insert(to.cards.end(), from.cards.end() - m.count, from.cards.end());
      from.cards.resize(from.cards.size() - static_cast<size_t>(m.count));
      turnTop(from);
      break;
    }
    case Move::FoundationToColumn:
      // The card is worked out from the foundation's rank, so this must precede the decrement.
      p.columns[m.to - 1].cards.push_back(cardOf(p.foundation[static_cast<size_t>(m.from - 1)], m.from));
      --p.foundation[static_cast<size_t>(m.from - 1)];
      break;
  }
  return true;
}

// Tries every kind of move in a fixed order and keeps the legal ones. Moves that merely shift a
// king between empty columns are included.
std::vector<Move> legalMoves(const Position& p) {
  std::vector<Move> moves;
  auto tryMove = [&](const Move& m) {
    if (isLegal(p, m)) moves.push_back(m);
  };
  tryMove({Move::Draw});
  tryMove({Move::Redeal});
  tryMove({Move::WasteToFoundation});
  for (int k = 1; k <= kColumns; ++k) tryMove({Move::WasteToColumn, 0, k});
  for (int k = 1; k <= kColumns; ++k) {
    tryMove({Move::ColumnToFoundation, k});
    const Column& col = p.columns[k - 1];
    for (int n = 1; n <= static_cast<int>(col.cards.size()) - col.faceDown; ++n)
      for (int to = 1; to <= kColumns; ++to) tryMove({Move::ColumnToColumn, k, to, n});
  }
  for (int s = 1; s <= kSuits; ++s)
    for (int to = 1; to <= kColumns; ++to) tryMove({Move::FoundationToColumn, s, to});
  return moves;
}

}  // namespace klondike
