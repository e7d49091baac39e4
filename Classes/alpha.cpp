#include "alpha.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kStockSize = 24;

}  // namespace

alpha::alpha() {
  for (int i = 0; i < 52; ++i) data[i] = i + 1;
  forgetLookups();
}

int alpha::init(FlipMode mode) {
  GeneratorData();
  return replay(mode);
}

int alpha::replay(FlipMode mode) {
  flipMode = mode;
  flipnum = mode == DrawThree ? 2 : 0;
  layOut();
  while (start()) {
  }
  const int count = foundationCount();
  clear();
  return count;
}

void alpha::setData(const int* deal) {
  for (int i = 0; i < 52; ++i) data[i] = deal[i];
}

void alpha::GeneratorData() {
  for (int i = 0; i < 52; ++i) {
    const int j = i + static_cast<int>(lrand48() % (52 - i));
    if (j != i) std::swap(data[i], data[j]);
  }
}

// The look-ups of an empty table: nothing tops anything, no card lies in a column.
void alpha::forgetLookups() {
  topsColumn.fill(kNone);
  topsFoundation.fill(kNone);
  columnOfCard.fill(-1);
  foundationTop.fill(0);
  faceDown.fill(0);
  lowestUp.fill(0);
  emptyColumns = 0x7f;
  columnsSettled = false;
  wantedKnown = false;
}

void alpha::layOut() {
  forgetLookups();
  emptyColumns = 0;
  for (int i = 0; i < kStockSize; ++i) {
    Solitaire_a& card = solitaires[i];
    card.init(data[i], FaceDown, &waste, i);
    waste.getVector()->push_back(&card);
    recordOf[static_cast<size_t>(data[i])] = &card;
  }
  int pos = kStockSize;
  for (int column = 0; column < 7; ++column) {
    std::vector<Solitaire_a*>* pile = tables[column].getVector();
    for (int k = 0; k <= column; ++k, ++pos) {
      Solitaire_a& card = solitaires[pos];
      card.init(data[pos], k == column ? FaceUp : FaceDown, &tables[column], k);
      pile->push_back(&card);
      recordOf[static_cast<size_t>(data[pos])] = &card;
      columnOfCard[static_cast<size_t>(data[pos])] = static_cast<int8_t>(column);
    }
    faceDown[column] = column;
    lowestUp[column] = static_cast<uint8_t>(data[pos - 1]);
    topsColumn[static_cast<size_t>(data[pos - 1])] = static_cast<uint8_t>(column);
  }
}

void alpha::clear() {
  for (Table_a& t : tables) t.clear();
  for (Foundation_a& f : foundations) f.clear();
  hand.clear();
  waste.clear();
  forgetLookups();
}

int alpha::foundationCount() {
  int count = 0;
  for (Foundation_a& f : foundations) count += static_cast<int>(f.getVector()->size());
  return count;
}

bool alpha::start() {
  if (check_a()) {
    doSomething();
    return true;
  }
  // Skipping the column searches while nothing they look at has changed gives the same answer, faster.
  if (!columnsSettled) {
    if (check_b() || check_c() || check_d() || check_e()) {
      doSomething();
      return true;
    }
    columnsSettled = true;
  }
  if (check_f()) {
    doSomething();
    return true;
  }
  if (check_g()) {
    deal();
    return true;
  }
  if (flipnum < 1) return false;
  redeal();
  flipnum -= 1;
  return true;
}

// The drawn pile goes back face down, its top card first, so the stock is rebuilt in its former order.
void alpha::redeal() {
  std::vector<Solitaire_a*>* drawn = hand.getVector();
  std::vector<Solitaire_a*>* stock = waste.getVector();
  for (auto it = drawn->rbegin(); it != drawn->rend(); ++it) {
    Solitaire_a* card = *it;
    card->setStatus(FaceDown);
    card->setZone(&waste);
    card->setZoder(static_cast<int>(stock->size()));
    stock->push_back(card);
  }
  drawn->clear();
}

void alpha::reset() {
  moveCard = nullptr;
  moveTarget = nullptr;
}

// Piles are told apart by address: the columns and the foundations are arrays inside the generator.
int alpha::columnOf(const Zone_a* zone) const {
  const auto at = reinterpret_cast<std::uintptr_t>(zone);
  const auto first = reinterpret_cast<std::uintptr_t>(static_cast<const Zone_a*>(&tables[0]));
  return at - first < sizeof tables ? static_cast<int>((at - first) / sizeof(Table_a)) : -1;
}

int alpha::foundationOf(const Zone_a* zone) const {
  const auto at = reinterpret_cast<std::uintptr_t>(zone);
  const auto first = reinterpret_cast<std::uintptr_t>(static_cast<const Zone_a*>(&foundations[0]));
  return at - first < sizeof foundations ? static_cast<int>((at - first) / sizeof(Foundation_a)) : -1;
}

// Only a column holding a card that some foundation takes next, face up with another card on it, can
// give check_e a move.
void alpha::findWantedColumns() {
  wantedBelow = 0;
  wantedKnown = true;
  bool someEmpty = false;
  auto consider = [this](int wanted) {
    const int c = columnOfCard[static_cast<size_t>(wanted)];
    if (c < 0) return;
    const int at = recordOf[static_cast<size_t>(wanted)]->getZoder();
    if (at + 1 < static_cast<int>(tables[c].getVector()->size()) && at >= faceDown[static_cast<size_t>(c)]) {
      wantedBelow |= 1u << c;
    }
  };
  for (int top : foundationTop) {
    if (top == 0) {
      someEmpty = true;
    } else if (top <= 48) {
      consider(top + 4);
    }
  }
  if (someEmpty) {
    for (int ace = 1; ace <= 4; ++ace) consider(ace);
  }
}

void alpha::doSomething() {
  if (moveCard == nullptr || moveTarget == nullptr) return;
  Zone_a* source = moveCard->getZone();
  std::vector<Solitaire_a*>& from = *source->getVector();
  std::vector<Solitaire_a*>& to = *moveTarget->getVector();
  const int sourceColumn = columnOf(source);
  const int targetColumn = columnOf(moveTarget);
  const int targetFoundation = targetColumn >= 0 ? -1 : foundationOf(moveTarget);

  // The piles' old top cards stop being targets; their new ones are entered below.
  if (sourceColumn >= 0) topsColumn[static_cast<size_t>(from.back()->getIndex())] = kNone;
  if (!to.empty()) {
    if (targetColumn >= 0) topsColumn[static_cast<size_t>(to.back()->getIndex())] = kNone;
    if (targetFoundation >= 0) topsFoundation[static_cast<size_t>(to.back()->getIndex())] = kNone;
  }

  const size_t first = static_cast<size_t>(moveCard->getZoder());
  const size_t count = from.size();
  const auto column = static_cast<int8_t>(targetColumn);
  for (size_t k = first; k < count; ++k) {
    Solitaire_a* card = from[k];
    card->setZone(moveTarget);
    card->setZoder(static_cast<int>(to.size()));
    to.push_back(card);
    columnOfCard[static_cast<size_t>(card->getIndex())] = column;
  }
  from.resize(first);

  const int top = to.back()->getIndex();
  if (targetColumn >= 0) {
    topsColumn[static_cast<size_t>(top)] = static_cast<uint8_t>(targetColumn);
    if (to.size() == count - first)
      lowestUp[static_cast<size_t>(targetColumn)] = static_cast<uint8_t>(to[0]->getIndex());
    emptyColumns &= ~(1u << targetColumn);
  } else if (targetFoundation >= 0) {
    topsFoundation[static_cast<size_t>(top)] = static_cast<uint8_t>(targetFoundation);
    foundationTop[static_cast<size_t>(targetFoundation)] = top;
  }
  if (sourceColumn >= 0) {
    if (from.empty()) {
      emptyColumns |= 1u << sourceColumn;
      lowestUp[static_cast<size_t>(sourceColumn)] = 0;
    } else {
      // An uncovered column card is turned face up at once.
      Solitaire_a* uncovered = from.back();
      if (uncovered->getStatus() == FaceDown) {
        uncovered->setStatus(FaceUp);
        faceDown[static_cast<size_t>(sourceColumn)] -= 1;
      }
      topsColumn[static_cast<size_t>(uncovered->getIndex())] = static_cast<uint8_t>(sourceColumn);
      const int lowest = faceDown[static_cast<size_t>(sourceColumn)];
      lowestUp[static_cast<size_t>(sourceColumn)] = static_cast<uint8_t>(from[static_cast<size_t>(lowest)]->getIndex());
    }
  }
  columnsSettled = false;
  wantedKnown = false;
}

void alpha::deal() {
  if (moveCard == nullptr || moveTarget == nullptr) return;
  std::vector<Solitaire_a*>* stock = waste.getVector();
  std::vector<Solitaire_a*>* drawn = hand.getVector();
  const int z = moveCard->getZoder();
  const int last = flipMode == DrawThree ? z - 2 : z;
  int k = z;
  for (; k >= last && k >= 0; --k) {
    Solitaire_a* card = (*stock)[static_cast<size_t>(k)];
    card->setStatus(FaceUp);
    card->setZone(&hand);
    card->setZoder(static_cast<int>(drawn->size()));
    drawn->push_back(card);
  }
  stock->resize(static_cast<size_t>(k + 1));
}

// ---- move searches: columns 1 to 7, each scanned from its top card down over the face-up cards ----

bool alpha::check_a() {
  reset();
  std::vector<Solitaire_a*>* drawn = hand.getVector();
  if (drawn->empty() || !canGoFoundation(drawn->back()->getIndex())) return false;
  moveCard = drawn->back();
  return true;
}

// A column top can go home exactly when it is a card some foundation takes next; of those that top a
// column, the lowest-numbered column is the one the scan of columns 1 to 7 would find first.
bool alpha::check_b() {
  reset();
  unsigned best = kNone;
  bool someEmpty = false;
  for (int top : foundationTop) {
    if (top == 0) {
      someEmpty = true;
    } else if (top <= 48) {
      best = std::min<unsigned>(best, topsColumn[static_cast<size_t>(top + 4)]);
    }
  }
  if (someEmpty) {
    for (int ace = 1; ace <= 4; ++ace) best = std::min<unsigned>(best, topsColumn[static_cast<size_t>(ace)]);
  }
  return best != kNone && check_b(&tables[best]);
}

bool alpha::check_b(Table_a* table) {
  std::vector<Solitaire_a*>* pile = table->getVector();
  if (pile->empty() || !canGoFoundation(pile->back()->getIndex())) return false;
  moveCard = pile->back();
  return true;
}

bool alpha::check_c() {
  reset();
  for (int c = 0; c < 7; ++c) {
    if (faceDown[static_cast<size_t>(c)] > 0 && tableFor(lowestUp[static_cast<size_t>(c)]) >= 0) {
      return check_c(&tables[c]);
    }
  }
  return false;
}

// Only the lowest face-up card of a column lies on a face-down card.
bool alpha::check_c(Table_a* table) {
  std::vector<Solitaire_a*>& pile = *table->getVector();
  const size_t lowest = static_cast<size_t>(faceDown[static_cast<size_t>(table - tables)]);
  if (lowest == 0 || lowest >= pile.size() || !canGoTable(pile[lowest]->getIndex())) return false;
  moveCard = pile[lowest];
  return true;
}

bool alpha::check_d() {
  reset();
  for (int c = 0; c < 7; ++c) {
    const int base = lowestUp[static_cast<size_t>(c)];
    if (faceDown[static_cast<size_t>(c)] == 0 && base != 0 && base <= 48 && tableFor(base) >= 0) {
      return check_d(&tables[c]);
    }
  }
  return false;
}

// Only a column without face-down cards has a face-up card at pile index 0. A king there stays: it
// would only move to another empty column.
bool alpha::check_d(Table_a* table) {
  std::vector<Solitaire_a*>& pile = *table->getVector();
  if (pile.empty() || faceDown[static_cast<size_t>(table - tables)] != 0) return false;
  const int index = pile[0]->getIndex();
  if (index > 48 || !canGoTable(index)) return false;
  moveCard = pile[0];
  return true;
}

bool alpha::check_e() {
  reset();
  if (!wantedKnown) findWantedColumns();
  for (unsigned columns = wantedBelow; columns != 0; columns &= columns - 1) {
    if (check_e(&tables[__builtin_ctz(columns)])) return true;
  }
  return false;
}

// The lowest face-up card is left out: lying on a face-down card, a move of it would have been found
// by check_c already.
bool alpha::check_e(Table_a* table) {
  std::vector<Solitaire_a*>& pile = *table->getVector();
  const size_t lowest = static_cast<size_t>(faceDown[static_cast<size_t>(table - tables)]);
  for (size_t k = pile.size(); k-- > lowest + 1;) {
    if (canGoFoundation_2(pile[k - 1]->getIndex()) && canGoTable(pile[k]->getIndex())) {
      moveCard = pile[k];
      return true;
    }
  }
  return false;
}

bool alpha::check_f() {
  reset();
  // Every column asks the same question about the same card, so one answer stands for all seven.
  return check_f(&tables[0]);
}

bool alpha::check_f(Table_a*) {
  std::vector<Solitaire_a*>* drawn = hand.getVector();
  if (drawn->empty() || !canGoTable(drawn->back()->getIndex())) return false;
  moveCard = drawn->back();
  return true;
}

bool alpha::check_g() {
  reset();
  return check_g(nullptr);
}

// The stock does not depend on any column; the parameter only keeps the searches alike.
bool alpha::check_g(Table_a*) {
  std::vector<Solitaire_a*>* stock = waste.getVector();
  if (stock->empty()) return false;
  moveCard = stock->back();
  moveTarget = &hand;
  return true;
}

// ---- card arithmetic ----

SolitaireID alpha::calculateToID(int index) { return cards::toID(index); }

int alpha::calculateToIndex(SolitaireID id) { return cards::toIndex(id); }

int alpha::calculateToFoundation(int index) { return cards::toFoundation(index); }

std::pair<int, int> alpha::calculateToTable(int index) { return cards::toTable(index); }
