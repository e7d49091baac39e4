/*
 * Makes a copy sprite of a card and hands its whole life to one action sequence: it waits unseen,
 * appears, slides, fades and removes itself, 0.35 + 0.6 + 0.25 = 1.2 seconds in all.
 */
#include "HintGlide.h"

#include "engine/Actions.h"
#include "engine/SpriteFrameCache.h"

#include "Solitaire.h"

HintGlide* HintGlide::show(Solitaire* card, eng::Vec2 target) {
  if (card == nullptr || card->getParent() == nullptr) return nullptr;
  auto* glide = new HintGlide();
  // The card's face by name: the card itself may still be turning over and show its back for a moment.
  eng::SpriteFrame* face = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(card->getname());
  if (!glide->initWithSpriteFrame(face != nullptr ? face : card->getSpriteFrame())) {
    delete glide;
    return nullptr;
  }
  glide->autorelease();
  glide->setName("hint_glide");
  // The glide starts where the card rests, even if the card itself is still on its way there.
  glide->setPosition(card->getOripos());
  glide->setOpacity(0);
  glide->setVisible(false);
  card->getParent()->addChild(glide, kZ);
  // The callback can hold a bare pointer because the sequence runs on the glide itself.
  glide->runAction(eng::Sequence::create(eng::DelayTime::create(kWait), eng::CallFunc::create([glide] {
                                           glide->setVisible(true);
                                           glide->setOpacity(kOpacity);
                                         }),
                                         eng::EaseOut::create(eng::MoveTo::create(kGlide, target), 2.0f),
                                         eng::FadeOut::create(kFade), eng::RemoveSelf::create(), nullptr));
  return glide;
}
