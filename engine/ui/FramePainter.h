#pragma once
// Draws a sprite frame stretched over a widget's box: whole, cropped to a share of its width (loading
// bars), or in nine slices whose borders keep their size (panels).
#include "engine/Types.h"

namespace eng {
class Renderer;
class SpriteFrame;
}  // namespace eng

namespace eng::ui {

// Borders of a frame, in the frame's design units, that a sliced drawing does not stretch.
struct SliceInsets {
  float left = 0, right = 0, bottom = 0, top = 0;
  bool empty() const { return left <= 0 && right <= 0 && bottom <= 0 && top <= 0; }
};

void drawFrame(Renderer& renderer, SpriteFrame* frame, const Affine& world, Size box, Color4B tint);
// Only the part of the stretched frame between fromShare and toShare of the box's width (0..1).
void drawFrameCropped(Renderer& renderer, SpriteFrame* frame, const Affine& world, Size box, float fromShare,
                      float toShare, Color4B tint);
// Falls back to a plain stretch for trimmed or rotated frames, whose borders are not where the insets say.
void drawFrameSliced(Renderer& renderer, SpriteFrame* frame, const Affine& world, Size box, SliceInsets insets,
                     Color4B tint);

inline Affine translated(const Affine& world, float x, float y) { return world.multiply(Affine{1, 0, 0, 1, x, y}); }

}  // namespace eng::ui
