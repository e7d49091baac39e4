#pragma once
// A prop button of the table (shuffle, free card, undo) laid over its layout node.
#include <cstdint>

#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"

enum prop_purchase_type : int32_t {
  prop_shuffle = 0,
  prop_freecard = 1,
  prop_undo = 2,
  prop_moreflip = 3,
};

class Prop : public eng::Sprite {
 public:
  static Prop* create(eng::Node* node, prop_purchase_type type);
  bool init(eng::Node* node, prop_purchase_type type);

  void click();
  void setEnable(bool enabled);
  bool isEnable() const;
  prop_purchase_type getType() const { return type_; }

 private:
  bool onTouchBegan(eng::Touch* touch, eng::Event* event);

  eng::Node* node_ = nullptr;
  eng::TouchListener* listener_ = nullptr;
  prop_purchase_type type_ = prop_shuffle;
};
