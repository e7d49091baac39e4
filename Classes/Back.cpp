/*
 * Keeps a stack of records and takes back the newest one on request. back() pops a record, and its
 * type selects the method that returns the cards; most of these go through returnCard(), which
 * changes the piles at once and lets only the picture follow as a flight. Code that runs straight
 * after it, such as update() or the save, therefore sees the finished position. Touch flags, fan
 * positions and foundation counts are repaired around those moves, so the order of steps within
 * each method matters.
 */
#include "Back.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include "CardMotion.h"
#include "Command.h"
#include "Flips.h"
#include "Foundation.h"
#include "GameScene.h"
#include "Hand.h"
#include "IButton.h"
#include "InfoHelper.h"
#include "Prop.h"
#include "SavedGame.h"
#include "Solitaire.h"
#include "Table.h"
#include "Waste.h"
#include "numManager.h"
#include "GameConstants.h"

namespace {
constexpr float kSlide = 0.05f;

bool isFoundation(Zone* pile) { return pile != nullptr && pile->getArea() == AreaFoundation; }

using cardmotion::settle;

// Slides a card to a new resting place; a card still in flight is redirected there.
void slideTo(Solitaire* card, eng::Vec2 rest) {
  // The resting place is stored apart from the current position, so later shifts start from where
  // the card belongs, even in mid-flight.
  card->setOripos(rest);
  cardmotion::redirect(card, rest, kSlide);
}

// Measured from the stored resting place; using the current position would make an interrupted
// slide end in the wrong spot.
void slideBy(Solitaire* card, eng::Vec2 delta) { slideTo(card, card->getOripos() + delta); }

void enableTop(Zone* pile) {
  if (pile != nullptr && !pile->empty()) pile->top()->setTouEnabled(true);
}

void disableTop(Zone* pile) {
  if (pile != nullptr && !pile->empty()) pile->top()->setTouEnabled(false);
}
}  // namespace

Back* Back::getInstance() {
  static Back* instance = new Back();
  return instance;
}

int Back::getbacknum() { return backnum_; }
void Back::setbacknum(int n) { backnum_ = n; }

void Back::addBackInfo(const eng::RefVector<Solitaire>& cards, Zone* zone, backType type, bool flipUnder, bool flipSelf,
                       bool isAuto) {
  // Only the first record of an empty history has to switch the button on; with older records
  // present it is left as it is.
  bool wasEmpty = history_.empty();
  backinfo record;
  record.cards = cards;
  record.zone = zone;
  record.type = type;
  record.flipUnder = flipUnder;
  record.flipSelf = flipSelf;
  record.isAuto = isAuto;
  history_.push_back(record);
  if (wasEmpty) setButtonEnabled(true);
}

void Back::setBackBtn(Prop* button) {
  button_ = button;
  // A new button starts disabled; the first record added to an empty history enables it.
  setButtonEnabled(false);
}

void Back::clear() {
  // Forgotten along with the history so that no call reaches the old table's button; clock() then
  // falls back to the running scene.
  button_ = nullptr;
  backnum_ = 0;
  history_.clear();
}

void Back::setButtonEnabled(bool enabled) {
  if (button_ != nullptr) button_->setEnable(enabled);
}

// Supplies the node that runs the delayed callbacks. It can be null when there is neither a button
// nor a running scene, so callers check it.
eng::Node* Back::clock() {
  if (button_ != nullptr) return button_;
  return eng::Director::getInstance()->getRunningScene();
}

void Back::back() {
  if (history_.empty()) return;
  InfoHelper::getInstance()->undoBuy();
  // Taking a step back counts as a move too, and so does each step of a chained undo.
  if (GameScene* table = Command::getInstance()->getGameScene()) table->countMove();
  ++backnum_;
  setButtonEnabled(false);
  // Copied before pop_back() destroys the original; the methods below work on the copy.
  backinfo record = history_.back();
  history_.pop_back();
  switch (record.type) {
    case BackDraw:
      backToWaste(record);
      break;
    case BackFromHand:
      backToHand(record);
      break;
    case BackRedeal:
      backToHand_flip(record);
      break;
    case BackFromTable:
      backToTable(record);
      break;
    case BackFromFoundation:
      // The card returns to a foundation, so the count that dropped when it left is raised again.
      // The opposite case, a card leaving a foundation, is counted in backToTable() and
      // backToHand().
      if (record.zone != nullptr) numManager::getInstance()->foundationAddSolitaire(record.zone->getZone());
      backToFoundation(record);
      break;
    case BackShuffle:
      backToShuffle(record);
      break;
    case BackFreeCard:
      // A freed card went to a foundation, so undoing it takes one card off the count.
      numManager::getInstance()->foundationLoseSolitaire();
      backToFreeCard(record);
      break;
    default:
      eng::log("Back: record of unknown kind %d dropped", static_cast<int>(record.type));
      break;
  }
  // Every step is saved as it is taken: one bought with diamonds is kept with them.
  SavedGame::save();
  // For steps that do not pass through isAutoFoundation(), this is what turns the button back on.
  // With no records left it does nothing.
  if (eng::Node* node = clock()) {
    node->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this] {
                                            if (!history_.empty()) setButtonEnabled(true);
                                          }),
                                          nullptr));
  }
}

void Back::returnCard(Solitaire* card, Zone* dest, eng::Vec2 target, int zoder, int k, bool insert) {
  // Read before setZone() below overwrites it, since the card must still be erased from this pile
  // at the end.
  Zone* from = card->getZone();
  // Above the resting piles during the flight; a larger k draws later cards of the same step over
  // earlier ones. resetZoder() ends this on landing.
  card->setLocalZOrder(zorder::kFlight + k);
  card->setZoder2(zoder);
  card->setOripos(target);
  // Must come before runAction(), because it stops whatever the card is doing and would cancel the
  // new flight as well.
  settle(card);
  card->runAction(eng::Sequence::create(eng::MoveTo::create(timing::kCardFlight, target),
                                        eng::CallFunc::create([card] { card->resetZoder(); }), nullptr));
  card->setZone(dest);
  auto* to = dest->getVector();
  if (insert) {
    // The place doubles as the index in the pile, so it must lie in 0..size; callers that insert
    // get it from savedPlace(), which clamps it.
    to->insert(static_cast<size_t>(zoder), card);
  } else {
    to->pushBack(card);
  }
  // Erased last, so the card is in at least one pile throughout.
  if (from != nullptr) from->getVector()->eraseObject(card);
}

void Back::update() {
  Command* command = Command::getInstance();
  // Undo can only take the collect button away here; it never shows it.
  if (!command->canCollect(false)) command->setCollectBtnNotVisible();
  command->updatenotice();
  command->checkNomoreMoves();
}

// Continues the undo when the step just taken back was an automatic move. Say the player's move
// was followed by two automatic ones: the press undoes the second, each flagged record calls
// back() again after one flight time, and the chain stops at the player's own record, whose isAuto
// is false. That makes three back() calls, and backnum_ grows by 3.
void Back::isAutoFoundation(backinfo record) {
  setButtonEnabled(!record.isAuto);
  // A plain bool is captured because the record parameter is gone when the callback runs.
  bool chain = record.isAuto;
  if (eng::Node* node = clock()) {
    node->runAction(eng::Sequence::create(eng::DelayTime::create(timing::kCardFlight),
                                          eng::CallFunc::create([this, chain] {
                                            if (chain) back();
                                          }),
                                          nullptr));
  }
}

void Back::backToTable(backinfo record) {
  if (record.cards.empty() || record.zone == nullptr) return;
  // Looked up before any card moves; afterwards getZone() would already answer with the column.
  Zone* from = record.cards.back()->getZone();
  if (isFoundation(from)) numManager::getInstance()->foundationLoseSolitaire();
  Zone* column = record.zone;
  // The card that the move had uncovered is turned face down again, before the returning cards
  // make it no longer the top.
  if (!column->empty() && record.flipUnder) column->top()->flipToBack(true);
  eng::Vec2 anchor = column->getZone();
  int k = 0;
  for (Solitaire* card : record.cards) {
    // Read anew for each card, as returnCard() has already lengthened the column. Two cards
    // returning to a column of three land 3 and 4 steps below its anchor.
    int n = static_cast<int>(column->size());
    returnCard(card, column, {anchor.x, anchor.y - kColumnStep * n}, n, k++, false);
  }
  // Only now is the pile's new top exposed; before the loop this would have enabled a card that
  // was about to leave.
  enableTop(from);
  update();
  isAutoFoundation(record);
}

void Back::backToHand(backinfo record) {
  if (record.cards.empty() || record.zone == nullptr) return;
  Zone* from = record.cards.back()->getZone();
  if (isFoundation(from)) numManager::getInstance()->foundationLoseSolitaire();
  Zone* hand = record.zone;
  auto* cards = hand->getVector();
  eng::Vec2 anchor = hand->getZone();
  int k = 0;
  for (Solitaire* card : record.cards) {
    int n = static_cast<int>(cards->size());
    disableTop(hand);
    float x = anchor.x + kFanStep * static_cast<float>(n);
    // The fan shows three places. With five cards, those at indexes 3 and 4 move from +2 and...
    // one step left each, to +0 and +1, and the returning card takes +2.
    if (n > 2) {
      for (size_t i = cards->size() - 2; i < cards->size(); ++i) {
        Solitaire* c = cards->at(i);
        slideTo(c, c->getOripos() - eng::Vec2{kFanStep, 0});
      }
      x = anchor.x + 2 * kFanStep;
    }
    returnCard(card, hand, {x, anchor.y}, n, k++, false);
  }
  enableTop(from);
  update();
  isAutoFoundation(record);
}

void Back::backToWaste(backinfo record) {
  if (record.cards.empty() || record.zone == nullptr) return;
  Command* command = Command::getInstance();
  Zone* stock = record.zone;
  Zone* hand = record.cards.back()->getZone();
  // An empty stock shows the pass counter and perhaps the extra-pass button; both have to go once
  // cards lie there again.
  if (!stock->empty()) {
    disableTop(stock);
  } else {
    if (Flips* flips = command->getFlips()) flips->hide();
    if (IButton* extra = command->getAddFlipBtn()) {
      if (extra->getVisi()) extra->hide();
    }
  }
  int k = 0;
  // Last to first, so the record's first card ends as the top of the stock.
  for (size_t i = record.cards.size(); i-- > 0;) {
    Solitaire* card = record.cards.at(i);
    returnCard(card, stock, stock->getZone(), static_cast<int>(stock->size()), k++, false);
    card->flipToBack(true);
  }
  if (hand != nullptr) {
    auto* cards = hand->getVector();
    eng::Vec2 anchor = hand->getZone();
    size_t n = cards->size();
    // Older cards lie stacked at the anchor under a longer fan. Drawing back three of five leaves
    // two cards both at +0, so the second moves out to +1.
    if (n == 2) {
      slideTo(cards->at(1), {anchor.x + kFanStep, anchor.y});
    } else if (n > 2) {
      // The top three are spread again: j = 0 is the top card at +2, j = 1 goes to +1 and j = 2 to
      // +0.
      for (size_t j = 0; j < 3; ++j)
        slideTo(cards->at(n - 1 - j), {anchor.x + kFanStep * static_cast<float>(2 - j), anchor.y});
    }
    enableTop(hand);
  }
  enableTop(stock);
  update();
}

void Back::backToHand_flip(backinfo record) {
  if (record.cards.empty() || record.zone == nullptr) return;
  Command* command = Command::getInstance();
  Zone* hand = record.zone;
  eng::Vec2 anchor = hand->getZone();
  size_t count = record.cards.size();
  int k = 0;
  // The drawn pile is rebuilt from its former bottom card up.
  for (size_t j = count; j-- > 0;) {
    Solitaire* card = record.cards.at(j);
    int m = static_cast<int>(hand->size());
    float x = anchor.x + kFanStep * static_cast<float>(m);
    // With four or more cards only the last three are fanned. For five, j = 4, 3 and 2 land at +0,
    // j = 1 at +1 and j = 0, the top, at +2.
    if (count >= 4) x = anchor.x + kFanStep * static_cast<float>(j >= 2 ? 0 : 2 - j);
    card->flipToFront(false);
    // Every card is locked on its way in; enableTop() after the loop frees just the topmost.
    card->setTouEnabled(false);
    returnCard(card, hand, {x, anchor.y}, m, k++, false);
  }
  enableTop(hand);
  if (Flips* flips = command->getFlips()) {
    flips->addFlips();
    flips->show();
  }
  update();
}

void Back::backToFoundation(backinfo record) {
  if (record.zone == nullptr) return;
  Zone* foundation = record.zone;
  int k = 0;
  for (Solitaire* card : record.cards) {
    // The present top is about to be covered, so it must stop taking touches. The count was
    // already raised in back().
    disableTop(foundation);
    returnCard(card, foundation, foundation->getZone(), static_cast<int>(foundation->size()), k++, false);
  }
  update();
}

void Back::backToShuffle(backinfo record) {
  if (record.zone == nullptr) return;
  eng::Vec2 stock = record.zone->getZone();
  // Each card restores itself; the stock's position is the only thing it needs from the record.
  for (Solitaire* card : record.cards) card->backShuffle(stock);
}

void Back::backToFreeCard(backinfo record) {
  if (record.cards.empty() || record.zone == nullptr) return;
  // A free-card record concerns a single card, so only the last entry is used; the kind of pile it
  // came from decides how the gap is reopened.
  Solitaire* card = record.cards.back();
  switch (record.zone->getArea()) {
    case AreaWaste:
      backFreeToWaste(card, record.zone);
      break;
    case AreaTable:
      backFreeToTable(card, record.zone, record.flipUnder, record.flipSelf);
      break;
    case AreaHand:
      backFreeToHand(card, record.zone);
      break;
    default:
      eng::log("Back: free card from a pile of kind %d cannot be taken back", record.zone->getArea());
      break;
  }
}

namespace {
// The cards from place `from` up move one place higher, making room for a card put back under them.
void makeRoom(Zone* pile, int from) {
  auto* cards = pile->getVector();
  // Runs before the card is inserted, while the indexes still match the old pile. With `from` 2 in
  // a pile of five, the cards at 2, 3 and 4 are raised by one.
  for (size_t i = static_cast<size_t>(from); i < cards->size(); ++i) {
    Solitaire* above = cards->at(i);
    above->setZoder(above->getZoder() + 1);
  }
}

// The remembered place of a freed card, clamped to the pile it returns to.
int savedPlace(Solitaire* card, Zone* zone) {
  int c = card->getFrontZoder();
  int n = static_cast<int>(zone->size());
  // A place equal to the pile's size is valid and means on top.
  if (c < 0 || c > n) {
    eng::log("Back: free card %d has no usable saved place (%d); it goes on top", card->getIndex(), c);
    c = n;
  }
  return c;
}
}  // namespace

void Back::backFreeToTable(Solitaire* card, Zone* zone, bool flipUnder, bool flipSelf) {
  Zone* foundation = card->getZone();
  int c = savedPlace(card, zone);
  auto* cards = zone->getVector();
  makeRoom(zone, c);
  // Shifting and flipping use indexes from before the insertion. For c = 2, the cards from index 2
  // on slide down a step, index 1 is the card underneath that may be turned down, and the freed
  // card lands two steps below the anchor.
  for (size_t i = static_cast<size_t>(c); i < cards->size(); ++i) slideBy(cards->at(i), {0, -kColumnStep});
  if (c > 0 && flipUnder) cards->at(static_cast<size_t>(c - 1))->flipToBack(false);
  if (flipSelf) card->flipToBack(false);
  eng::Vec2 anchor = zone->getZone();
  returnCard(card, zone, {anchor.x, anchor.y - kColumnStep * static_cast<float>(c)}, c, 0, true);
  if (flipSelf) card->setTouEnabled(false);
  enableTop(foundation);
  enableTop(zone);
  update();
}

void Back::backFreeToWaste(Solitaire* card, Zone* zone) {
  Zone* foundation = card->getZone();
  int c = savedPlace(card, zone);
  makeRoom(zone, c);
  // Tested before returnCard(), after which the pile is no longer empty.
  if (zone->empty()) {
    // The prop had emptied the stock and opened the pass counter; the stock is back.
    if (Flips* flips = Command::getInstance()->getFlips()) flips->hide();
  }
  disableTop(zone);
  returnCard(card, zone, zone->getZone(), c, 0, true);
  card->flipToBack(true);
  enableTop(foundation);
  enableTop(zone);
  // The card is the stock's top again: the hint and the extra-pass button must not stay on the old top.
  update();
}

void Back::backFreeToHand(Solitaire* card, Zone* zone) {
  Zone* foundation = card->getZone();
  int c = savedPlace(card, zone);
  auto* cards = zone->getVector();
  int n = static_cast<int>(cards->size());
  // The number of cards that will lie above the returning one; it decides which of the three fan
  // places the card gets.
  int d = n - c;
  makeRoom(zone, c);
  eng::Vec2 anchor = zone->getZone();
  float x = anchor.x;
  // The fan still has a free place: cards above the gap move right. With two cards and c = 0 they
  // go to +1 and +2, and the freed card takes +0.
  if (n < 3) {
    for (size_t i = static_cast<size_t>(c); i < cards->size(); ++i) slideBy(cards->at(i), {kFanStep, 0});
    x = anchor.x + kFanStep * static_cast<float>(c);
  } else if (d == 0) {
    x = anchor.x + 2 * kFanStep;
    slideBy(cards->at(static_cast<size_t>(c - 1)), {-kFanStep, 0});
    slideBy(cards->at(static_cast<size_t>(c - 2)), {-kFanStep, 0});
  } else if (d == 1) {
    // With four cards and c = 3, the top stays at +2, the card at index 2 moves from +1 to +0, and
    // the freed card fits between them. For a larger d it lies hidden at the anchor and nothing
    // shifts.
    x = anchor.x + kFanStep;
    slideBy(cards->at(static_cast<size_t>(c - 1)), {-kFanStep, 0});
  }
  // Locked first because it may return beneath other cards; enableTop() below unlocks whichever
  // card ends on top.
  card->setTouEnabled(false);
  disableTop(zone);  // the card that was on top before it may be covered again
  returnCard(card, zone, {x, anchor.y}, c, 0, true);
  enableTop(foundation);
  enableTop(zone);
  update();
}
