#pragma once
// The dialog that sells one use of a prop for diamonds; short diamonds open the store over it.
#include "engine/Layer.h"

#include "Prop.h"

class IButton;

class prop_purchase : public eng::Layer {
 public:
  static prop_purchase* create(prop_purchase_type type);
  bool init(prop_purchase_type type);
  ~prop_purchase() override;

  prop_purchase_type getType() const { return type_; }
  int getPrice() const { return price_; }
  // The layout file of each prop's dialog.
  static const char* layoutFile(prop_purchase_type type);
  static int priceOf(prop_purchase_type type);

 private:
  void buy();
  void payAndUse();
  void close();

  prop_purchase_type type_ = prop_shuffle;
  int price_ = 0;
  eng::Node* diamondText_ = nullptr;  // registered with the economy while the dialog lives
  eng::Node* useButton_ = nullptr;    // "button"/"use"
  bool done_ = false;                 // one use per dialog, however fast the taps come
};
