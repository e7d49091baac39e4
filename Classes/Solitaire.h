#pragma once
// One card on the table: a sprite that knows its pile, its place there and where it rests,
// turns over, shakes, carries the hint mark and reacts to the player's finger.
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "engine/Types.h"

#include "CardTypes.h"

class Zone;

namespace eng {
class Action;
class Event;
}  // namespace eng

class Solitaire : public eng::Sprite {
 public:
  static constexpr float kWidth = 92;
  static constexpr float kHeight = 126;

  static Solitaire* create(int index, Zone* zone, int zoder, int frontSkin, int backSkin);
  bool init(int index, Zone* zone, int zoder, int frontSkin, int backSkin);

  int getIndex() const { return index_; }
  void setIndex(int index) { index_ = index; }
  Status getStatus() const { return status_; }
  void setStatus(Status status) { status_ = status; }
  Zone* getZone() const { return zone_; }
  void setZone(Zone* zone) { zone_ = zone; }
  eng::Vec2 getOripos() const { return oripos_; }
  void setOripos(eng::Vec2 pos) { oripos_ = pos; }
  bool getisNotice() const { return isNotice_; }
  int getZoder() const { return zoder_; }
  int getFrontSkin() const { return frontSkin_; }
  int getBackSkin() const { return backSkin_; }
  bool isDragging() const { return dragging_; }
  bool isTouEnabled() const;

  // The sprite frame for the current face and skins.
  std::string getname() const;
  void initSkin();
  void updateSkin();
  void updateBackSkin(int n);
  void updateFrontSkin(int n);

  void setTouEnabled(bool enabled);

  bool onTouchBegan(eng::Touch* touch, eng::Event* event);
  void onTouchMoved(eng::Touch* touch, eng::Event* event);
  void onTouchEnded(eng::Touch* touch, eng::Event* event);
  void onTouchCancelled(eng::Touch* touch, eng::Event* event);

  void flipToFront(bool animated);
  void flipToBack(bool animated);
  void shake();
  // The shake of a card that cannot move, for anything that answers "no move" (a prop that cannot act).
  static eng::Action* shakeAction();
  void startNotice();
  void stopNotice();

  // Drawing order: at rest a card draws at its pile's base plus its place in the pile.
  void setZoder(int n);
  void setZoder2(int n);
  void resetZoder();
  void pushback_zoder();
  int getFrontZoder();

  // The shuffle prop hands the card another identity; undo takes it back.
  void shuffle(int newIndex, eng::Vec2 stockPosition);
  void backShuffle(eng::Vec2 stockPosition);
  // What the card remembers for undo, oldest first: places left for a foundation, identities before shuffles.
  const std::vector<int32_t>& getSavedZoders() const { return savedZoders_; }
  const std::vector<int32_t>& getSavedIndices() const { return savedIndices_; }
  void setMemory(std::vector<int32_t> places, std::vector<int32_t> identities) {
    savedZoders_ = std::move(places);
    savedIndices_ = std::move(identities);
  }

 private:
  // A point of the screen in the space the cards lie in (their parent's).
  eng::Vec2 tableSpace(eng::Vec2 world) const;
  // This card and every card lying on it in its pile.
  std::vector<Solitaire*> run() const;
  bool isTopOfPile() const;
  void flipTo(Status status, bool animated);

  int32_t index_ = 0;
  Status status_ = FaceDown;
  Zone* zone_ = nullptr;
  eng::Vec2 oripos_;
  bool isNotice_ = false;
  eng::TouchListener* listener_ = nullptr;
  int32_t zoder_ = 0;
  bool dragging_ = false;
  int32_t frontSkin_ = 0;
  int32_t backSkin_ = 0;
  std::vector<int32_t> savedZoders_;
  std::vector<int32_t> savedIndices_;
  bool claimed_ = false;  // this card holds the current touch
};
