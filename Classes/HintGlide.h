#pragma once
// The hint's demonstration: a translucent copy of the marked card glides once from where the card
// rests to where the hinted move would put it, then fades. It never takes touches.
#include "engine/Sprite.h"
#include "engine/Types.h"
#include "GameConstants.h"

class Solitaire;

class HintGlide : public eng::Sprite {
 public:
  static constexpr float kWait = 0.35f;  // lets the move that led to this hint land first
  static constexpr float kGlide = 0.6f;
  static constexpr float kFade = 0.25f;
  static constexpr uint8_t kOpacity = 150;
  static constexpr int kZ = zorder::kHintGlide;  // above the cards at rest and those in flight

  // Adds the copy beside `card` (same parent), gliding to `target` in that parent's space; null when the
  // card has no parent.
  static HintGlide* show(Solitaire* card, eng::Vec2 target);
};
