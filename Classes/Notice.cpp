/*
 * Finds one move worth hinting and marks it. The checks run in order of preference and leave the
 * chosen card in hinted_; if none succeeds, the Flips counter is marked instead. The marked card
 * also gets a gliding copy towards its target. Stopping relies on the state the last start left
 * behind, so initdata must come first and each new search must follow a stop.
 */
#include "Notice.h"

#include "engine/Log.h"

#include "Command.h"
#include "Flips.h"
#include "Foundation.h"
#include "Hand.h"
#include "HintGlide.h"
#include "Solitaire.h"
#include "Table.h"
#include "Waste.h"

// Turning the switch off does not remove a mark already showing, and update then returns early
// too; stopNotice has to be called for that.
void Notice::setSwitch(bool on) { switch_ = on; }

// Keeps the pile pointers as they are now, so it must run again whenever the board's piles are
// replaced.
void Notice::initdata() {
  Command* c = Command::getInstance();
  Table* t[7] = {c->getTable1(), c->getTable2(), c->getTable3(), c->getTable4(),
                 c->getTable5(), c->getTable6(), c->getTable7()};
  for (int i = 0; i < 7; ++i) tables_[i] = t[i];
  Foundation* f[4] = {c->getFoundation1(), c->getFoundation2(), c->getFoundation3(), c->getFoundation4()};
  for (int i = 0; i < 4; ++i) foundations_[i] = f[i];
  hand_ = c->getHand();
  waste_ = c->getWaste();
}

void Notice::startNotice() {
  if (!switch_) return;
  if (hand_ == nullptr || waste_ == nullptr) {
    eng::log("Notice: no board to search yet; no hint shown");
    return;
  }
  // Never two marks at once: a repeated start first takes the old mark away.
  stopNotice();
  // The search overwrites hinted_, which stopNotice needs to find the old mark, hence its place
  // after the stop.
  if (checkCanGoAnyWhere()) {
    doSomething();
  } else {
    doOtherthing();
  }
}

void Notice::stopNotice() {
  if (counterMarked_) {
    if (Flips* flips = Command::getInstance()->getFlips()) flips->stopNotice();
    counterMarked_ = false;
  } else if (hinted_ != nullptr) {
    hinted_->stopNotice();
  }
  dropGlide();
}

Notice::~Notice() { dropGlide(); }

// The retain in showGlide keeps the sprite alive even after it has removed itself, so the pointer
// is still valid here and the release balances that retain.
void Notice::dropGlide() {
  if (glide_ == nullptr) return;
  glide_->removeFromParentAndCleanup(true);
  glide_->release();
  glide_ = nullptr;
}

bool Notice::glideTarget(eng::Vec2& target) {
  Zone* pile = hinted_ != nullptr ? hinted_->getZone() : nullptr;
  if (pile == nullptr) return false;
  if (pile == waste_) {  // the hint is a draw: the card shows where the drawn cards go
    target = hand_->getZone();
    return true;
  }
  // Only a pile's top card is hinted home; a card deeper in a column is hinted onto another column.
  const int index = hinted_->getIndex();
  if (pile->top() == hinted_ && canGoFoundation(index)) {
    if (Foundation* home = Command::getInstance()->canGoFoundation_2(index)) {
      target = home->getZone();
      return true;
    }
  }
  // The first fitting column other than the card's own wins. On an empty column the target is the
  // pile's place, otherwise one kColumnStep below where its top card rests.
  std::vector<Table*> columns = Command::getInstance()->canGoTable(index);
  for (Table* column : columns) {
    if (column == pile) continue;
    target = column->empty() ? column->getZone()
                             : eng::Vec2{column->top()->getOripos().x, column->top()->getOripos().y - kColumnStep};
    return true;
  }
  return false;
}

void Notice::showGlide() {
  // A hint that stays on the same card after a move is not shown again.
  if (hinted_ == nullptr || hinted_ == glided_) return;
  eng::Vec2 target;
  if (!glideTarget(target)) return;
  // Remembered even after the glide is dropped, so the same card glides again only after another
  // card has been recorded here. Without a target nothing is recorded, and the next call tries
  // again.
  glided_ = hinted_;
  if (HintGlide* glide = HintGlide::show(hinted_, target)) {
    glide->retain();
    glide_ = glide;
  }
}

void Notice::update() {
  if (!switch_) return;
  // startNotice returns before its own stop when there is no board, so the old mark is taken away
  // here.
  stopNotice();
  startNotice();
}

void Notice::reset() { hinted_ = nullptr; }

SolitaireID Notice::calculateToID(int index) { return Command::calculateToID(index); }
int Notice::calculateToIndex(SolitaireID id) { return Command::calculateToIndex(id); }
int Notice::calculateToFoundation(int index) { return Command::calculateToFoundation(index); }
std::pair<int, int> Notice::calculateToTable(int index) { return Command::calculateToTable(index); }

void Notice::doSomething() {
  if (hinted_ == nullptr) return;
  hinted_->startNotice();
  showGlide();
}

void Notice::doOtherthing() {
  if (Flips* flips = Command::getInstance()->getFlips()) flips->startNotice();
  counterMarked_ = true;
}

bool Notice::checkCanGoAnyWhere() {
  if (hand_ == nullptr || waste_ == nullptr) return false;
  // The order sets the preference, and stopping at the first success matters: each check clears
  // hinted_ at its start, so running another would lose the card found.
  return check_a() || check_b() || check_c() || check_d() || check_e() || check_f() || check_g();
}

// An empty foundation takes only rank 1; otherwise its top card must have exactly the index that
// calculateToFoundation names.
bool Notice::canGoFoundation(int index) {
  SolitaireID id = calculateToID(index);
  for (Foundation* f : foundations_) {
    if (f == nullptr) continue;
    Solitaire* top = f->top();
    if (top == nullptr ? id.rank == 1 : top->getIndex() == calculateToFoundation(index)) return true;
  }
  return false;
}

// An empty column takes only rank 13; otherwise the top card must be one of the two that
// calculateToTable names.
bool Notice::canGoTable(int index) {
  SolitaireID id = calculateToID(index);
  std::pair<int, int> wanted = calculateToTable(index);
  for (Table* t : tables_) {
    if (t == nullptr) continue;
    Solitaire* top = t->top();
    if (top == nullptr ? id.rank == 13 : (top->getIndex() == wanted.first || top->getIndex() == wanted.second)) {
      return true;
    }
  }
  return false;
}

bool Notice::check_a() {
  reset();
  Solitaire* top = hand_->top();
  if (top != nullptr && canGoFoundation(top->getIndex())) hinted_ = top;
  return hinted_ != nullptr;
}

bool Notice::check_b() {
  reset();
  for (Table* t : tables_) {
    Solitaire* top = t != nullptr ? t->top() : nullptr;
    if (top != nullptr && canGoFoundation(top->getIndex())) {
      hinted_ = top;
      return true;
    }
  }
  return false;
}

template <class Test>
bool Notice::scanColumns(Test test) {
  reset();
  for (Table* t : tables_) {
    if (t == nullptr) continue;
    auto* cards = t->getVector();
    for (size_t i = cards->size(); i-- > 0;) {
      Solitaire* card = cards->at(i);
      if (card->getStatus() != FaceUp) break;
      if (canGoTable(card->getIndex()) && test(cards, i)) {
        hinted_ = card;
        return true;
      }
    }
  }
  return false;
}

bool Notice::check_c() {
  // Moving the card turns up the face-down card beneath it.
  return scanColumns(
      [](eng::RefVector<Solitaire>* cards, size_t i) { return i > 0 && cards->at(i - 1)->getStatus() == FaceDown; });
}

// Reaching i == 0 means every card in the column is face up, so the whole column moves at once.
bool Notice::check_d() {
  // Moving the card empties its column; a king gains nothing from that.
  return scanColumns(
      [](eng::RefVector<Solitaire>* cards, size_t i) { return i == 0 && cards->at(i)->getIndex() <= 48; });
}

// Moving the card frees the one beneath it for a foundation. In the normal order check_c has
// already claimed the cases where that one is face down.
bool Notice::check_e() {
  return scanColumns([this](eng::RefVector<Solitaire>* cards, size_t i) {
    return i > 0 && canGoFoundation(cards->at(i - 1)->getIndex());
  });
}

bool Notice::check_f() {
  reset();
  Solitaire* top = hand_->top();
  if (top != nullptr && canGoTable(top->getIndex())) hinted_ = top;
  return hinted_ != nullptr;
}

// Last resort: a draw is hinted whenever the waste has a card, with no test of its use. When the
// waste is empty, hinted_ stays null and the counter is marked.
bool Notice::check_g() {
  reset();
  hinted_ = waste_->top();
  return hinted_ != nullptr;
}
