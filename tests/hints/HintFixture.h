#pragma once
// The board table with the hint in view: which marks are showing, a plain restatement of the hint
// search written with the player's move rules, and a way to lay out a position from nothing.
#include <string>
#include <vector>

#include "tests/board/BoardFixture.h"

namespace hints {

using board::card;
using board::Deal;
using board::makeDeal;

class HintTest : public board::BoardTest {
 protected:
  Notice* finder() { return dynamic_cast<Notice*>(cmd()->getNotice()); }

  std::vector<Solitaire*> markedCards() {
    std::vector<Solitaire*> out;
    for (Zone* pile : board::allPiles()) {
      for (Solitaire* c : *pile->getVector()) {
        if (c->getisNotice() || c->getChildByName("notice") != nullptr) out.push_back(c);
      }
    }
    return out;
  }
  bool counterMarked() { return table->flips->getChildByName("notice") != nullptr; }

  // Exactly the one mark expected: a card's index, kCounter for the pass counter, kNone for no mark.
  static constexpr int kCounter = 0;
  static constexpr int kNone = -1;
  ::testing::AssertionResult MarkShows(int expected) {
    std::vector<Solitaire*> cards = markedCards();
    std::string marks;
    for (Solitaire* c : cards) {
      marks += " card " + std::to_string(c->getIndex());
      if (c->getisNotice() != (c->getChildByName("notice") != nullptr)) marks += " (flag and picture disagree)";
    }
    if (counterMarked()) marks += " counter";
    std::string want = expected == kNone ? "" : expected == kCounter ? " counter" : " card " + std::to_string(expected);
    if (marks == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "marks shown:" << (marks.empty() ? " none" : marks)
                                         << "; expected:" << (want.empty() ? " none" : want);
  }

  // The hint the player should see, phrased with the move rules the touches use.
  Solitaire* referenceHint() {
    Command* c = cmd();
    auto home = [c](Solitaire* s) { return !c->canGoFoundation(s->getIndex()).empty(); };
    auto column = [c](Solitaire* s) { return !c->canGoTable(s->getIndex()).empty(); };
    Solitaire* drawn = c->getHand()->top();
    if (drawn != nullptr && home(drawn)) return drawn;
    for (Table* t : c->tables()) {
      if (t->top() != nullptr && home(t->top())) return t->top();
    }
    // The open cards of a column from its top down, each with the card it lies on (null at the bottom).
    auto open = [](Table* t) {
      std::vector<std::pair<Solitaire*, Solitaire*>> out;
      auto* v = t->getVector();
      for (size_t i = v->size(); i-- > 0;) {
        if (v->at(i)->getStatus() != FaceUp) break;
        out.push_back({v->at(i), i > 0 ? v->at(i - 1) : nullptr});
      }
      return out;
    };
    auto scan = [&](auto worth) -> Solitaire* {
      for (Table* t : c->tables()) {
        for (auto [s, under] : open(t)) {
          if (column(s) && worth(s, under)) return s;
        }
      }
      return nullptr;
    };
    if (Solitaire* s =
            scan([](Solitaire*, Solitaire* under) { return under != nullptr && under->getStatus() == FaceDown; })) {
      return s;
    }
    if (Solitaire* s = scan([](Solitaire* open1, Solitaire* under) {
          return under == nullptr && Command::calculateToID(open1->getIndex()).rank != 13;
        })) {
      return s;
    }
    if (Solitaire* s = scan([&](Solitaire*, Solitaire* under) { return under != nullptr && home(under); })) return s;
    if (drawn != nullptr && column(drawn)) return drawn;
    return c->getWaste()->top();
  }

  // A position built from nothing; columns are numbered 1 to 7, foundations 1 to 4.
  struct Column {
    int number;
    std::vector<int> down, up;
  };
  struct Position {
    std::vector<Column> columns;
    std::vector<std::vector<int>> foundations;  // up to four, bottom card first
    std::vector<int> stock;
    int drawnTop;  // the top card of the drawn pile, which holds every card not placed elsewhere (0: none)
  };
  void layOut(const Position& p) {
    Command* c = cmd();
    std::vector<int> all;
    for (int i = 1; i <= 52; ++i) all.push_back(i);
    place(c->getHand(), all);
    for (size_t i = 0; i < p.foundations.size(); ++i) place(c->foundations()[i], p.foundations[i]);
    for (const Column& col : p.columns) placeColumn(c->tables()[static_cast<size_t>(col.number - 1)], col.down, col.up);
    place(c->getWaste(), p.stock);
    if (p.drawnTop != 0) place(c->getHand(), {p.drawnTop});
  }

  // Every run from ace up to `rank` of one suit.
  static std::vector<int> upTo(int rank, int suit) {
    std::vector<int> run;
    for (int r = 1; r <= rank; ++r) run.push_back(card(r, suit));
    return run;
  }

  // The hint button of the table, as it switches the finder.
  void hintButton(bool on) {
    DataManager::getInstance()->setisAutoHint(on);
    finder()->setSwitch(on);
    if (on) {
      finder()->startNotice();
    } else {
      finder()->stopNotice();
    }
  }

  void tapCounter() { app().tap(table->flips->getPosition()); }
};

}  // namespace hints
