/*
 * Turns touches on a card into moves and keeps its picture, drawing order and place in step with
 * its pile. A touch goes from onTouchBegan(), which claims the card, through onTouchMoved(), which
 * carries it with the cards on it, to onTouchEnded(), which asks Command for open targets and
 * hands it the move. claimed_ and dragging_ link these callbacks. The carried cards are not stored
 * but read from the pile again each time, so zone_ and zoder_ must agree with the pile's vector.
 * Two stacks on each card remember earlier places and identities for undo.
 */
#include "Solitaire.h"

#include <cstdio>

#include "engine/Actions.h"
#include "engine/Log.h"

#include "AudioEngine.h"
#include "Command.h"
#include "Foundation.h"
#include "Table.h"
#include "Zone.h"
#include "GameConstants.h"

namespace {
constexpr float kDragThreshold = 10;             // a touch that moves less than this is still a tap
constexpr float kDragSpacing = kColumnStep / 2;  // a carried run stays compact
// Seconds for one half of a turn; the whole flip takes 0.3.
constexpr float kFlipHalf = 0.15f;
const char* const kNoticeFrame = "8-xuanzhongkuang.png";
const char* const kNoticeName = "notice";
}  // namespace

// Returns null when init() fails, after deleting the card; otherwise the card is autoreleased and
// the caller must not delete it.
Solitaire* Solitaire::create(int index, Zone* zone, int zoder, int frontSkin, int backSkin) {
  auto* card = new Solitaire();
  if (card->init(index, zone, zoder, frontSkin, backSkin)) {
    card->autorelease();
    return card;
  }
  delete card;
  return nullptr;
}

bool Solitaire::init(int index, Zone* zone, int zoder, int frontSkin, int backSkin) {
  if (!eng::Sprite::init()) return false;
  index_ = index;
  zone_ = zone;
  zoder_ = zoder;
  frontSkin_ = frontSkin;
  backSkin_ = backSkin;
  status_ = FaceDown;

  // Only the stock is stacked at creation; every other pile fans its cards down like a column.
  if (zone_ != nullptr) {
    eng::Vec2 anchor = zone_->getZone();
    // A card at place 3 of a fanned pile rests three column steps below the pile's anchor.
    oripos_ = zone_->getArea() == AreaWaste ? anchor
                                            : eng::Vec2{anchor.x, anchor.y - kColumnStep * static_cast<float>(zoder_)};
  }
  setPosition(oripos_);

  listener_ = eng::TouchListener::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
  listener_->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
  listener_->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
  listener_->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
  addTouchListener(listener_);
  // Matches the face-down start. flipTo() switches the listener together with the face, so a
  // face-down card answers touches only after a separate setTouEnabled(true).
  setTouEnabled(false);

  // Comes after the status, index and skins are set, because getname() builds the frame name from
  // them.
  initSkin();
  return true;
}

bool Solitaire::isTouEnabled() const { return listener_ != nullptr && listener_->isEnabled(); }

// Front skin 2 with rank 13 and suit 1 gives "2_13_1.png". A face-down name depends on the back
// skin alone, so it does not reveal the card.
std::string Solitaire::getname() const {
  char name[48];
  if (status_ == FaceUp) {
    SolitaireID id = Command::calculateToID(index_);
    std::snprintf(name, sizeof name, "%d_%d_%d.png", frontSkin_, id.rank, id.suit);
  } else {
    std::snprintf(name, sizeof name, "back_%d.png", backSkin_);
  }
  return name;
}

void Solitaire::initSkin() { updateSkin(); }

void Solitaire::updateSkin() {
  setSpriteFrame(getname());
  // Every card frame is drawn at the card's size, whatever the frame's own.
  setContentSize({kWidth, kHeight});
}

// The new skin is stored in either case, but the picture changes now only if the back is showing;
// otherwise the next flip picks it up.
void Solitaire::updateBackSkin(int n) {
  backSkin_ = n;
  if (status_ == FaceDown) updateSkin();
}

void Solitaire::updateFrontSkin(int n) {
  frontSkin_ = n;
  if (status_ == FaceUp) updateSkin();
}

void Solitaire::setTouEnabled(bool enabled) {
  if (listener_ != nullptr) listener_->setEnabled(enabled);
}

// In a pile of five, the card at place 3 yields the cards at places 3 and 4. The result is a copy,
// so the pile may change while a caller walks it. Empty without a pile or when zoder_ lies past
// its end.
std::vector<Solitaire*> Solitaire::run() const {
  std::vector<Solitaire*> cards;
  if (zone_ == nullptr) return cards;
  auto* pile = zone_->getVector();
  for (size_t i = static_cast<size_t>(zoder_ < 0 ? 0 : zoder_); i < pile->size(); ++i) cards.push_back(pile->at(i));
  return cards;
}

bool Solitaire::isTopOfPile() const { return zone_ != nullptr && zone_->top() == this; }

bool Solitaire::onTouchBegan(eng::Touch* touch, eng::Event*) {
  eng::Vec2 local = convertToNodeSpace(touch->getLocation());
  eng::Size size = getContentSize();
  if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
  if (zone_ == nullptr) return false;

  if (status_ == FaceDown) {
    // The stock's top card draws on contact; the touch itself is left for others.
    if (zone_->getArea() == AreaWaste) Command::getInstance()->deal(this);
    return false;
  }

  std::vector<Solitaire*> cards = run();
  // run() starts at zoder_, so its first card is this one only while the stored place matches the
  // pile.
  if (cards.empty() || cards.front() != this) {
    eng::log("Solitaire: card %d is not where its pile says; touch refused", index_);
    return false;
  }
  for (Solitaire* card : cards) {
    // A card still flying or flipping would fight the drag over its position, so one busy card
    // refuses the whole run.
    if (card->getNumberOfRunningActions() > 0) {
      eng::log("Solitaire: card %d is still moving; touch ignored", card->getIndex());
      return false;
    }
  }
  // Rising orders keep the overlap within the run while it is lifted; resetZoder() restores the
  // resting order.
  int z = zorder::kDrag;
  for (Solitaire* card : cards) card->setLocalZOrder(z++);
  claimed_ = true;
  dragging_ = false;
  return true;
}

eng::Vec2 Solitaire::tableSpace(eng::Vec2 world) const {
  return getParent() != nullptr ? getParent()->convertToNodeSpace(world) : world;
}

void Solitaire::onTouchMoved(eng::Touch* touch, eng::Event*) {
  if (!claimed_ || getNumberOfRunningActions() > 0) return;
  // Applies only until the drag starts: a move of 6 is still a tap, one of 10 starts dragging, and
  // coming back near the start does not undo that.
  if (!dragging_ && touch->getLocation().distance(touch->getStartLocation()) < kDragThreshold) return;
  // The cards lie in the table's own space, which is scaled to fit the screen.
  const eng::Vec2 at = tableSpace(touch->getLocation());
  dragging_ = true;
  setPosition(at);
  int j = 1;
  for (Solitaire* card : run()) {
    card->setPosition(at.x, at.y - kDragSpacing * static_cast<float>(j));
    ++j;
  }
}

void Solitaire::onTouchEnded(eng::Touch* touch, eng::Event*) {
  if (!claimed_) return;
  claimed_ = false;
  Command* command = Command::getInstance();
  std::vector<Foundation*> foundations;
  // Only a card with nothing on it may go to a foundation, so a longer run is offered columns
  // alone.
  if (isTopOfPile()) foundations = command->canGoFoundation(index_);
  std::vector<Table*> tables = command->canGoTable(index_);

  if (dragging_) {
    dragging_ = false;
    const eng::Vec2 end = tableSpace(touch->getLocation());
    Zone* target = nullptr;
    if (!foundations.empty()) {
      // A foundation move that is open masks the columns.
      for (Foundation* f : foundations) {
        // The finger's position decides the drop, not the outline of the card.
        if (command->getDropRect(f).containsPoint(end)) {
          target = f;
          break;
        }
      }
    } else {
      for (Table* t : tables) {
        if (command->getDropRect(t).containsPoint(end)) {
          target = t;
          break;
        }
      }
    }
    if (target != nullptr) {
      command->moveTo(this, target, false);
    } else {
      command->backTo(this);
    }
    return;
  }

  // A tap takes the first open foundation, and a column only when there is none.
  if (!foundations.empty()) {
    command->moveTo(this, foundations.front(), false);
  } else if (!tables.empty()) {
    command->moveTo(this, tables.front(), false);
  } else {
    AudioEngine::getInstance()->nomove();
    for (Solitaire* card : run()) {
      // The touch raised these cards to the drag order, and no move follows that would settle
      // them.
      card->resetZoder();
      card->shake();
    }
  }
}

void Solitaire::onTouchCancelled(eng::Touch*, eng::Event*) {
  // The game took the touch away (the table locked itself): put the run back where it rests.
  if (!claimed_) return;
  claimed_ = false;
  dragging_ = false;
  for (Solitaire* card : run()) {
    // Dragging changes positions but not oripos_, so the resting place is still known here.
    card->setPosition(card->getOripos());
    card->resetZoder();
  }
}

// Status and touch change at once, the picture only when the card is narrowed to nothing halfway
// through. During the animation getStatus() already gives the new face.
void Solitaire::flipTo(Status status, bool animated) {
  status_ = status;
  setTouEnabled(status == FaceUp);
  if (!animated) {
    updateSkin();
    return;
  }
  runAction(eng::Sequence::create(eng::ScaleTo::create(kFlipHalf, 0.0f, 1.0f),
                                  eng::CallFunc::create([this] { updateSkin(); }),
                                  eng::ScaleTo::create(kFlipHalf, 1.0f, 1.0f), nullptr));
}

void Solitaire::flipToFront(bool animated) {
  if (status_ != FaceDown) return;
  flipTo(FaceUp, animated);
}

void Solitaire::flipToBack(bool animated) {
  if (status_ != FaceUp) return;
  flipTo(FaceDown, animated);
}

void Solitaire::shake() { runAction(shakeAction()); }

eng::Action* Solitaire::shakeAction() {
  return eng::Sequence::create(eng::MoveBy::create(0.01f, {5, 0}), eng::MoveBy::create(0.02f, {-10, 0}),
                               eng::MoveBy::create(0.02f, {10, 0}), eng::MoveBy::create(0.02f, {-10, 0}),
                               eng::MoveBy::create(0.02f, {10, 0}), eng::MoveBy::create(0.01f, {-5, 0}), nullptr);
}

void Solitaire::startNotice() {
  if (isNotice_) return;
  eng::Sprite* mark = eng::Sprite::createWithSpriteFrameName(kNoticeFrame);
  if (mark == nullptr) mark = eng::Sprite::create();  // keep the mark's state even without its picture
  eng::Size size = getContentSize();
  mark->setPosition(size.width / 2, size.height / 2);
  addChild(mark, 1, kNoticeName);
  isNotice_ = true;
}

void Solitaire::stopNotice() {
  if (!isNotice_) return;
  isNotice_ = false;
  if (eng::Node* mark = getChildByName(kNoticeName)) removeChild(mark, true);
}

void Solitaire::setZoder(int n) {
  zoder_ = n;
  resetZoder();
}

// Changes the place but not the drawing order, which stays until resetZoder() runs.
void Solitaire::setZoder2(int n) { zoder_ = n; }

void Solitaire::resetZoder() {
  int base = zone_ != nullptr ? zone_->getStartZoder() : 0;
  setLocalZOrder(base + zoder_);
}

void Solitaire::pushback_zoder() { savedZoders_.push_back(zoder_); }

// Also removes the value it returns, so each call goes one step further back; -1 means nothing is
// saved.
int Solitaire::getFrontZoder() {
  if (savedZoders_.empty()) return -1;
  int z = savedZoders_.back();
  savedZoders_.pop_back();
  return z;
}

// The old index is pushed before it is replaced, so backShuffle() can restore it. Only a column
// card flies to the stock and back to its resting place; others change identity on the spot. The
// picture is not refreshed here but at the next updateSkin().
void Solitaire::shuffle(int newIndex, eng::Vec2 stockPosition) {
  savedIndices_.push_back(index_);
  index_ = newIndex;
  if (zone_ != nullptr && zone_->getArea() == AreaTable) {
    runAction(eng::Sequence::create(eng::MoveTo::create(timing::kCardFlight, stockPosition),
                                    eng::DelayTime::create(0.1f), eng::MoveTo::create(0.2f, oripos_), nullptr));
  }
}

// Undoes the latest shuffle first: after identities 5, 9, 20 it returns to 9, then 5. With nothing
// saved the index stays as it is.
void Solitaire::backShuffle(eng::Vec2 stockPosition) {
  if (savedIndices_.empty()) {
    eng::log("Solitaire: card %d has no earlier identity to take back", index_);
    return;
  }
  index_ = savedIndices_.back();
  savedIndices_.pop_back();
  if (zone_ != nullptr && zone_->getArea() == AreaTable) {
    runAction(eng::Sequence::create(eng::MoveTo::create(timing::kCardFlight, stockPosition),
                                    eng::DelayTime::create(0.1f), eng::MoveTo::create(0.2f, oripos_), nullptr));
  }
}
