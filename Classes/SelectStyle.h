#pragma once
// A sideways carousel of card styles: the chosen item sits in the middle at full size, the others
// fan out to both sides, smaller and further back the farther they are. A drag turns it; on release
// it snaps to a whole item and, once the snap has played, hands that style to the controller.
#include <vector>

#include "engine/Layer.h"

namespace eng {
class Event;
class Sprite;
class Touch;
}  // namespace eng

class SelectStyle : public eng::Layer {
 public:
  static constexpr float kWidth = 475;
  static constexpr float kHeight = 164;
  static constexpr float kSnapSeconds = 0.3f;

  static SelectStyle* create(bool isBack);
  virtual bool init(bool isBack);

  void addMenuItem(eng::Sprite* item);
  void initIndex(int i);
  void setIndex(int i);
  float getIndex() const { return index_; }
  float getLastIndex() const { return lastIndex_; }
  bool getIsBack() const { return isBack_; }
  const std::vector<eng::Sprite*>& getItems() const { return items_; }
  // The item under the index, or null when there is none.
  eng::Sprite* getCurrentItem() const;
  // The item chosen by the last completed snap.
  eng::Sprite* getChosenItem() const { return currentItem_; }

  void updatePosition();
  void updatePositionWithAnimation();
  void actionEndCallBack(float dt);
  void rectify();

  bool onTouchBegan(eng::Touch* touch, eng::Event* event);
  void onTouchMoved(eng::Touch* touch, eng::Event* event);
  void onTouchEnded(eng::Touch* touch, eng::Event* event);

  // Where item i goes for a given index: the offset from the middle, its scale and drawing order.
  static float placement(float d, float spread);
  static eng::Vec2 itemPosition(float d);
  static float itemScale(float d);
  static int itemZOrder(float d);

 protected:
  SelectStyle() = default;

 private:
  // Puts the chosen-style frame on `chosen` (none: takes it off every item).
  void markChosen(eng::Sprite* chosen);
  void reset();
  void stopItems();

  bool isBack_ = false;
  float index_ = 0;
  float lastIndex_ = 0;
  std::vector<eng::Sprite*> items_;  // children of the carousel, which keeps them alive
  eng::Sprite* currentItem_ = nullptr;
};
