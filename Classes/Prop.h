#pragma once
// A prop button of the table (shuffle, free card, undo) laid over its layout node: a few free uses per game,
// counted on a badge, then one purchase dialog per touch.
#include <cstdint>

#include "engine/Sprite.h"
#include "GameConstants.h"

namespace eng {
class Event;
class Touch;
class TouchListener;
}  // namespace eng

enum prop_purchase_type : int32_t {
  prop_shuffle = 0,
  prop_freecard = 1,
  prop_undo = 2,
  prop_moreflip = 3,
};

class Prop : public eng::Sprite {
 public:
  // Undo comes with ten free uses per game, the free card and the shuffle with none.
  static constexpr int32_t kFreeUndos = 10;
  // Drawing order of the purchase dialog over the table.
  static constexpr int kPurchaseZ = zorder::kPurchase;

  static Prop* create(eng::Node* node, prop_purchase_type type);
  bool init(eng::Node* node, prop_purchase_type type);
  ~Prop() override;

  void click();
  void UndoEvent();
  void freeEvent();
  void shuffleEvent();
  void setEnable(bool enabled);
  bool isEnable() const;

  prop_purchase_type getType() const { return type_; }
  // Whether a use of the prop would change the table now (a shuffle needs a face-down card, a free card a
  // card to fly, an undo a step to take back, an extra pass drawn cards to turn back).
  static bool canAct(prop_purchase_type type);
  // The no-move answer to a prop that cannot act: the shake of a card that cannot move, and its sound.
  static void refuse(eng::Node* node);
  int32_t getFreeNum() const { return freeNum_; }
  // The table layout's picture of this prop (what is pressed and animates).
  eng::Node* getPicture() const { return node_; }
  // A resumed game brings its own count of free uses left.
  void setFreeNum(int32_t n);

 private:
  bool onTouchBegan(eng::Touch* touch, eng::Event* event);
  void onTouchEnded(eng::Touch* touch, eng::Event* event);
  // Spends a free use when one is left (true), after which the caller performs the prop.
  bool useFree();
  void showCount();
  void openPurchase();

  int32_t freeNum_ = 0;
  eng::TouchListener* listener_ = nullptr;
  eng::Node* numText_ = nullptr;  // "hong"/"prop_num"
  prop_purchase_type type_ = prop_shuffle;
  eng::Node* hong_ = nullptr;  // the badge, shown while free uses are left
  eng::Node* add_ = nullptr;   // the plus mark, shown when none are left
  eng::Node* node_ = nullptr;  // the layout node, retained
};
