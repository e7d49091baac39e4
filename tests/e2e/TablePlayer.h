#pragma once
// A player for the running table: reads the board from the controller, plans a whole winning game on
// a model of it (depth-first search over Klondike states), then plays the plan as a person would,
// tapping the stock and the cards that go home and dragging cards between columns, and checks after
// every step that the real board is the model's.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"
#include "engine/headless/HeadlessApp.h"

#include "Command.h"
#include "GameScene.h"
#include "Foundation.h"
#include "Hand.h"
#include "Solitaire.h"
#include "Table.h"
#include "Waste.h"

namespace e2e {

inline int rankOf(int card) { return (card - 1) / 4 + 1; }
inline int colourOf(int card) { return ((card - 1) % 4) % 2; }

// The board as the rules see it. Piles list their cards bottom first.
struct Board {
  std::vector<int> stock, hand;
  std::array<std::vector<int>, 4> homes;
  std::array<std::vector<int>, 7> columns;
  std::array<int, 7> faceDown{};  // cards lying face down at the bottom of each column
  int passes = 0;                 // redeals left
  int drawCount = 3;

  int homeCount() const {
    int n = 0;
    for (const auto& f : homes) n += static_cast<int>(f.size());
    return n;
  }
  // The foundation a tapped card goes to (the first that takes it), or -1.
  int homeFor(int card) const {
    for (int f = 0; f < 4; ++f) {
      if (homes[f].empty() ? rankOf(card) == 1 : homes[f].back() == card - 4) return f;
    }
    return -1;
  }
  bool columnTakes(int c, int card) const {
    const auto& col = columns[c];
    if (col.empty()) return rankOf(card) == 13;
    const int top = col.back();
    return rankOf(top) == rankOf(card) + 1 && colourOf(top) != colourOf(card);
  }
  std::string key() const {
    std::string k;
    auto add = [&k](const std::vector<int>& v) {
      for (int c : v) k.push_back(static_cast<char>(c));
      k.push_back('|');
    };
    add(stock);
    add(hand);
    for (const auto& f : homes) k.push_back(static_cast<char>(f.size()));
    for (int c = 0; c < 7; ++c) {
      k.push_back(static_cast<char>(faceDown[c]));
      add(columns[c]);
    }
    k.push_back(static_cast<char>(passes));
    return k;
  }
};

struct Move {
  enum Kind { Draw, Redeal, HandHome, HandToColumn, ColumnHome, ColumnToColumn } kind = Draw;
  int from = -1;  // column
  int depth = 0;  // place in the column of the lowest moved card
  int to = -1;    // column
  std::string describe() const {
    static const char* names[] = {"draw", "redeal", "hand home", "hand to column", "column home", "column to column"};
    std::ostringstream s;
    s << names[kind];
    if (from >= 0) s << " from " << from + 1 << " at " << depth;
    if (to >= 0) s << " to " << to + 1;
    return s.str();
  }
};

inline void turnUncovered(Board& b, int c) {
  if (!b.columns[c].empty() && b.faceDown[c] >= static_cast<int>(b.columns[c].size())) {
    b.faceDown[c] = static_cast<int>(b.columns[c].size()) - 1;
  }
}

inline Board apply(Board b, const Move& m) {
  switch (m.kind) {
    case Move::Draw:
      for (int i = 0; i < b.drawCount && !b.stock.empty(); ++i) {
        b.hand.push_back(b.stock.back());
        b.stock.pop_back();
      }
      break;
    case Move::Redeal:
      b.stock.assign(b.hand.rbegin(), b.hand.rend());
      b.hand.clear();
      --b.passes;
      break;
    case Move::HandHome: {
      const int card = b.hand.back();
      b.homes[b.homeFor(card)].push_back(card);
      b.hand.pop_back();
      break;
    }
    case Move::HandToColumn:
      b.columns[m.to].push_back(b.hand.back());
      b.hand.pop_back();
      break;
    case Move::ColumnHome: {
      const int card = b.columns[m.from].back();
      b.homes[b.homeFor(card)].push_back(card);
      b.columns[m.from].pop_back();
      turnUncovered(b, m.from);
      break;
    }
    case Move::ColumnToColumn: {
      auto& src = b.columns[m.from];
      b.columns[m.to].insert(b.columns[m.to].end(), src.begin() + m.depth, src.end());
      src.resize(static_cast<size_t>(m.depth));
      turnUncovered(b, m.from);
      break;
    }
  }
  return b;
}

// The moves worth trying, the most promising first.
inline std::vector<Move> candidateMoves(const Board& b) {
  std::vector<Move> home, reveal, other, stock;
  for (int c = 0; c < 7; ++c) {
    const auto& col = b.columns[c];
    if (col.empty()) continue;
    if (b.homeFor(col.back()) >= 0) home.push_back({Move::ColumnHome, c, static_cast<int>(col.size()) - 1, -1});
    for (int d = b.faceDown[c]; d < static_cast<int>(col.size()); ++d) {
      const int card = col[static_cast<size_t>(d)];
      // A top card that could go home cannot be dragged onto a column: the foundation masks them.
      if (d + 1 == static_cast<int>(col.size()) && b.homeFor(card) >= 0) continue;
      for (int t = 0; t < 7; ++t) {
        if (t == c || !b.columnTakes(t, card)) continue;
        const bool wholeRun = d == b.faceDown[c];
        if (wholeRun && d == 0 && b.columns[t].empty()) continue;  // a king from one empty place to another
        Move m{Move::ColumnToColumn, c, d, t};
        if (wholeRun && d > 0)
          reveal.push_back(m);
        else if (!wholeRun && b.homeFor(col[static_cast<size_t>(d - 1)]) >= 0)
          other.push_back(m);
        else if (wholeRun && d == 0)
          other.push_back(m);
      }
    }
  }
  if (!b.hand.empty()) {
    const int card = b.hand.back();
    if (b.homeFor(card) >= 0) {
      home.push_back({Move::HandHome, -1, 0, -1});
    } else {
      for (int t = 0; t < 7; ++t) {
        if (b.columnTakes(t, card)) other.insert(other.begin(), Move{Move::HandToColumn, -1, 0, t});
      }
    }
  }
  if (!b.stock.empty())
    stock.push_back({Move::Draw});
  else if (!b.hand.empty() && b.passes > 0)
    stock.push_back({Move::Redeal});
  std::vector<Move> all;
  for (auto* list : {&home, &reveal, &other, &stock}) all.insert(all.end(), list->begin(), list->end());
  return all;
}

// Depth-first search for a game that brings all 52 cards home; empty when none was found in budget.
inline std::vector<Move> planWin(const Board& start, size_t budget = 400000) {
  struct Frame {
    Board board;
    std::vector<Move> moves;
    size_t next = 0;
  };
  std::unordered_set<std::string> seen{start.key()};
  std::vector<Frame> stack{{start, candidateMoves(start)}};
  std::vector<Move> path;
  while (!stack.empty() && seen.size() < budget) {
    Frame& top = stack.back();
    if (top.board.homeCount() == 52) return path;
    if (top.next >= top.moves.size()) {
      stack.pop_back();
      if (!path.empty()) path.pop_back();
      continue;
    }
    const Move m = top.moves[top.next++];
    Board nextBoard = apply(top.board, m);
    if (!seen.insert(nextBoard.key()).second) continue;
    path.push_back(m);
    std::vector<Move> moves = candidateMoves(nextBoard);
    stack.push_back({std::move(nextBoard), std::move(moves)});
  }
  return {};
}

// Reads the real board from the controller.
inline Board readBoard(int passes) {
  Command* c = Command::getInstance();
  Board b;
  b.drawCount = c->getFlipMode() == DrawThree ? 3 : 1;
  b.passes = passes;
  auto indices = [](Zone* z) {
    std::vector<int> v;
    for (Solitaire* s : *z->getVector()) v.push_back(s->getIndex());
    return v;
  };
  b.stock = indices(c->getWaste());
  b.hand = indices(c->getHand());
  std::vector<Foundation*> fs = c->foundations();
  for (int f = 0; f < 4; ++f) b.homes[f] = indices(fs[static_cast<size_t>(f)]);
  std::vector<Table*> ts = c->tables();
  for (int t = 0; t < 7; ++t) {
    Zone* z = ts[static_cast<size_t>(t)];
    b.columns[t] = indices(z);
    int down = 0;
    for (Solitaire* s : *z->getVector()) down += s->getStatus() == FaceDown ? 1 : 0;
    b.faceDown[t] = down;
  }
  return b;
}

// Plays moves on the real table through the touch dispatcher.
class TablePlayer {
 public:
  explicit TablePlayer(eng::HeadlessApp& app) : app_(app) {}

  // Where a finger touches a card: its centre when it is the top of its pile, else the strip of it that
  // the next card leaves visible.
  static eng::Vec2 touchPoint(Zone* pile, size_t place) {
    Solitaire* card = pile->getVector()->at(place);
    eng::Vec2 p = card->getPosition();
    if (place + 1 < pile->size()) {
      const float next = pile->getVector()->at(place + 1)->getPosition().y;
      p.y += Solitaire::kHeight / 2 - (p.y - next) / 2;
    }
    return onScreen(p);
  }

  // The cards lie in the table's own space, scaled to fit the screen; a finger touches the screen.
  static eng::Vec2 onScreen(eng::Vec2 table) {
    GameScene* scene = Command::getInstance()->getGameScene();
    eng::Node* cards = scene != nullptr ? scene->getCardTable() : nullptr;
    return cards != nullptr ? cards->convertToWorldSpace(table) : table;
  }

  void perform(const Move& m) {
    Command* c = Command::getInstance();
    std::vector<Table*> columns = c->tables();
    switch (m.kind) {
      case Move::Draw:
      case Move::Redeal:
        app_.tap(onScreen(c->getWaste()->getZone()));
        break;
      case Move::HandHome:
        app_.tap(touchPoint(c->getHand(), c->getHand()->size() - 1));
        break;
      case Move::ColumnHome: {
        Zone* col = columns[static_cast<size_t>(m.from)];
        app_.tap(touchPoint(col, col->size() - 1));
        break;
      }
      case Move::HandToColumn:
        app_.drag(touchPoint(c->getHand(), c->getHand()->size() - 1), dropPoint(columns[static_cast<size_t>(m.to)]));
        break;
      case Move::ColumnToColumn:
        app_.drag(touchPoint(columns[static_cast<size_t>(m.from)], static_cast<size_t>(m.depth)),
                  dropPoint(columns[static_cast<size_t>(m.to)]));
        break;
    }
    settle();
  }

  // Runs frames until no card moves or turns and the table takes touches again (a long redeal
  // staggers its cards), at most 10 s of game time.
  void settle() {
    Command* c = Command::getInstance();
    std::vector<Zone*> piles;
    for (Table* t : c->tables()) piles.push_back(t);
    for (Foundation* f : c->foundations()) piles.push_back(f);
    piles.push_back(c->getHand());
    piles.push_back(c->getWaste());
    auto busy = [&piles] {
      if (!eng::Director::getInstance()->getTouchDispatcher()->isEnabled()) return true;
      for (Zone* z : piles) {
        for (Solitaire* s : *z->getVector()) {
          if (s->getNumberOfRunningActions() > 0) return true;
        }
      }
      return false;
    };
    app_.advance(0.1f);
    for (int frame = 0; frame < 600 && busy(); ++frame) app_.step();
  }

  static eng::Vec2 dropPoint(Zone* column) {
    return onScreen(column->empty() ? column->getZone() : column->top()->getOripos());
  }

 private:
  eng::HeadlessApp& app_;
};

inline std::string describe(const Board& b) {
  std::ostringstream s;
  auto list = [&s](const char* name, const std::vector<int>& v) {
    s << name << ":";
    for (int c : v) s << ' ' << c;
    s << '\n';
  };
  list("stock", b.stock);
  list("hand", b.hand);
  for (int f = 0; f < 4; ++f) list("home", b.homes[f]);
  for (int c = 0; c < 7; ++c) {
    s << "down " << b.faceDown[c] << ' ';
    list("column", b.columns[c]);
  }
  s << "passes " << b.passes << '\n';
  return s.str();
}

}  // namespace e2e
