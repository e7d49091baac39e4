// Icons shared by the game's own frames and the interface kit. Each draws centred on (cx, cy).
#pragma once

#include "Draw.h"

namespace art {

void drawCoin(cairo_t* cr, double cx, double cy, double r);
void drawGem(cairo_t* cr, double cx, double cy, double size);
void drawCrown(cairo_t* cr, double cx, double cy, double w, double h, const Rgb& metal, const Rgb& jewel);
void drawGoldStar(cairo_t* cr, double cx, double cy, double r);
void drawGiftBox(cairo_t* cr, double cx, double cy, double size, bool open);
void drawCoinPile(cairo_t* cr, double cx, double cy, double size, int level);

// Glyphs drawn in white (or the current source) for the round prop buttons.
enum class Glyph { Undo, FreeCard, Shuffle, Hint, Settings, Exit, Collect, AddFlip, Home, Play, Calendar };
void drawGlyph(cairo_t* cr, Glyph g, double cx, double cy, double size, const Rgb& ink);

// A glossy disc with a light rim: the backing of round buttons and prop icons.
void drawRoundButton(cairo_t* cr, double cx, double cy, double r, const Rgb& top, const Rgb& bottom);

}  // namespace art
