#pragma once
// How the controller and undo cut a card's animation short: whatever it was doing, it ends whole and
// goes where it now belongs.
#include "engine/Types.h"

class Solitaire;

namespace cardmotion {

// Stops whatever the card was doing and leaves it whole: a flip stopped halfway would stay thin.
void settle(Solitaire* card);
// Sends the card to `rest` over `time` whatever it was doing; it takes its pile's drawing order when it
// lands (a card put back after a drag would otherwise stay drawn above the cards that cover it).
void redirect(Solitaire* card, eng::Vec2 rest, float time);

}  // namespace cardmotion
