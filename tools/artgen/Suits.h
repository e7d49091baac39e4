// The four suit pictures. Suit 1 spades, 2 hearts, 3 clubs, 4 diamonds.
#pragma once

#include <cairo.h>

namespace art {

// Adds the suit's outline to the path, centred on (cx, cy), `size` high (all subpaths wind the same way).
void suitPath(cairo_t* cr, int suit, double cx, double cy, double size);
// Fills the suit with the current source; `flipped` turns it upside down (pips in a card's lower half).
void fillSuit(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped = false);

}  // namespace art
