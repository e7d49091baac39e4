#pragma once

#include <functional>

#include "engine/Sprite.h"

namespace eng {
class TouchListener;
}

// Makes a plain picture of a layout pressable: it swells while pressed, bounces on release and then clicks. The
// button itself draws nothing; it holds the touch listener while the wrapped picture stays where the layout put it.
class IButton : public eng::Sprite {
 public:
  static IButton* create(eng::Node* sprite);
  ~IButton() override;
  bool init(eng::Node* sprite);

  void addClickEvent(std::function<void()> callback);
  void show();
  void hide();
  bool getVisi() const;
  eng::Node* getSprite() const { return sprite_; }

 private:
  eng::TouchListener* listener_ = nullptr;
  eng::Node* sprite_ = nullptr;
  std::function<void()> click_;
};
