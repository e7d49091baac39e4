#pragma once
// The stock pass counter: lies on the stock's place, counts the redeals left and, when the stock
// is empty, is what the player taps to turn the drawn cards back.
#include "engine/Node.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"

#include "CardTypes.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class Flips : public eng::Node {
 public:
  static Flips* create(FlipMode mode);
  bool init(FlipMode mode);

  virtual int getFlipnum();
  virtual void setFlipnum(int n);

  void setTexture();
  void addFlips();
  void reDeal();
  void show();
  void hide();
  void startNotice();
  void stopNotice();
  bool isShown() const;

 private:
  bool onTouchBegan(eng::Touch* touch, eng::Event* event);
  // No pass left: the diamond offer of one more.
  void offerExtraPass();

  FlipMode mode_ = DrawThree;
  int32_t flipnum_ = 2;
  eng::Label* number_ = nullptr;
  eng::Sprite* image_ = nullptr;
  eng::TouchListener* listener_ = nullptr;
};
