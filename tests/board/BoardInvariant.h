/*
 * Derives from each pile's area and card order what the cards' state should be, compares that with
 * the live cards, and returns a gtest result listing the mismatches. The piles come from the
 * Command singleton on each call, so a game must have been started first. BoardInvariant walks
 * them bottom to top and asks restingPosition for the expected spot; the fixture lays out its
 * hand-built boards with the same function, so both share one geometry. The check only reads, and
 * can run in mid-animation when told that the board is not settled.
 */
#pragma once
// The board invariant: a slow, obviously right restatement of how a Klondike table must look
// between moves. Checked after every step of the board tests.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Command.h"
#include "Foundation.h"
#include "Hand.h"
#include "Solitaire.h"
#include "Table.h"
#include "Waste.h"

namespace board {

// The order matches kAnchors in the fixture: foundations, columns, stock, drawn pile. A pile that
// is not registered comes back as a null entry, which BoardInvariant reports.
inline std::vector<Zone*> allPiles() {
  Command* c = Command::getInstance();
  return {c->getFoundation1(), c->getFoundation2(), c->getFoundation3(), c->getFoundation4(), c->getTable1(),
          c->getTable2(),      c->getTable3(),      c->getTable4(),      c->getTable5(),      c->getTable6(),
          c->getTable7(),      c->getWaste(),       c->getHand()};
}

// Where the card at place i of a pile of n cards rests.
inline eng::Vec2 restingPosition(Zone* pile, size_t i, size_t n) {
  eng::Vec2 a = pile->getZone();
  switch (pile->getArea()) {
    case AreaTable:
      return {a.x, a.y - 40.0f * static_cast<float>(i)};
    case AreaHand:
      // Only the last three drawn cards fan out. With n = 5, places 0 to 2 rest on the anchor,
      // place 3 at +30 and place 4 at +60. Returning early for n <= 3 also keeps the unsigned n -
      // 3 below from wrapping round.
      if (n <= 3) return {a.x + 30.0f * static_cast<float>(i), a.y};
      if (i < n - 3) return a;
      return {a.x + 30.0f * static_cast<float>(i - (n - 3)), a.y};
    default:
      return a;
  }
}

inline bool near(eng::Vec2 a, eng::Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }

// `settled`: every animation has finished, so positions, drawing orders and scales are final.
inline ::testing::AssertionResult BoardInvariant(bool settled = true) {
  // Problems are gathered in one stream instead of stopping at the first, so a single failure
  // shows the whole state of the board.
  std::ostringstream err;
  std::set<int> indices;
  std::set<Solitaire*> seen;
  size_t total = 0;
  for (Zone* pile : allPiles()) {
    if (pile == nullptr) return ::testing::AssertionFailure() << "a pile is missing";
    auto* cards = pile->getVector();
    size_t n = cards->size();
    int area = pile->getArea();
    bool faceUpSeen = false;
    int lastZ = -1;
    for (size_t i = 0; i < n; ++i) {
      Solitaire* card = cards->at(i);
      ++total;
      std::string where = "card " + std::to_string(card->getIndex()) + " (area " + std::to_string(area) + ", place " +
                          std::to_string(i) + "): ";
      if (!seen.insert(card).second) err << where << "lies in two places\n";
      indices.insert(card->getIndex());
      if (card->getZone() != pile) err << where << "believes it is in another pile\n";
      if (card->getZoder() != static_cast<int>(i)) err << where << "has place " << card->getZoder() << "\n";
      bool up = card->getStatus() == FaceUp;
      switch (area) {
        case AreaWaste:
          if (up) err << where << "face up in the stock\n";
          break;
        case AreaTable:
          if (up) faceUpSeen = true;
          if (!up && faceUpSeen) err << where << "face down above a face-up card\n";
          if (!up && i + 1 == n) err << where << "face-down column top\n";
          break;
        default:
          if (!up) err << where << "face down outside the stock and the columns\n";
      }
      bool top = i + 1 == n;
      // In a column each face-up card can be picked up, with those on it; elsewhere only the top
      // card, the stock's included.
      bool touchable = (area == AreaTable && up) || (area != AreaTable && top);
      if (card->isTouEnabled() != touchable) {
        err << where << "touch " << (card->isTouEnabled() ? "enabled" : "disabled") << "\n";
      }
      eng::Vec2 rest = restingPosition(pile, i, n);
      if (!near(card->getOripos(), rest)) {
        err << where << "rests at (" << card->getOripos().x << "," << card->getOripos().y << "), expected (" << rest.x
            << "," << rest.y << ")\n";
      }
      // The checks above hold even in mid-flight, so a move must update pile, place, status, touch
      // and resting position when it starts. Those below wait for the animations to end.
      if (!settled) continue;
      if (card->getNumberOfRunningActions() != 0) err << where << "still animating\n";
      if (!near(card->getPosition(), rest)) {
        err << where << "lies at (" << card->getPosition().x << "," << card->getPosition().y << ")\n";
      }
      if (card->getScaleX() != 1.0f || card->getScaleY() != 1.0f) err << where << "is not at full scale\n";
      // A card never moved since the deal keeps the deal's drawing order 0 (stock and columns only).
      int z = card->getLocalZOrder();
      bool dealt = z == 0 && (area == AreaWaste || area == AreaTable);
      if (!dealt && z != pile->getStartZoder() + static_cast<int>(i)) err << where << "draws at " << z << "\n";
      // Equal orders pass, since dealt cards all share 0, but a drop going up the pile fails.
      if (z < lastZ) err << where << "draws below the card under it\n";
      lastZ = z;
    }
  }
  // The size test comes first, so begin() and rbegin() are not read on an empty set. Fifty-two
  // distinct indices with lowest 1 and highest 52 can only be 1 to 52.
  if (total != 52 || indices.size() != 52 || *indices.begin() != 1 || *indices.rbegin() != 52) {
    err << "the board holds " << total << " cards with " << indices.size() << " distinct indices\n";
  }
  std::string problems = err.str();
  if (problems.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problems;
}

}  // namespace board
