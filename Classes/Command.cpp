/*
 * Keeps the rules of a solitaire table and carries out what happens on it: legal moves, draws,
 * redeals, shuffles, freed cards, the deal and the clearing at the end. A move changes the pile
 * lists at once, starts the flights, leaves a record with Back for undo and then calls update().
 * From there a delayed autoFoundation() either makes one more automatic move, which comes back
 * through moveTo() and update(), or unlocks touches and saves. Collecting a solved table is a
 * second chain, driven by each card's landing. Both chains share the pile pointers, the touch lock
 * and isautoFoundation_. The piles must be set before Gameinited() or Gameresumed(), and destory()
 * clears them for the next game.
 */
#include "Command.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Log.h"
#include "engine/TouchDispatcher.h"
#include "engine/Node.h"

#include "AudioEngine.h"
#include "Back.h"
#include "CardMotion.h"
#include "bonus.h"
#include "DataManager.h"
#include "Flips.h"
#include "Foundation.h"
#include "GameScene.h"
#include "Hand.h"
#include "IButton.h"
#include "InfoHelper.h"
#include "Notice.h"
#include "SavedGame.h"
#include "Solitaire.h"
#include "Table.h"
#include "Store.h"
#include "Video.h"
#include "Waste.h"
#include "ads.h"
#include "gift.h"
#include "iNotice.h"
#include "numManager.h"
#include "GameConstants.h"

namespace {
constexpr float kDropHalfWidth = 60;
constexpr float kDropHalfHeight = 80;
// Seconds between two tries of changHandMode() while it waits for the cards to come to rest.
constexpr float kHandSwitchRetry = 0.05f;

using cardmotion::redirect;
using cardmotion::settle;
}  // namespace

// Created on the first call and kept from then on, so one object serves one game after another.
// That is why destory() has to reset the fields by hand.
Command* Command::getInstance() {
  static Command* instance = new Command();
  return instance;
}

Table* Command::getTable1() { return Table1_; }
// Like the other pile setters, this stores the bare pointer: it neither retains the new pile nor
// releases the old one. destory() releases each pile once, so whoever sets a pile hands one
// reference over with it.
void Command::setTable1(Table* t) { Table1_ = t; }
Table* Command::getTable2() { return Table2_; }
void Command::setTable2(Table* t) { Table2_ = t; }
Table* Command::getTable3() { return Table3_; }
void Command::setTable3(Table* t) { Table3_ = t; }
Table* Command::getTable4() { return Table4_; }
void Command::setTable4(Table* t) { Table4_ = t; }
Table* Command::getTable5() { return Table5_; }
void Command::setTable5(Table* t) { Table5_ = t; }
Table* Command::getTable6() { return Table6_; }
void Command::setTable6(Table* t) { Table6_ = t; }
Table* Command::getTable7() { return Table7_; }
void Command::setTable7(Table* t) { Table7_ = t; }
Foundation* Command::getFoundation1() { return Foundation1_; }
void Command::setFoundation1(Foundation* f) { Foundation1_ = f; }
Foundation* Command::getFoundation2() { return Foundation2_; }
void Command::setFoundation2(Foundation* f) { Foundation2_ = f; }
Foundation* Command::getFoundation3() { return Foundation3_; }
void Command::setFoundation3(Foundation* f) { Foundation3_ = f; }
Foundation* Command::getFoundation4() { return Foundation4_; }
void Command::setFoundation4(Foundation* f) { Foundation4_ = f; }
Hand* Command::getHand() { return Hand_; }
void Command::setHand(Hand* h) { Hand_ = h; }
Waste* Command::getWaste() { return Waste_; }
void Command::setWaste(Waste* w) { Waste_ = w; }
FlipMode Command::getFlipMode() { return FlipMode_; }
void Command::setFlipMode(FlipMode m) { FlipMode_ = m; }
Flips* Command::getFlips() { return Flips_; }
void Command::setFlips(Flips* f) { Flips_ = f; }
eng::Node* Command::getCollectbtn() { return Collectbtn_; }
void Command::setCollectbtn(eng::Node* b) { Collectbtn_ = b; }
IButton* Command::getAddFlipBtn() { return AddFlipBtn_; }
void Command::setAddFlipBtn(IButton* b) { AddFlipBtn_ = b; }
GameScene* Command::getGameScene() { return GameScene_; }
void Command::setGameScene(GameScene* s) { GameScene_ = s; }
bool Command::getisautoFoundation() { return isautoFoundation_; }
// Changes the switch and nothing more. An automatic move starts when autoFoundation() next runs,
// for example after the next update(true).
void Command::setisautoFoundation(bool on) { isautoFoundation_ = on; }
ads* Command::getADS() { return ADS_; }
void Command::setADS(ads* a) { ADS_ = a; }

// Built from the fields at each call, so it follows every setter. Entries are null while a column
// is not set, and callers have to check for that.
std::vector<Table*> Command::tables() { return {Table1_, Table2_, Table3_, Table4_, Table5_, Table6_, Table7_}; }

std::vector<Foundation*> Command::foundations() { return {Foundation1_, Foundation2_, Foundation3_, Foundation4_}; }

// Accepts null, so moveTo() can ask about a pile without a check of its own.
bool Command::isFoundation(Zone* pile) { return pile != nullptr && pile->getArea() == AreaFoundation; }

// ---- cards -------------------------------------------------------------------------------------

SolitaireID Command::calculateToID(int index) { return cards::toID(index); }

int Command::calculateToIndex(SolitaireID id) { return cards::toIndex(id); }

int Command::calculateToFoundation(int index) { return cards::toFoundation(index); }

std::pair<int, int> Command::calculateToTable(int index) { return cards::toTable(index); }

// ---- move rules --------------------------------------------------------------------------------

std::vector<Foundation*> Command::canGoFoundation(int index) {
  std::vector<Foundation*> result;
  SolitaireID id = calculateToID(index);
  // Rank 0 is no card. Leaving here keeps such an index from being compared with the tops below.
  if (id.rank == 0) return result;
  for (Foundation* f : foundations()) {
    if (f == nullptr) continue;
    Solitaire* top = f->top();
    // An empty foundation takes an ace of any suit; otherwise the top must be exactly the card
    // that calculateToFoundation() names. An ace can therefore match several foundations at once.
    if (top == nullptr ? id.rank == 1 : top->getIndex() == calculateToFoundation(index)) result.push_back(f);
  }
  return result;
}

std::vector<Table*> Command::canGoTable(int index) {
  std::vector<Table*> result;
  SolitaireID id = calculateToID(index);
  if (id.rank == 0) return result;
  std::pair<int, int> wanted = calculateToTable(index);
  for (Table* t : tables()) {
    if (t == nullptr) continue;
    Solitaire* top = t->top();
    // An empty column takes a king and nothing else. On a filled one either of the two indexes in
    // the pair will do as the top card.
    if (top == nullptr ? id.rank == 13 : (top->getIndex() == wanted.first || top->getIndex() == wanted.second)) {
      result.push_back(t);
    }
  }
  return result;
}

// Picks the lowest-numbered foundation that fits, so an ace facing empty foundations 2 and 4 goes
// to 2.
Foundation* Command::canGoFoundation_2(int index) {
  std::vector<Foundation*> found = canGoFoundation(index);
  return found.empty() ? nullptr : found.front();
}

// Unlike the overload that takes an index, this one acts: if a foundation fits, the card is sent
// there through CollectToFoundation(). True means that a flight has begun, so it is no mere test.
bool Command::canGoFoundation(Solitaire* card) {
  if (card == nullptr) return false;
  Foundation* f = canGoFoundation_2(card->getIndex());
  if (f == nullptr) return false;
  CollectToFoundation(card, f);
  return true;
}

// Gives the index of the card this foundation needs next. Indexes run from 1 to 52 with four suits
// to a rank, so the same suit one rank higher is 4 more: a top of 5 asks for 9. An empty
// foundation gives 0, and one topped by a king gives 53 to 56, which no card has.
int Command::calculateForFoundation(Foundation* f) {
  if (f == nullptr || f->empty()) return 0;
  return f->top()->getIndex() + 4;
}

// The area is 120 wide and 160 high, centred on the pile's anchor. In a filled column it moves
// down to the top card: with the anchor at (100, 500) and the top resting at y 380 it spans x 40
// to 160 and y 300 to 460. The resting place is used, so a card still in flight does not shift the
// area. The pile must not be null.
eng::Rect Command::getDropRect(Zone* pile) {
  eng::Vec2 anchor = pile->getZone();
  float y = anchor.y;
  if (pile->getArea() == AreaTable && !pile->empty()) y = pile->top()->getOripos().y;
  eng::Rect rect;
  rect.origin = {anchor.x - kDropHalfWidth, y - kDropHalfHeight};
  rect.size = {2 * kDropHalfWidth, 2 * kDropHalfHeight};
  return rect;
}

// ---- moves -------------------------------------------------------------------------------------

void Command::moveTo(Solitaire* card, Zone* dest, bool isAuto) {
  // Moves the card and all cards above it to the end of dest. The pile lists are final when this
  // returns, while the flights still run.
  Zone* src = card != nullptr ? card->getZone() : nullptr;
  // Moving onto the same pile would number cards past its end (the last of five would get place 5)
  // and record a move that changed nothing.
  if (src == nullptr || dest == nullptr || src == dest) {
    eng::log("Command: move of a card without a pile or onto its own pile ignored");
    return;
  }
  if (isFoundation(dest)) {
    AudioEngine::getInstance()->foundation();
    // The coins fly from the foundation as the player sees it: the piles lie in the scaled table.
    eng::Node* table = card->getParent();
    numManager::getInstance()->foundationAddSolitaire(table != nullptr ? table->convertToWorldSpace(dest->getZone())
                                                                       : dest->getZone());
  } else {
    AudioEngine::getInstance()->move();
  }
  // A card going from one foundation to another passes both this call and the one above, so it is
  // counted as gained and as lost.
  if (isFoundation(src)) numManager::getInstance()->foundationLoseSolitaire();
  // Automatic moves are not counted as moves of the player.
  if (!isAuto && GameScene_ != nullptr) GameScene_->countMove();

  auto* from = src->getVector();
  auto* to = dest->getVector();
  // The card's stored place must equal its index in the pile's list. The run to move starts there,
  // so every method that adds or removes cards has to keep the two in step.
  size_t k = static_cast<size_t>(card->getZoder());
  size_t n = from->size();
  // The old top of the foundation is about to be covered and must no longer react to touches.
  if (isFoundation(dest) && !to->empty()) to->back()->setTouEnabled(false);

  eng::RefVector<Solitaire> moved;
  // Each card of the run gets a higher drawing order than the one before it, so the run keeps its
  // overlap in flight. resetZoder() follows as each card lands.
  int z = zorder::kFlight;
  for (size_t i = k; i < n; ++i) {
    Solitaire* c = from->at(i);
    // Read before the card is added, so it is the place the card will take. A run of two moved
    // onto four cards gets places 4 and 5, resting 4 and 5 column steps below the anchor.
    int m = static_cast<int>(to->size());
    if (isAuto) c->stopNotice();
    c->setZone(dest);
    eng::Vec2 anchor = dest->getZone();
    eng::Vec2 target = dest->getArea() == AreaTable ? eng::Vec2{anchor.x, anchor.y - kColumnStep * m} : anchor;
    c->setLocalZOrder(z++);
    c->setZoder2(m);
    c->setOripos(target);
    c->runAction(eng::Sequence::create(eng::MoveTo::create(timing::kCardFlight, target),
                                       eng::CallFunc::create([c] { c->resetZoder(); }), nullptr));
    // The card joins the new pile and the undo list before the loop below takes it off the old
    // pile, so it is in some list throughout.
    to->pushBack(c);
    moved.pushBack(c);
  }
  // Takes off as many cards as were added above. The source list has not changed size until here,
  // as source and target differ.
  for (size_t i = k; i < n; ++i) from->popBack();

  bool flipUnder = false;
  if (Solitaire* under = src->top()) {
    switch (src->getArea()) {
      case AreaTable:
        if (under->getStatus() == FaceDown) {
          under->flipToFront(true);
          // Kept in the undo record, so that taking the move back can turn this card face down
          // again.
          flipUnder = true;
        }
        break;
      case AreaHand:
        under->setTouEnabled(true);
        // The hand shows its last three cards at fan steps 0, 1 and 2, with older ones stacked at
        // 0. Taking the top of five leaves steps 0, 0, 0, 1, and moving the last two right gives
        // 0, 0, 1, 2. With two or fewer cards left each one already lies on its own step.
        if (from->size() > 2) {
          for (size_t i = from->size() - 2; i < from->size(); ++i) {
            Solitaire* c = from->at(i);
            eng::Vec2 rest = c->getOripos();
            rest.x += kFanStep;
            c->setOripos(rest);
            redirect(c, rest, 0.05f);
          }
        }
        break;
      default:
        under->setTouEnabled(true);
        break;
    }
  }

  backType type = BackFromTable;
  if (src->getArea() == AreaFoundation) type = BackFromFoundation;
  if (src->getArea() == AreaHand) type = BackFromHand;
  // Recorded before update() is called: with no node to time the pause, update() makes the next
  // automatic move at once, and that move's record must come after this one.
  Back::getInstance()->addBackInfo(moved, src, type, flipUnder, false, isAuto);

  // A card taken back from a foundation must not fly straight back home.
  update(!isFoundation(src));
  // No automatic step follows it, so the move has settled now.
  if (isFoundation(src) && !isAuto) SavedGame::save();
  // update() has looked for a dead end already; a table ready to collect needs no extra pass.
  if (canCollect(false)) hideAddFlipBtn();
}

// Sends a dragged run home after a refused drop. The cards never left their pile's list, so flying
// each to its stored resting place is enough, and there is nothing to record or count.
void Command::backTo(Solitaire* card) {
  AudioEngine::getInstance()->nomove();
  Zone* pile = card != nullptr ? card->getZone() : nullptr;
  if (pile == nullptr) return;
  auto* cards = pile->getVector();
  for (size_t i = static_cast<size_t>(card->getZoder()); i < cards->size(); ++i) {
    Solitaire* c = cards->at(i);
    c->runAction(eng::Sequence::create(eng::MoveTo::create(timing::kCardFlight, c->getOripos()),
                                       eng::CallFunc::create([c] { c->resetZoder(); }), nullptr));
  }
}

// Works on the touch dispatcher itself, so it reaches beyond the cards. Locks are not counted: one
// unlock ends any number of earlier locks.
void Command::setTouchLocked(bool locked) { eng::Director::getInstance()->getTouchDispatcher()->setEnabled(!locked); }

// Follows every change of the table that can lead to another. With autoStep false no automatic
// move is scheduled and touches are left as they are.
void Command::update(bool autoStep) {
  if (canWin()) {
    if (GameScene_ != nullptr) GameScene_->win();
    if (notice_ != nullptr) notice_->stopNotice();
  } else {
    if (autoStep) {
      // Locked until autoFoundation() finds nothing more to do. Otherwise the player could pick up
      // a card during the pause before the next automatic move.
      setTouchLocked(true);
      // Any node that runs actions can time the pause. Flips_ is preferred, then the running
      // scene; with neither, the next step is taken without waiting for the flight.
      eng::Node* clock = Flips_;
      if (clock == nullptr) clock = eng::Director::getInstance()->getRunningScene();
      if (clock != nullptr) {
        clock->runAction(eng::Sequence::create(eng::DelayTime::create(timing::kCardFlight),
                                               eng::CallFunc::create([this] { autoFoundation(); }), nullptr));
      } else {
        autoFoundation();
      }
    }
    if (notice_ != nullptr) notice_->update();
  }
  // Runs after the hints were updated, because it asks notice_ whether a move is left.
  checkNomoreMoves();
}

// Takes at most one automatic step per call. Collecting comes first, then the hand's top, then the
// columns from 1 to 7.
void Command::autoFoundation() {
  if (isautoFoundation_) {
    if (collectPossible()) {
      // The table stays locked until the last collected card lands.
      setTouchLocked(true);
      if (GameScene_ != nullptr) GameScene_->showSolved();
      Collect();
      return;
    }
    if (check_a() || check_b()) return;  // the move's own update() schedules the next step
  }
  // Reached when no step was possible or the switch is off. The lock set by update() ends here.
  setTouchLocked(false);
  // The action and every automatic move it caused have landed.
  SavedGame::save();
}

bool Command::canWin() {
  for (Foundation* f : foundations()) {
    // A full foundation holds 13 cards. A foundation that is not set counts as unfinished.
    if (f == nullptr || f->size() <= 12) return false;
  }
  return true;
}

bool Command::addFlipBtnVisible() { return AddFlipBtn_ != nullptr && AddFlipBtn_->getVisi(); }

void Command::hideAddFlipBtn() {
  if (addFlipBtnVisible()) AddFlipBtn_->hide();
}

// Decides whether the game is stuck. Each early return is a way the player can still go on, and
// each hides the extra-pass button, so the button never outlasts the dead end it was shown for.
void Command::checkNomoreMoves() {
  if (Waste_ != nullptr && !Waste_->empty()) {
    hideAddFlipBtn();
    return;
  }
  if (Flips_ != nullptr && Flips_->getFlipnum() != 0) {
    hideAddFlipBtn();
    return;
  }
  // A visible collect button means the game can be finished. It has to be shown before this runs,
  // or the table could be judged without it.
  if (Collectbtn_ != nullptr && Collectbtn_->isVisible()) {
    hideAddFlipBtn();
    return;
  }
  // Without a notice_ nobody can tell whether a move is left, so no dead end is declared.
  if (notice_ == nullptr || notice_->checkCanGoAnyWhere()) {
    hideAddFlipBtn();
    return;
  }
  // An extra pass needs cards in the hand to turn over. With an empty hand the button is not
  // offered, but the announcement below can still come.
  if (Hand_ != nullptr && !Hand_->empty() && AddFlipBtn_ != nullptr) {
    AddFlipBtn_->show();
    // Room for any 32-bit number with its sign and terminator, which takes 12 characters.
    char price[24];
    std::snprintf(price, sizeof price, "%d", static_cast<int>(numManager::getInstance()->getAddflipPrice()));
    if (eng::Node* text = AddFlipBtn_->getSprite()->findChild("diamon_text")) {
      numManager::setNodeText(text, price);
    } else {
      eng::log("Command: extra-pass button has no \"diamon_text\"");
    }
  }
  if (nomoreMovesNotice_) {
    // Cleared before the message is shown, so later calls in the same game stay quiet. destory()
    // sets it again for the next game.
    nomoreMovesNotice_ = false;
    if (GameScene_ != nullptr) GameScene_->showNomoreMoves();
  }
}

void Command::updatenotice() {
  if (notice_ != nullptr) notice_->update();
}

// Tries the top of the hand. True means moveTo() has run and its update() carries the chain on, so
// the caller must stop there.
bool Command::check_a() {
  if (Hand_ == nullptr || Hand_->empty()) return false;
  Solitaire* top = Hand_->top();
  Foundation* f = canGoFoundation_2(top->getIndex());
  if (f == nullptr) return false;
  moveTo(top, f, true);
  return true;
}

bool Command::check_b() {
  // Columns that are not set are dropped here, because the overload for one column uses its
  // pointer unchecked. The search ends at the first column that gives a card.
  for (Table* t : tables()) {
    if (t != nullptr && check_b(t)) return true;
  }
  return false;
}

bool Command::check_b(Table* table) {
  Solitaire* top = table->top();
  if (top == nullptr) return false;
  Foundation* f = canGoFoundation_2(top->getIndex());
  if (f == nullptr) return false;
  moveTo(top, f, true);
  return true;
}

// ---- auto-collect ------------------------------------------------------------------------------

bool Command::collectPossible() {
  if (Waste_ == nullptr || Hand_ == nullptr) return false;
  // With the stock empty, at most one card in the hand and every column face up, each column falls
  // in rank towards its top. The next card for a foundation is then the top of some pile, and
  // Collect() relies on that to finish without choosing moves.
  if (!Waste_->empty() || Hand_->size() > 1) return false;
  for (Table* t : tables()) {
    if (t == nullptr || checkStatusisBack(t)) return false;
  }
  return true;
}

// With now false a ready table only gets its collect button; with now true the cards start flying.
// Callers also use the result to decide whether to hide the extra-pass button.
bool Command::canCollect(bool now) {
  if (!now && isautoFoundation_) return false;  // the automatic moves collect instead
  if (!collectPossible()) return false;
  if (now) {
    Collect();
  } else {
    redayCollect();
  }
  return true;
}

void Command::redayCollect() {
  if (Collectbtn_ != nullptr) Collectbtn_->setVisible(true);
}

void Command::setCollectBtnNotVisible() {
  if (Collectbtn_ != nullptr) Collectbtn_->setVisible(false);
}

// Starts one card and returns. Its landing calls this again, so the cards go home one by one, and
// when no top fits any more the game counts as won.
void Command::Collect() {
  if (canCollectToFoundation(Hand_)) return;
  for (Table* t : tables()) {
    if (canCollectToFoundation(t)) return;
  }
  setTouchLocked(false);
  if (GameScene_ != nullptr) GameScene_->win();
}

bool Command::canCollectToFoundation(Zone* pile) {
  if (pile == nullptr || pile->empty()) return false;
  // Despite the name this sends the card off, so Collect() must stop at the first true.
  return canGoFoundation(pile->top());
}

// Does less than moveTo(): no undo record, no counted move and no call to update(). It keeps its
// own chain going from the landing instead.
void Command::CollectToFoundation(Solitaire* card, Foundation* f) {
  Zone* from = card->getZone();
  // Like every automatic move, the flight home takes the hint mark off the card.
  card->stopNotice();
  numManager::getInstance()->foundationAddSolitaire(f->getZone());
  if (Solitaire* top = f->top()) top->setTouEnabled(false);
  AudioEngine::getInstance()->foundation();
  // Taken before the card is added, so it is the card's place in the foundation. The landing
  // callback stores it.
  int m = static_cast<int>(f->size());
  f->getVector()->pushBack(card);
  // Removed after it was added to the foundation, so the card stays in a list throughout. The old
  // pile was read at the top because setZone() below replaces it.
  if (from != nullptr) from->getVector()->eraseObject(card);
  card->setZone(f);
  card->setLocalZOrder(zorder::kFlight);
  eng::Vec2 anchor = f->getZone();
  card->runAction(eng::Sequence::create(eng::MoveTo::create(timing::kCollectFlight, anchor),
                                        eng::CallFunc::create([this, card, m, anchor] {
                                          card->setZoder(m);
                                          card->setOripos(anchor);
                                          Collect();
                                        }),
                                        nullptr));
}

bool Command::checkStatusisBack(Table* table) {
  for (Solitaire* card : *table->getVector()) {
    if (card->getStatus() == FaceDown) return true;
  }
  return false;
}

// ---- the deal ----------------------------------------------------------------------------------

void Command::Gameinited(Notice* notice) {
  // Command owns the notice: the old one is deleted here and the last one in destory(). The
  // argument must be a different object from the one already held.
  delete notice_;
  notice_ = notice;
  initSolitaire();
}

// Restores a saved game without the deal animation. The switches come from the arguments and not
// from the player's settings, so the game goes on as it was left.
void Command::Gameresumed(Notice* notice, bool hint, bool autoOn, bool stuckNotice) {
  delete notice_;
  notice_ = notice;
  nomoreMovesNotice_ = stuckNotice;
  if (notice_ != nullptr) {
    // The hint data is built before the switch and the hints start, the same order as after a
    // deal.
    notice_->initdata();
    notice_->setSwitch(hint);
    if (hint) notice_->startNotice();
  }
  isautoFoundation_ = autoOn;
  // Every card was home when the app ended (its celebration was cut short): the game is won.
  if (canWin()) {
    // This has to be asked before collectPossible(), because a table with every card home passes
    // that test too.
    if (GameScene_ != nullptr) GameScene_->win();
    return;
  }
  // A collect cut short by the app's end goes on by itself.
  if (isautoFoundation_ && collectPossible()) {
    autoFoundation();
    return;
  }
  // Comes first because checkNomoreMoves() looks at whether the collect button is visible.
  canCollect(false);
  checkNomoreMoves();
}

void Command::initSolitaire() {
  std::vector<Table*> columns = tables();
  std::vector<Solitaire*> toFlip;
  for (Table* t : columns) {
    // The top of each column is the one card of it that will be turned face up when the deal is
    // over.
    if (t != nullptr && !t->empty()) toFlip.push_back(t->top());
  }
  // Row r holds the card at place r of columns r+1..7; the last row of the list is dealt first.
  std::vector<std::vector<Solitaire*>> rows;
  for (size_t r = 0; r < columns.size(); ++r) {
    std::vector<Solitaire*> row;
    // Column c, counted from 0, holds c + 1 cards, so row r starts at column r. Seven columns give
    // rows of 7, 6 and so on down to 1, 28 cards in all.
    for (size_t c = r; c < columns.size(); ++c) {
      if (columns[c] != nullptr && columns[c]->size() > r) row.push_back(columns[c]->getVector()->at(r));
    }
    // Empty rows are left out because moveSolitaire() uses the first card of each row unchecked.
    if (!row.empty()) rows.insert(rows.begin(), row);
  }
  AudioEngine::getInstance()->deal_init();
  moveSolitaire(rows, toFlip);
}

// Deals one row per call. The remaining rows travel by value in the callback that starts the next
// call, so nothing has to be kept in fields between rows.
void Command::moveSolitaire(std::vector<std::vector<Solitaire*>> rows, std::vector<Solitaire*> toFlip) {
  if (rows.empty()) {
    flipToFront(toFlip);
    return;
  }
  std::vector<Solitaire*> row = rows.back();
  rows.pop_back();
  for (Solitaire* card : row) card->runAction(eng::MoveTo::create(timing::kDealFlight, card->getOripos()));
  // The first card of the row carries the timer beside its own flight; the next row starts when
  // this one has landed.
  row.front()->runAction(
      eng::Sequence::create(eng::DelayTime::create(timing::kDealFlight),
                            eng::CallFunc::create([this, rows, toFlip] { moveSolitaire(rows, toFlip); }), nullptr));
}

void Command::flipToFront(std::vector<Solitaire*> cards) {
  SavedGame::dealEnded();
  for (Solitaire* card : cards) card->flipToFront(true);
  if (notice_ != nullptr) notice_->initdata();
  // A daily game runs without hints and automatic moves, whatever the settings say.
  if (numManager::getInstance()->getGameMode() == GameMode_Daily) {
    isautoFoundation_ = false;
    if (notice_ != nullptr) {
      notice_->setSwitch(false);
      notice_->stopNotice();
    }
  } else {
    if (DataManager::getInstance()->getisAutoHint() && notice_ != nullptr) {
      notice_->setSwitch(true);
      notice_->startNotice();
    }
    isautoFoundation_ = DataManager::getInstance()->getisAutoCollect();
    // Called directly, since no flight has to be waited for here. The save below then includes a
    // first automatic move, as the pile lists change at once.
    if (isautoFoundation_) autoFoundation();
  }
  SavedGame::save();
  if (GameScene_ != nullptr) {
    GameScene_->canUnlockAtoCollect();
    GameScene_->showGuide();
  }
}

void Command::deal(Solitaire* top) {
  // The card must lie in the stock, because its place is used as an index into the stock's list
  // below.
  if (Waste_ == nullptr || Hand_ == nullptr || top == nullptr || top->getZone() != Waste_) {
    eng::log("Command: draw from something that is not the stock ignored");
    return;
  }
  AudioEngine::getInstance()->flip();
  if (GameScene_ != nullptr) GameScene_->countMove(true);
  auto* stock = Waste_->getVector();
  auto* hand = Hand_->getVector();
  std::vector<Solitaire*> chosen;
  int b = top->getZoder();
  int count = FlipMode_ == DrawThree ? 3 : 1;
  // Collected first, as the loop below removes cards from the stock. From place 1 with three to
  // draw it takes places 1 and 0, so a short stock gives what it has. The stock's top goes to the
  // hand first and ends up lowest of the draw.
  for (int i = b; i >= 0 && i > b - count; --i) chosen.push_back(stock->at(static_cast<size_t>(i)));

  eng::RefVector<Solitaire> drawn;
  float rate = 3.0f;
  eng::Vec2 anchor = Hand_->getZone();
  for (Solitaire* card : chosen) {
    int c = static_cast<int>(hand->size());
    if (!hand->empty()) hand->back()->setTouEnabled(false);
    // With three or more cards in the hand the last two move one step left: steps 0, 1, 2 become
    // 0, 0, 1, and the new card takes step 2.
    if (c >= 3) {
      for (size_t i = hand->size() - 2; i < hand->size(); ++i) {
        Solitaire* under = hand->at(i);
        eng::Vec2 rest = under->getOripos();
        rest.x -= kFanStep;
        under->setOripos(rest);
        if (under->getNumberOfRunningActions() > 0) {
          // Still flying, turning or being put back: redirect it, a move-by would be overridden.
          redirect(under, rest, 0.14f);
        } else {
          under->runAction(eng::MoveBy::create(0.14f, {-kFanStep, 0}));
        }
      }
    }
    settle(card);  // it may still be flying back to the stock from an undone draw or a redeal
    card->flipToFront(false);
    card->setZone(Hand_);
    card->setZoder(c);
    // The first three cards of the hand take steps 0, 1 and 2; every later one lands on step 2.
    eng::Vec2 target{anchor.x + kFanStep * static_cast<float>(c <= 2 ? c : 2), anchor.y};
    card->setOripos(target);
    card->runAction(eng::EaseOut::create(
        eng::Sequence::create(eng::MoveTo::create(timing::kCardFlight, target), eng::CallFunc::create([] {}), nullptr),
        rate));
    // The cards of one draw ease at 3.0, 2.7 and 2.4, so they do not move in lockstep.
    rate -= 0.3f;
    hand->pushBack(card);
    drawn.pushBack(card);
    stock->eraseObject(card);
  }
  if (!stock->empty()) {
    // The card uncovered by the draw becomes the one that can be tapped next.
    stock->back()->setTouEnabled(true);
  } else if (Flips_ != nullptr) {
    Flips_->show();
  }
  Back::getInstance()->addBackInfo(drawn, Waste_, BackDraw, false, false, false);
  update(true);
  if (canCollect(false)) hideAddFlipBtn();
}

// Turns the hand over onto the stock. Cards are taken from the hand's end, so the one drawn first
// comes to lie on top and the next pass shows the same order.
void Command::reDeal() {
  if (!canRedeal()) return;
  if (GameScene_ != nullptr) GameScene_->countMove(true);
  if (notice_ != nullptr) notice_->stopNotice();
  auto* stock = Waste_->getVector();
  auto* hand = Hand_->getVector();
  // The turned cards land on top of whatever the stock still holds.
  if (!stock->empty()) stock->back()->setTouEnabled(false);

  size_t n = hand->size();
  size_t s = stock->size();
  // Many cards: a few sounds spread over the flight instead of one per card.
  size_t sounds = n > 3 ? static_cast<size_t>((static_cast<double>(n) * 0.03 + 0.2) / 0.09) : 0;
  eng::Vec2 anchor = Waste_->getZone();
  eng::RefVector<Solitaire> moved;
  for (size_t i = 0; i < n; ++i) {
    Solitaire* card = hand->back();
    if (n <= 3) {
      AudioEngine::getInstance()->flip_back();
    } else if (i < sounds) {
      // For 24 cards the count is (0.72 + 0.2) / 0.09 cut down to 10, so the sounds run from 0 to
      // 0.81 s. Each helper node exists to carry one delay and removes itself afterwards.
      eng::Node* beat = eng::Node::create();
      card->addChild(beat);
      beat->runAction(eng::Sequence::create(eng::DelayTime::create(0.09f * static_cast<float>(i)),
                                            eng::CallFunc::create([beat] {
                                              AudioEngine::getInstance()->flip_back();
                                              beat->removeFromParent();
                                            }),
                                            nullptr));
    }
    // The first five cards leave together and the rest follow 0.03 s apart; card 10 waits 0.18 s.
    float delay = i <= 4 ? 0.0f : 0.03f * static_cast<float>(i - 4);
    // No other card has a longer delay than the last one, so the stock becomes touchable and
    // update() runs when the whole pile is down. n is at least 1 here, as canRedeal() refuses an
    // empty hand.
    bool last = i == n - 1;
    int zoder = static_cast<int>(s + i);
    settle(card);  // it may still be flying in from an undone redeal
    card->runAction(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([card] { card->flipToBack(true); }),
                              eng::MoveTo::create(0.2f, anchor), eng::CallFunc::create([this, card, last, zoder] {
                                if (last) {
                                  card->setTouEnabled(true);
                                  update(true);
                                }
                                // Its place is read as it lands: a free card may have left the
                                // stock from under it meanwhile.
                                const long place = card->getZone()->getVector()->getIndex(card);
                                card->setZoder(place >= 0 ? static_cast<int>(place) : zoder);
                              }),
                              nullptr));
    // The lists change now although the flights take longer. The landing callback above runs later
    // and finds the card in its new pile.
    card->setZone(Waste_);
    card->setOripos(anchor);
    stock->pushBack(card);
    moved.pushBack(card);
    hand->popBack();
  }
  if (Flips_ != nullptr) Flips_->hide();
  Back::getInstance()->addBackInfo(moved, Hand_, BackRedeal, true, false, false);
  if (!canCollect(false)) {
    setCollectBtnNotVisible();
  } else {
    hideAddFlipBtn();
  }
  // Saved at once, so that a bought pass is kept with the diamonds it cost.
  SavedGame::save();
}

bool Command::canRedeal() { return Hand_ != nullptr && Waste_ != nullptr && !Hand_->empty(); }

void Command::more_flip() {
  hideAddFlipBtn();
  reDeal();
}

bool Command::shuffle() {
  // InfoHelper is told about a shuffle only when there was at least one face-down card to shuffle.
  if (!getShuffleVector()) return false;
  InfoHelper::getInstance()->shuffleBuy();
  return true;
}

bool Command::canShuffle() {
  // Looks at the same piles and applies the same test as getShuffleVector(); the two must agree,
  // or a shuffle would be offered that then does nothing.
  std::vector<Zone*> piles{Waste_};
  for (Table* t : tables()) piles.push_back(t);
  for (Zone* pile : piles) {
    if (pile == nullptr) continue;
    for (Solitaire* card : *pile->getVector())
      if (card->getStatus() == FaceDown) return true;
  }
  return false;
}

bool Command::getShuffleVector() {
  std::vector<Solitaire*> cards;
  getShuffleVector(cards, Waste_);
  for (Table* t : tables()) getShuffleVector(cards, t);
  if (cards.empty()) return false;
  readyToSheffle(cards);
  return true;
}

void Command::getShuffleVector(std::vector<Solitaire*>& cards, Zone* zone) {
  if (zone == nullptr) return;
  for (Solitaire* card : *zone->getVector()) {
    if (card->getStatus() == FaceDown) cards.push_back(card);
  }
}

// The cards stay where they lie and exchange their indexes, so pile lists, places and resting
// points need no change.
void Command::readyToSheffle(std::vector<Solitaire*>& cards) {
  size_t n = cards.size();
  std::vector<int> p;
  for (Solitaire* card : cards) p.push_back(card->getIndex());
  for (size_t j = 0; j < n; ++j) {
    // Picks from the indexes not yet given out, j to n - 1: with three cards and j at 1, k is 1 or
    // 2. As j is below n the divisor is at least 1.
    size_t k = j + static_cast<size_t>(lrand48()) % (n - j);
    if (k != j) std::swap(p[j], p[k]);
  }
  eng::Vec2 stock = Waste_ != nullptr ? Waste_->getZone() : eng::Vec2{};
  eng::RefVector<Solitaire> changed;
  for (size_t j = 0; j < n; ++j) {
    cards[j]->shuffle(p[j], stock);
    changed.pushBack(cards[j]);
  }
  Back::getInstance()->addBackInfo(changed, Waste_, BackShuffle, false, false, false);
  SavedGame::save();
}

// ---- free card, handedness, skins -------------------------------------------------------------

int Command::free_card() {
  // Despite its type this is a flag: 1 when a card was freed, 0 when not. InfoHelper hears of a
  // success alone.
  const int freed = getMinIndexForFoundation();
  if (freed != 0) InfoHelper::getInstance()->freeBuy();
  return freed;
}

bool Command::canFreeCard() {
  size_t home = 0;
  for (Foundation* f : foundations()) home += f != nullptr ? f->size() : 0;
  return home < 52;
}

int Command::getMinIndexForFoundation() {
  std::vector<Foundation*> homes = foundations();
  // Four entries, to match the list from foundations().
  int wanted[4];
  int sum = 0;
  for (size_t i = 0; i < 4; ++i) {
    wanted[i] = calculateForFoundation(homes[i]);
    sum += wanted[i];
  }
  // Kings give 53, 54, 55 and 56, and no other set of tops reaches that sum. Past this line at
  // least one foundation still needs a card.
  if (sum == 53 + 54 + 55 + 56) return 0;  // every foundation is complete
  for (size_t i = 0; i < 4; ++i) {
    // An empty foundation comes before all others and takes the first ace found, of whatever suit.
    // The index 0 is not compared with anything in that case.
    if (wanted[i] == 0) return readyToFree(0, homes[i], true) ? 1 : 0;
  }
  size_t best = 0;
  for (size_t i = 1; i < 4; ++i) {
    // The lowest index wanted also means the lowest rank. Tops of 5, 10, 3 and 8 want 9, 14, 7 and
    // 12, so card 7 is freed to the third foundation.
    if (wanted[i] < wanted[best]) best = i;
  }
  return readyToFree(wanted[best], homes[best], false) ? 1 : 0;
}

// Searches the stock, then the hand, then the columns, and stops at the first match. Each index
// other than an ace's can match a single card, so the order matters just for aces.
bool Command::readyToFree(int index, Foundation* f, bool anyAce) {
  if (findMinSolitaire(Waste_, index, f, anyAce)) return true;
  if (findMinSolitaire(Hand_, index, f, anyAce)) return true;
  for (Table* t : tables()) {
    if (findMinSolitaire(t, index, f, anyAce)) return true;
  }
  eng::log("Command: the card the foundations need (%d) was not found", index);
  return false;
}

bool Command::findMinSolitaire(Zone* pile, int index, Foundation* f, bool anyAce) {
  if (pile == nullptr) return false;
  for (Solitaire* card : *pile->getVector()) {
    // Indexes 1 to 4 are the four aces.
    if (anyAce ? card->getIndex() <= 4 : card->getIndex() == index) {
      free(card, f);
      // Leaves at once: free() has taken the card out of the very list this loop walks, so going
      // on would use a stale iterator.
      return true;
    }
  }
  return false;
}

void Command::free(Solitaire* card, Foundation* f) {
  numManager::getInstance()->foundationAddSolitaire(f->getZone());
  switch (card->getZone()->getArea()) {
    case AreaWaste:
      TableAndWastefree(card, f, false);
      break;
    case AreaTable:
      TableAndWastefree(card, f, true);
      break;
    case AreaHand:
      Handfree(card, f);
      break;
    default:
      eng::log("Command: card %d is already on a foundation", card->getIndex());
      break;
  }
}

namespace {
constexpr float kFreeSlide = 0.05f;

// The freed card leaves its pile for the foundation; its old place is kept for undo.
void flyHome(Solitaire* card, Foundation* f) {
  Zone* from = card->getZone();
  if (Solitaire* top = f->top()) top->setTouEnabled(false);
  card->setZone(f);
  card->setTouEnabled(true);  // a card from under the drawn pile's top was not touchable there
  card->setLocalZOrder(zorder::kDrag);
  // Has to come before setZoder2(), which sets the new place.
  card->pushback_zoder();
  card->setZoder2(static_cast<int>(f->size()));
  card->setOripos(f->getZone());
  // An earlier flight or turn would go on pulling at the card, so it is stopped first. The scale
  // is then reset, as a stopped action may have left it part way.
  card->stopAllActions();
  card->setScale(1.0f);
  card->runAction(eng::Sequence::create(eng::MoveTo::create(timing::kCardFlight, f->getZone()),
                                        eng::CallFunc::create([card] { card->resetZoder(); }), nullptr));
  // The place was set from the foundation's size before this line adds the card, so place and
  // index agree.
  f->getVector()->pushBack(card);
  from->getVector()->eraseObject(card);
}

void slideBy(Solitaire* card, eng::Vec2 delta) {
  // The resting place moves first and the card then flies to that fixed point. A slide that cuts
  // another short therefore loses no distance.
  card->setOripos(card->getOripos() + delta);
  card->stopAllActions();
  card->runAction(eng::MoveTo::create(kFreeSlide, card->getOripos()));
}
}  // namespace

void Command::TableAndWastefree(Solitaire* card, Foundation* f, bool fromTable) {
  // Read before flyHome(), after which the card's pile is the foundation.
  Zone* pile = card->getZone();
  auto* cards = pile->getVector();
  size_t k = static_cast<size_t>(card->getZoder());
  size_t n = cards->size();
  bool flipUnder = false;
  bool flipSelf = false;
  // The freed card was the top and has one below it: a column's is turned up, the stock's becomes
  // touchable. When cards lie above the freed one, the pile keeps its top and nothing is
  // uncovered.
  if (k > 0 && n == k + 1) {
    Solitaire* below = cards->at(k - 1);
    if (fromTable) {
      if (below->getStatus() == FaceDown) {
        below->flipToFront(false);
        flipUnder = true;
      }
    } else {
      below->setTouEnabled(true);
    }
  }
  for (size_t i = k + 1; i < n; ++i) {
    Solitaire* above = cards->at(i);
    // Column cards above the gap move up one step. Stock cards share one spot and just need new
    // numbers.
    if (fromTable) slideBy(above, {0, kColumnStep});
    // Keeps place equal to index once the card is gone. The loop runs before flyHome() erases it,
    // so i still counts the old places.
    above->setZoder(above->getZoder() - 1);
  }
  if (card->getStatus() == FaceDown) {
    card->flipToFront(false);
    // Remembered for undo apart from flipUnder, since the freed card and the card below it can
    // each have been turned.
    flipSelf = true;
  }
  flyHome(card, f);
  // A stock emptied by the prop must still answer a tap for the redeal.
  if (!fromTable && pile->empty() && Flips_ != nullptr) Flips_->show();
  eng::RefVector<Solitaire> moved{card};
  Back::getInstance()->addBackInfo(moved, pile, BackFreeCard, flipUnder, flipSelf, false);
  update(true);
  // The prop is saved at once (with the diamonds it may have cost); its automatic moves save again as they end.
  SavedGame::save();
}

void Command::Handfree(Solitaire* card, Foundation* f) {
  Zone* hand = card->getZone();
  auto* cards = hand->getVector();
  size_t k = static_cast<size_t>(card->getZoder());
  size_t n = cards->size();
  // Number of cards lying on the freed one. It decides which part of the three-card fan has to
  // close up.
  size_t above = n - 1 - k;
  for (size_t i = k + 1; i < n; ++i) cards->at(i)->setZoder(cards->at(i)->getZoder() - 1);
  if (above == 0 && k > 0) cards->at(k - 1)->setTouEnabled(true);
  // With up to three cards each has its own fan step, so those above the gap move left by one.
  if (n <= 3) {
    for (size_t i = k + 1; i < n; ++i) slideBy(cards->at(i), {-kFanStep, 0});
  } else if (above == 1) {
    slideBy(cards->at(k - 1), {kFanStep, 0});
  } else if (above == 0) {
    slideBy(cards->at(k - 1), {kFanStep, 0});
    slideBy(cards->at(k - 2), {kFanStep, 0});
  }
  card->flipToFront(true);
  flyHome(card, f);
  eng::RefVector<Solitaire> moved{card};
  Back::getInstance()->addBackInfo(moved, hand, BackFreeCard, false, false, false);
  update(true);
  SavedGame::save();
}

// Tries again every 0.05 s, timed by Flips_, until no card has an action running. Without Flips_
// it changes sides at once.
void Command::changHandMode() {
  // A card still flying (a redeal lasts up to 0.8 s) would land where the old layout had it: the piles
  // change sides once every card is down.
  if (Flips_ != nullptr && anyCardMoving()) {
    Flips_->runAction(eng::Sequence::create(eng::DelayTime::create(kHandSwitchRetry),
                                            eng::CallFunc::create([this] { changHandMode(); }), nullptr));
    return;
  }
  // Comes first because the steps below just read each pile's anchor; none of them moves it.
  if (GameScene_ != nullptr) GameScene_->changeHandMode();
  changHandMode_Hand(Hand_);
  changHandMode(Waste_);
  for (Foundation* f : foundations()) changHandMode(f);
  for (Table* t : tables()) changHandMode(t);
  if (Flips_ != nullptr && Waste_ != nullptr) Flips_->setPosition(Waste_->getZone());
}

// Goes through all 13 piles, hand and stock included, and stops at the first card with a running
// action.
bool Command::anyCardMoving() {
  std::vector<Zone*> piles = skinOrder();
  for (Zone* pile : piles) {
    if (pile == nullptr) continue;
    for (Solitaire* card : *pile->getVector()) {
      if (card->getNumberOfRunningActions() > 0) return true;
    }
  }
  return false;
}

void Command::changHandMode(Zone* pile) {
  if (pile == nullptr) return;
  float x = pile->getZone().x;
  for (Solitaire* card : *pile->getVector()) {
    // Only x changes, so the cards of a column keep their vertical spacing. The position is set
    // directly, without a flight.
    card->setOripos({x, card->getOripos().y});
    card->setPosition(card->getOripos());
  }
}

void Command::changHandMode_Hand(Zone* hand) {
  if (hand == nullptr) return;
  auto* cards = hand->getVector();
  size_t n = cards->size();
  float x = hand->getZone().x;
  // Five cards get fan steps 0, 0, 0, 1, 2, the same layout that draws and moves produce. The case
  // of three or fewer is tested first because n - 3 is unsigned and would wrap around.
  for (size_t k = 0; k < n; ++k) {
    // The fan always opens to the right.
    size_t slot = n <= 3 ? k : (k < n - 3 ? 0 : k - (n - 3));
    Solitaire* card = cards->at(k);
    card->setOripos({x + kFanStep * static_cast<float>(slot), card->getOripos().y});
    card->setPosition(card->getOripos());
  }
}

// Lists every pile that can hold a card. Entries can be null, so users of the list check each one.
std::vector<Zone*> Command::skinOrder() {
  std::vector<Zone*> piles = {Hand_, Waste_};
  for (Foundation* f : foundations()) piles.push_back(f);
  for (Table* t : tables()) piles.push_back(t);
  return piles;
}

void Command::updateBackSkin(int n) {
  DataManager::getInstance()->setCardBack(n);
  for (Zone* pile : skinOrder()) {
    if (pile != nullptr) updateBackSkin(pile->getVector(), n);
  }
}

void Command::updateFrontSkin(int n) {
  DataManager::getInstance()->setCardFront(n);
  for (Zone* pile : skinOrder()) {
    if (pile != nullptr) updateFrontSkin(pile->getVector(), n);
  }
}

void Command::updateBackSkin(eng::RefVector<Solitaire>* cards, int n) {
  for (Solitaire* card : *cards) card->updateBackSkin(n);
}

void Command::updateFrontSkin(eng::RefVector<Solitaire>* cards, int n) {
  for (Solitaire* card : *cards) card->updateFrontSkin(n);
}

// ---- end of a game -----------------------------------------------------------------------------

void Command::destory() {
  // Pointers to the fields, so that one loop can release each pile and clear the field itself.
  Table** columns[] = {&Table1_, &Table2_, &Table3_, &Table4_, &Table5_, &Table6_, &Table7_};
  for (Table** t : columns) {
    if (*t != nullptr) (*t)->release();
    *t = nullptr;
  }
  Foundation** homes[] = {&Foundation1_, &Foundation2_, &Foundation3_, &Foundation4_};
  for (Foundation** f : homes) {
    if (*f != nullptr) (*f)->release();
    *f = nullptr;
  }
  if (Waste_ != nullptr) Waste_->release();
  Waste_ = nullptr;
  if (Hand_ != nullptr) Hand_->release();
  Hand_ = nullptr;
  // The scene's widgets go with the scene.
  Flips_ = nullptr;
  Collectbtn_ = nullptr;
  AddFlipBtn_ = nullptr;
  // The undo records were made with these piles and cards, so they go together with them.
  Back::getInstance()->clear();
  delete notice_;
  notice_ = nullptr;
  nomoreMovesNotice_ = true;
  // The next game decides its automatic moves when its deal ends; until then they are off (a fresh game saved
  // during its deal must not carry this game's switch).
  isautoFoundation_ = false;
  // A game left while the table was locked must not leave the next screen deaf to touches.
  setTouchLocked(false);
}

// ---- app-wide events ---------------------------------------------------------------------------

void Command::saveData() {
  if (gift_ != nullptr) gift_->save();
  // An open store holds the video counters the player is using: it writes last, over the home widget's copy.
  if (video_ != nullptr) video_->save();
  if (store_ != nullptr) store_->save();
}

void Command::updateData() {
  if (gift_ != nullptr) gift_->update();
  if (store_ != nullptr) store_->update();
  if (video_ != nullptr) video_->update();
}

void Command::updateVideo() {
  if (video_ != nullptr) video_->update();
}

void Command::refreshAds() {
  if (ADS_ != nullptr) ADS_->refresh();
}

void Command::videoShowEnd(int amount) {
  eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
  if (scene == nullptr) {
    eng::log("Command: a watched video's reward arrived with no scene running; nothing shown");
    return;
  }
  // The reward owed and the video used are saved together.
  DataManager::getInstance()->transaction([&] {
    // The counters below advance even when no reward node could be created.
    if (bonus* reward = bonus::create(bonus_diamond, amount)) scene->addChild(reward, 21);
    if (store_ != nullptr) store_->playEnd();
    if (video_ != nullptr) video_->playEnd();
  });
  InfoHelper::getInstance()->Video();
}
