#include "Output.h"

#include "Draw.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace art {

bool writeDigitAtlas(const std::string& file) {
  // A plain image at one pixel per design unit: the label reads 12 x 19 pixel glyphs from it.
  const int glyphW = 12, glyphH = 19;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, glyphW * 10, glyphH);
  cairo_t* cr = cairo_create(s);
  for (int d = 0; d < 10; ++d) {
    const std::string text(1, static_cast<char>('0' + d));
    double kw, kh;
    textInk(Font::SansBold, 100, "0", &kw, &kh);
    double size = 14.0 * 100 / kh;
    // Narrowed so that the ink and its outline stay inside the 12-pixel cell.
    double squeeze = std::min(1.0, 8.6 / (kw * size / 100));
    cairo_save(cr);
    cairo_translate(cr, d * glyphW + glyphW / 2.0, glyphH / 2.0);
    cairo_scale(cr, squeeze, 1);
    textPath(cr, Font::SansBold, size, text, 0, 0);
    cairo_restore(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.0);
    setColor(cr, hex("#2a1a0c"));
    cairo_stroke_preserve(cr);
    setColor(cr, hex("#ffffff"));
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  return savePng(s, file);
}

}  // namespace art
