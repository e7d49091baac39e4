#include "PopIn.h"

#include "engine/Actions.h"
#include "engine/Node.h"

void popIn(eng::Node* panel) {
  if (panel == nullptr) return;
  panel->setScale(0.5f);
  panel->runAction(
      eng::Sequence::create(eng::ScaleTo::create(0.15f, 1.1f), eng::ScaleTo::create(0.08f, 1.0f), nullptr));
}
