// Card faces in six front styles and eight backs, drawn in the card's design box (92 x 126, y down).
#pragma once

#include <cairo.h>

namespace art {

constexpr int kCardW = 92;
constexpr int kCardH = 126;
constexpr int kFrontStyles = 6;
constexpr int kBacks = 8;

void drawFront(cairo_t* cr, int style, int rank, int suit);
void drawBack(cairo_t* cr, int back);

}  // namespace art
