/*
 * Draws one sample picture on an opaque surface: a row of thirteen ranks for each front style,
 * then a last row with the backs, all over a green gradient. Each card is drawn between a save and
 * a restore, so its translation and scale never reach the next card. The context is destroyed
 * before the surface goes to savePng, whose result becomes the function's own.
 */
#include "Output.h"

#include "Cards.h"
#include "Draw.h"

#include <cstdio>

namespace art {

bool writeSample(const std::string& file) {
  const double scale = 1.0, gap = 8, margin = 14;
  const double cw = kCardW * scale, ch = kCardH * scale;
  // Thirteen cards leave twelve gaps; kFrontStyles + 1 rows leave kFrontStyles gaps.
  const int width = static_cast<int>(margin * 2 + 13 * cw + 12 * gap);
  const int height = static_cast<int>(margin * 2 + (kFrontStyles + 1) * ch + kFrontStyles * gap);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_rectangle(cr, 0, 0, width, height);
  fillVertical(cr, 0, height, hex("#1f6b45"), hex("#134a30"));
  // Each style shows another suit, so both colours and all four pictures appear.
  const int suits[kFrontStyles] = {1, 2, 3, 4, 1, 2};
  for (int style = 0; style < kFrontStyles; ++style)
    for (int rank = 1; rank <= 13; ++rank) {
      cairo_save(cr);
      cairo_translate(cr, margin + (rank - 1) * (cw + gap), margin + style * (ch + gap));
      cairo_scale(cr, scale, scale);
      drawFront(cr, style, rank, suits[style]);
      cairo_restore(cr);
    }
  for (int back = 0; back < kBacks; ++back) {
    cairo_save(cr);
    cairo_translate(cr, margin + back * (cw + gap), margin + kFrontStyles * (ch + gap));
    cairo_scale(cr, scale, scale);
    drawBack(cr, back);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  return savePng(s, file);
}

}  // namespace art
