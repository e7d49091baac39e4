/*
 * Puts a message box on a parent node and lets it run by itself. show creates the toast and adds
 * it to the parent; init builds the box around the text and starts the one action sequence that
 * fades, holds and finally removes it, so the caller has nothing to clean up.
 */
#include "Toast.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kPadX = 36, kPadY = 22;
constexpr float kFontSize = 28;
}  // namespace

Toast* Toast::show(eng::Node* parent, const std::string& message, float seconds, int z) {
  if (parent == nullptr) return nullptr;
  auto* toast = new Toast();
  if (!toast->init(message, seconds)) {
    delete toast;
    return nullptr;
  }
  toast->autorelease();
  parent->addChild(toast, z);
  return toast;
}

bool Toast::init(const std::string& message, float seconds) {
  if (!eng::Node::init()) return false;
  message_ = message;
  setName("toast");
  eng::ui::Text* text = eng::ui::Text::create(message, "RES/text2.ttf", kFontSize);
  if (text == nullptr) {
    eng::log("Toast: no font for \"%s\"", message.c_str());
    return false;
  }
  const eng::Size words = text->getContentSize();
  eng::ui::Panel* box = eng::ui::Panel::create();
  if (box == nullptr) return false;
  box->setBackGroundColor(eng::Color4B{20, 24, 30, 225});
  box->setCornerRadius(22);
  // The padding counts on both sides: words 200 wide give a box 272 wide.
  box->setContentSize({words.width + 2 * kPadX, words.height + 2 * kPadY});
  box->setAnchorPoint({0.5f, 0.5f});
  text->setPosition({box->getContentSize().width / 2, box->getContentSize().height / 2});
  box->addChild(text);
  addChild(box);
  const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
  setPosition({visible.width / 2, visible.height * 0.55f});
  setOpacity(0);
  // The fades come out of the total: 2 seconds leave a hold of 1.7. Below 0.3 the hold is 0 and
  // the toast still lasts for its two fades.
  const float hold = std::max(0.0f, seconds - 2 * kFadeSeconds);
  runAction(eng::Sequence::create(eng::FadeIn::create(kFadeSeconds), eng::DelayTime::create(hold),
                                  eng::FadeOut::create(kFadeSeconds), eng::RemoveSelf::create(), nullptr));
  return true;
}
