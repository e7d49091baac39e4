#include "IButton.h"

#include "engine/Actions.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "engine/ui/Widget.h"
#include "GameConstants.h"

namespace {
constexpr int kPressTag = 0x1b70;  // the press and the bounce on the wrapped picture
}  // namespace

IButton* IButton::create(eng::Node* sprite) {
  auto* button = new IButton();
  if (button->init(sprite)) {
    button->autorelease();
    return button;
  }
  delete button;
  return nullptr;
}

IButton::~IButton() {
  if (sprite_ != nullptr) sprite_->release();
}

bool IButton::init(eng::Node* sprite) {
  if (sprite == nullptr || !eng::Sprite::init()) return false;
  sprite_ = sprite;
  sprite_->retain();  // the picture may leave its layout before the button goes
  setContentSize(sprite->getContentSize());
  setPosition(sprite->getPosition());

  listener_ = eng::TouchListener::create();
  listener_->setSwallowTouches(false);
  listener_->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
    // The whole picture a player sees presses the button: the sprite and what is drawn on it (a price pill
    // under a coin pile, a caption), not only the sprite's own frame.
    const eng::Vec2 local = sprite_->convertToNodeSpace(touch->getLocation());
    const eng::Rect area = eng::ui::pressArea(sprite_);
    // A bounce still running means the last click has not settled: one click per finished bounce.
    // Only the button's own press and bounce count: the picture may run other actions of its own (a timer).
    if (!area.containsPoint(local) || sprite_->getActionByTag(kPressTag) != nullptr) return false;
    eng::Action* press = eng::ScaleTo::create(timing::kPressStep, 1.2f);
    press->setTag(kPressTag);
    sprite_->runAction(press);
    return true;
  };
  listener_->onTouchEnded = [this](eng::Touch*, eng::Event*) {
    sprite_->stopAllActionsByTag(kPressTag);
    eng::Action* bounce = eng::Sequence::create(eng::ScaleTo::create(timing::kPressStep, 1.0f),
                                                eng::ScaleTo::create(timing::kPressStep, 1.1f),
                                                eng::ScaleTo::create(timing::kPressStep, 1.0f), nullptr);
    bounce->setTag(kPressTag);
    sprite_->runAction(bounce);
    // A copy: the callback may close the dialog that owns this button.
    if (std::function<void()> click = click_) click();
  };
  addTouchListener(listener_);
  return true;
}

void IButton::addClickEvent(std::function<void()> callback) { click_ = std::move(callback); }

void IButton::show() {
  sprite_->setVisible(true);
  listener_->setEnabled(true);
}

void IButton::hide() {
  sprite_->setVisible(false);
  listener_->setEnabled(false);
}

bool IButton::getVisi() const { return sprite_->isVisible(); }
