#pragma once

#include <cstdint>

struct SDL_Surface;

namespace eng {

// What a label hands the renderer: its text already rasterised with SDL_ttf, in the label's own text and outline
// colours, one pixel per design unit. The renderer draws the surface over the box (0, 0, width, height) of the
// label's space, multiplied by the colour passed to drawText (the node's cascaded tint and opacity).
// The label rasterises only when it is first drawn after a change, so headless runs never pay for it.
struct TextRun {
  SDL_Surface* surface = nullptr;  // ARGB8888, owned by the label; null when there is nothing to draw
  float width = 0;                 // design size of the box the surface covers
  float height = 0;
  uint64_t id = 0;                 // unique per label for the process' life (never reused): the cache key
  uint64_t version = 0;            // changes whenever the surface's pixels change: re-upload when it differs
};

}  // namespace eng
