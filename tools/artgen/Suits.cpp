/*
 * Builds the suit outlines as cairo paths in a unit box and places them by transformation.
 * suitPath moves and scales the box, then picks the outline; fillSuit adds the optional half turn
 * and fills the result. Since all outlines wind the same way, overlapping parts merge under the
 * winding rule.
 */
#include "Suits.h"

#include <cmath>

namespace art {
namespace {

// Cubic segments in a unit box (-0.5 .. 0.5, y down); each outline is drawn clockwise on screen.
void heart(cairo_t* cr) {
  cairo_move_to(cr, 0, 0.48);
  cairo_curve_to(cr, -0.14, 0.33, -0.5, 0.12, -0.5, -0.16);
  cairo_curve_to(cr, -0.5, -0.42, -0.2, -0.56, 0, -0.3);
  cairo_curve_to(cr, 0.2, -0.56, 0.5, -0.42, 0.5, -0.16);
  cairo_curve_to(cr, 0.5, 0.12, 0.14, 0.33, 0, 0.48);
  cairo_close_path(cr);
}

// Continues an open outline: down the right side from (0.035, top), along the foot at y = 0.5 and
// up to (-0.035, top). The caller must have a current point and close the path afterwards.
void stem(cairo_t* cr, double top) {
  cairo_line_to(cr, 0.035, top);
  cairo_curve_to(cr, 0.05, 0.36, 0.12, 0.45, 0.24, 0.5);
  cairo_line_to(cr, -0.24, 0.5);
  cairo_curve_to(cr, -0.12, 0.45, -0.05, 0.36, -0.035, top);
}

void spade(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.14, -0.33, 0.5, -0.12, 0.5, 0.12);
  cairo_curve_to(cr, 0.5, 0.36, 0.2, 0.42, 0.04, 0.22);
  stem(cr, 0.22);
  cairo_curve_to(cr, -0.2, 0.42, -0.5, 0.36, -0.5, 0.12);
  cairo_curve_to(cr, -0.5, -0.12, -0.14, -0.33, 0, -0.5);
  cairo_close_path(cr);
}

void club(cairo_t* cr) {
  const double r = 0.225;
  const double lobes[3][2] = {{0, -0.265}, {0.265, 0.07}, {-0.265, 0.07}};
  for (const auto& c : lobes) {
    // Without a new subpath, cairo_arc would draw a line from the previous lobe to this one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c[0], c[1], r, 0, 2 * M_PI);
    cairo_close_path(cr);
  }
  // The middle between the lobes and the stem, as one clockwise outline.
  cairo_move_to(cr, -0.12, -0.1);
  cairo_line_to(cr, 0.12, -0.1);
  cairo_line_to(cr, 0.12, 0.14);
  stem(cr, 0.14);
  cairo_line_to(cr, -0.12, 0.14);
  cairo_close_path(cr);
}

void diamond(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.14, 0.4, 0);
  cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.3, 0, 0.5);
  cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.14, -0.4, 0);
  cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.3, 0, -0.5);
  cairo_close_path(cr);
}

}  // namespace

// `size` must not be zero, as cairo rejects such a scale and puts the context in an error state.
// Values other than 1 to 3 give the diamond.
void suitPath(cairo_t* cr, int suit, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  switch (suit) {
    case 1:
      spade(cr);
      break;
    case 2:
      heart(cr);
      break;
    case 3:
      club(cr);
      break;
    default:
      diamond(cr);
      break;
  }
  // Restoring undoes the scale but keeps the path, so a later stroke has its width in the caller's
  // units.
  cairo_restore(cr);
}

void fillSuit(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Turns about (cx, cy), since the origin is already there: the spade's tip at (0, -0.5) lands at
  // (0, 0.5).
  if (flipped) cairo_rotate(cr, M_PI);
  // The club's lobes and middle overlap; the even-odd rule would leave holes there.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  suitPath(cr, suit, 0, 0, size);
  // Fills and clears the whole current path, including anything the caller had left in it.
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace art
