/*
 * Forwards the anchor and starting z-order to PileOf, adding no behaviour.
 */
#include "Hand.h"

#include "Solitaire.h"

Hand::Hand(eng::Vec2 anchor, int startZoder) : PileOf(anchor, startZoder) {}

Hand::~Hand() = default;
