/*
 * Ignores a null panel; otherwise resets the scale to 0.5, then runs 1.1 and 1.0 as one sequence.
 */
#include "PopIn.h"

#include "engine/Actions.h"
#include "engine/Node.h"

#include "GameConstants.h"

void popIn(eng::Node* panel) {
  if (panel == nullptr) return;
  panel->setScale(0.5f);
  panel->runAction(eng::Sequence::create(eng::ScaleTo::create(timing::kPopUp, 1.1f),
                                         eng::ScaleTo::create(timing::kPopSettle, 1.0f), nullptr));
}
