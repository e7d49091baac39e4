#include "HintGlide.h"

#include "engine/Actions.h"

#include "Solitaire.h"

HintGlide* HintGlide::show(Solitaire* card, eng::Vec2 target) {
  if (card == nullptr || card->getParent() == nullptr) return nullptr;
  auto* glide = new HintGlide();
  if (!glide->initWithSpriteFrame(card->getSpriteFrame())) {
    delete glide;
    return nullptr;
  }
  glide->autorelease();
  glide->setName("hint_glide");
  glide->setPosition(card->getOripos());
  glide->setOpacity(0);
  glide->setVisible(false);
  card->getParent()->addChild(glide, kZ);
  glide->runAction(eng::Sequence::create(eng::DelayTime::create(kWait), eng::CallFunc::create([glide] {
                                           glide->setVisible(true);
                                           glide->setOpacity(kOpacity);
                                         }),
                                         eng::EaseOut::create(eng::MoveTo::create(kGlide, target), 2.0f),
                                         eng::FadeOut::create(kFade), eng::RemoveSelf::create(), nullptr));
  return glide;
}
