/*
 * Stops a card's actions and restores its scale and skin. redirect() settles first, since stopping
 * actions later would end its new flight too.
 */
#include "CardMotion.h"

#include "engine/Actions.h"

#include "Solitaire.h"

namespace cardmotion {

void settle(Solitaire* card) {
  card->stopAllActions();
  card->setScale(1.0f);
  card->updateSkin();
}

void redirect(Solitaire* card, eng::Vec2 rest, float time) {
  settle(card);
  card->runAction(eng::Sequence::create(eng::MoveTo::create(time, rest),
                                        eng::CallFunc::create([card] { card->resetZoder(); }), nullptr));
}

}  // namespace cardmotion
