/*
 * Forwards the anchor and starting z-order to PileOf, adding no behaviour.
 */
#include "Foundation.h"

#include "Solitaire.h"

Foundation::Foundation(eng::Vec2 anchor, int startZoder) : PileOf(anchor, startZoder) {}

Foundation::~Foundation() = default;
