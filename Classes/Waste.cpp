/*
 * Constructs the stock at its anchor; PileOf owns the card list.
 */
#include "Waste.h"

#include "Solitaire.h"

Waste::Waste(eng::Vec2 anchor, int startZoder) : PileOf(anchor, startZoder) {}

Waste::~Waste() = default;
