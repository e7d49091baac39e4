// Random play through touches, then undo back to the deal: every card must come home exactly.
#include <map>
#include <random>

#include "BoardFixture.h"

namespace board {

namespace {
// What has to be the same for a card once the whole history is undone. It is filled before the
// first random action and compared after the last undo.
struct CardState {
  int index;
  Status status;
  Zone* zone;
  int zoder;
  eng::Vec2 rest;
};
}  // namespace

// Plays random games and takes them back. runSeed deals from a seed, records the cards' states,
// calls act up to 150 times and then undoes until the history is empty, checking the board after
// each step both ways. One generator drives the deal, the settings and the actions, so a seed
// repeats its game; adding or reordering a draw changes the games that seeds stand for.
class UndoProperty : public BoardTest {
 protected:
  // One random action of the player's; returns a short name for the trace.
  std::string act(std::mt19937& rng) {
    Command* c = cmd();
    // n must not be 0, since the remainder would be undefined; callers return or take another path
    // when their list is empty.
    auto pick = [&rng](size_t n) { return static_cast<size_t>(rng() % n); };
    switch (pick(10)) {
      case 0:
      case 1:
        // With no card left to draw and no pass left, a tap on the stock would lead nowhere, so a
        // further pass is bought instead and the game can go on.
        if (!c->getWaste()->empty() || table->flips->getFlipnum() > 0) {
          tapStock();
          return "stock";
        }
        c->more_flip();
        return "bought pass";
      case 2:
      case 3:
      case 4: {
        std::vector<Solitaire*> cards = touchable();
        if (cards.empty()) return "none";
        Solitaire* s = cards[pick(cards.size())];
        tapCard(s->getIndex());
        return "tap " + std::to_string(s->getIndex());
      }
      case 5:
      case 6:
      case 7: {
        std::vector<Solitaire*> cards = touchable();
        if (cards.empty()) return "none";
        Solitaire* s = cards[pick(cards.size())];
        std::vector<Zone*> targets;
        // Only the top card of a pile may aim at a foundation, because a covered card takes the
        // cards above it along. Columns are asked only when no foundation accepts, as an open
        // foundation hides them from a drag.
        if (s->getZone()->top() == s) {
          for (Foundation* f : c->canGoFoundation(s->getIndex())) targets.push_back(f);
        }
        if (targets.empty()) {
          for (Table* t : c->canGoTable(s->getIndex())) targets.push_back(t);
        }
        if (targets.empty()) {
          dragCard(s->getIndex(), {400, 150});
          return "drag nowhere";
        }
        eng::Rect r = c->getDropRect(targets[pick(targets.size())]);
        dragCard(s->getIndex(), {r.getMidX(), r.getMidY()});
        return "drag " + std::to_string(s->getIndex());
      }
      case 8:
        if (rng() % 2) {
          c->shuffle();
          return "shuffle";
        }
        c->free_card();
        return "free card";
      default:
        c->setisautoFoundation(!c->getisautoFoundation());
        return "auto moves";
    }
  }

  void runSeed(unsigned seed) {
    std::mt19937 rng(seed);
    Deal deal;
    // Card indices run from 1 to 52; 0 and 53 stand for no card.
    for (int i = 0; i < 52; ++i) deal[static_cast<size_t>(i)] = i + 1;
    std::shuffle(deal.begin(), deal.end(), rng);
    srand48(seed);
    FlipMode mode = rng() % 2 ? DrawThree : DrawOne;
    bool autoMoves = rng() % 2 == 0;
    startGame(deal, mode, autoMoves, rng() % 2 == 0);
    Back* back = Back::getInstance();
    // The deal's own automatic moves are part of the history too; remember the board before them.
    while (back->getBackVecSize() > 0) {
      back->back();
      quiet();
    }
    ASSERT_TRUE(BoardInvariant());
    // The key is the card object and not its index, so the index can itself be checked at the end.
    std::map<Solitaire*, CardState> start;
    for (Zone* pile : allPiles()) {
      for (Solitaire* s : *pile->getVector()) {
        start[s] = {s->getIndex(), s->getStatus(), pile, s->getZoder(), s->getOripos()};
      }
    }

    std::vector<std::string> trace;
    for (int step = 0; step < 150; ++step) {
      trace.push_back(act(rng));
      quiet();
      ASSERT_TRUE(BoardInvariant()) << "after " << trace.back() << " (step " << step << ")";
      // A collected game cannot be taken back; stop before it.
      if (table->solvedShown > 0 || table->collect->isVisible() || table->wins > 0) break;
    }
    // A board that stopped with only the collect button showing is still undone, since nothing has
    // been collected yet.
    if (table->solvedShown > 0) return;

    // The limit keeps an undo that fails to shrink the history from looping forever; the size
    // check after the loop then reports it. One call may remove several records, so the loop
    // counts calls and not records.
    int guard = 0;
    while (back->getBackVecSize() > 0 && guard++ < 2000) {
      back->back();
      quiet();
      ASSERT_TRUE(BoardInvariant()) << "undoing, " << back->getBackVecSize() << " records left";
    }
    EXPECT_EQ(back->getBackVecSize(), 0);
    for (auto& [s, st] : start) {
      EXPECT_EQ(s->getIndex(), st.index);
      EXPECT_EQ(s->getStatus(), st.status) << st.index;
      EXPECT_EQ(s->getZone(), st.zone) << st.index;
      EXPECT_EQ(s->getZoder(), st.zoder) << st.index;
      EXPECT_TRUE(near(s->getOripos(), st.rest)) << st.index;
    }
  }
};

TEST_F(UndoProperty, RandomPlayUndoesBackToTheDeal) {
  forEachSeed("SOLITAIRE_BOARD_SEED", 40, "undo property", [this](unsigned seed) { runSeed(seed); });
}

}  // namespace board
