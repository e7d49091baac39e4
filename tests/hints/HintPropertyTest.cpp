// Random play with the hint in view: after every touch, draw, redeal, undo, prop and switch of the
// hint button, exactly the right mark shows (or none while hints are off).
#include <random>

#include "HintFixture.h"

namespace hints {

class HintProperty : public HintTest {
 protected:
  std::string act(std::mt19937& rng) {
    Command* c = cmd();
    auto pick = [&rng](size_t n) { return static_cast<size_t>(rng() % n); };
    switch (pick(14)) {
      case 0:
      case 1:
      case 2:
        if (!c->getWaste()->empty()) {
          tapStock();
          return "draw";
        }
        if (table->flips->getFlipnum() > 0) {
          tapCounter();
          return "redeal";
        }
        c->more_flip();
        return "bought pass";
      case 3:
      case 4:
      case 5:
      case 6: {
        std::vector<Solitaire*> cards = touchable();
        if (cards.empty()) return "none";
        Solitaire* s = cards[pick(cards.size())];
        tapCard(s->getIndex());
        return "tap " + std::to_string(s->getIndex());
      }
      case 7:
      case 8: {
        // The hinted card itself, as a player following the hint would.
        Solitaire* hinted = finder()->getHinted();
        if (hinted == nullptr || hinted->getZone()->getArea() == AreaWaste) return "none";
        tapCard(hinted->getIndex());
        return "tap hinted " + std::to_string(hinted->getIndex());
      }
      case 9:
      case 10:
        Back::getInstance()->back();
        return "undo";
      case 11:
        c->free_card();
        return "free card";
      case 12:
        c->shuffle();
        return "shuffle";
      default:
        // Off now and then, for a few steps: most of the play is with the hint showing.
        if (finder()->getSwitch() && rng() % 3 != 0) return "none";
        hintButton(!finder()->getSwitch());
        return finder()->getSwitch() ? "hints on" : "hints off";
    }
  }

  ::testing::AssertionResult RightMark() {
    if (!finder()->getSwitch()) return MarkShows(kNone);
    Solitaire* expected = referenceHint();
    return MarkShows(expected != nullptr ? expected->getIndex() : kCounter);
  }

  static std::string traceText(const std::vector<std::string>& trace) {
    std::string out = "\nlast steps:";
    for (size_t i = trace.size() > 8 ? trace.size() - 8 : 0; i < trace.size(); ++i) out += " | " + trace[i];
    return out;
  }

  void runSeed(unsigned seed) {
    std::mt19937 rng(seed);
    Deal deal;
    for (int i = 0; i < 52; ++i) deal[static_cast<size_t>(i)] = i + 1;
    std::shuffle(deal.begin(), deal.end(), rng);
    srand48(seed);
    FlipMode mode = rng() % 2 ? DrawThree : DrawOne;
    startGame(deal, mode, rng() % 3 == 0, true);
    ASSERT_TRUE(RightMark()) << "after the deal";
    std::vector<std::string> trace;
    for (int step = 0; step < 120; ++step) {
      trace.push_back(act(rng));
      quiet();
      ASSERT_TRUE(board::BoardInvariant()) << "after " << trace.back() << " (step " << step << ")";
      // The final collect flies the cards home without searching again; the game is over.
      if (table->solvedShown > 0 || table->wins > 0) break;
      ASSERT_TRUE(RightMark()) << "after " << trace.back() << " (step " << step << ")" << traceText(trace);
    }
  }
};

TEST_F(HintProperty, RandomPlayAlwaysShowsTheRightMark) {
  forEachSeed("SOLITAIRE_HINT_SEED", 30, "hint property", [this](unsigned seed) { runSeed(seed); });
}

}  // namespace hints
