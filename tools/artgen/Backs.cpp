/*
 * Draws the card backs: drawBack looks up two panel colours and a pattern function by index, then
 * paints a pale card, the coloured panel, the pattern, a sheen and the outlines, in that order.
 * The pattern functions work in card coordinates with the origin at the top left and run past the
 * panel on purpose, relying on the clip that drawBack sets around the call. Each ends by filling
 * or stroking what it built, so no path is left over for the sheen's rectangle to pick up.
 */
#include "Cards.h"
#include "Draw.h"

#include <cmath>

namespace art {
namespace {

// Width of the pale border between the card's edge and the patterned panel.
constexpr double kInset = 5;

// Adds parallel lines turned about the card's centre and strokes them all at once. The reach of
// 120 has to exceed half the card's diagonal, or a turned set would leave corners bare. Two calls
// with opposite angles make a mesh whose crossings are denser, since the second stroke blends over
// the first.
void lines(cairo_t* cr, double angle, double spacing, double width, const Rgb& c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, kCardW / 2.0, kCardH / 2.0);
  cairo_rotate(cr, angle);
  for (double d = -120; d <= 120; d += spacing) {
    cairo_move_to(cr, d, -120);
    cairo_line_to(cr, d, 120);
  }
  cairo_restore(cr);
  setColor(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void lattice(cairo_t* cr) {
  lines(cr, M_PI / 4, 8, 1.2, hex("#8fb4f0"), 0.55);
  lines(cr, -M_PI / 4, 8, 1.2, hex("#8fb4f0"), 0.55);
  cairo_save(cr);
  cairo_translate(cr, kCardW / 2.0, kCardH / 2.0);
  cairo_rotate(cr, M_PI / 4);
  // The dots use the same start of -120 and step of 8 as the two line sets, turned by the same
  // angle, so each dot lands on a crossing. Change the spacing in all three together.
  for (double x = -120; x <= 120; x += 8)
    for (double y = -120; y <= 120; y += 8) {
      // Without a new sub-path, cairo would join each circle to the previous one with a straight
      // line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 1.1, 0, 2 * M_PI);
    }
  cairo_restore(cr);
  setColor(cr, hex("#dce8ff"), 0.8);
  cairo_fill(cr);
  cairo_arc(cr, kCardW / 2.0, kCardH / 2.0, 17, 0, 2 * M_PI);
  setColor(cr, hex("#1f4fa8"));
  cairo_fill_preserve(cr);
  setColor(cr, hex("#dce8ff"));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  starPath(cr, kCardW / 2.0, kCardH / 2.0, 11, 4.5, 4);
  setColor(cr, hex("#dce8ff"));
  cairo_fill(cr);
}

void crosshatch(cairo_t* cr) {
  lines(cr, M_PI / 3, 3.6, 0.7, hex("#5e0c12"), 0.6);
  lines(cr, -M_PI / 3, 3.6, 0.7, hex("#5e0c12"), 0.6);
  for (int i = 0; i < 2; ++i) {
    // The two frames sit 5 and 9 inside the panel, the inner one at half the line width.
    double g = 5 + i * 4;
    roundRect(cr, kInset + g, kInset + g, kCardW - 2 * (kInset + g), kCardH - 2 * (kInset + g), 3);
    setColor(cr, hex("#f4c6c9"), 0.8);
    cairo_set_line_width(cr, i == 0 ? 1.2 : 0.6);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, kCardW / 2.0, kCardH / 2.0);
  // The stretch makes the diamond 21.6 tall from its centre instead of 16. It is undone before the
  // stroke, so the outline keeps an even width.
  cairo_scale(cr, 1, 1.35);
  cairo_move_to(cr, 0, -16);
  cairo_line_to(cr, 13, 0);
  cairo_line_to(cr, 0, 16);
  cairo_line_to(cr, -13, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
  setColor(cr, hex("#b3202a"));
  cairo_fill_preserve(cr);
  setColor(cr, hex("#f4c6c9"));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void waves(cairo_t* cr) {
  for (int row = -2; row < 24; ++row) {
    double y = row * 6.0;
    cairo_move_to(cr, 0, y);
    // Each row is shifted by 0.9 rad against the one above. Neighbours 6 apart therefore come no
    // closer than about 3.7 vertically and never cross. The short upright piece at x = 0, from the
    // row's base to the start of the curve, lies outside the panel and is clipped away.
    for (double x = 0; x <= kCardW; x += 2) cairo_line_to(cr, x, y + 2.6 * std::sin(x / 7.0 + row * 0.9));
  }
  setColor(cr, hex("#9ee6bf"), 0.6);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // A corner radius of half the side makes this a circle, centred on (46, 63) by plain numbers.
  // The petals below use the card's computed centre, so the two stay concentric only while those
  // agree.
  roundRect(cr, 26, 43, 40, 40, 20);
  setColor(cr, hex("#1e7a4c"));
  cairo_fill_preserve(cr);
  setColor(cr, hex("#c9f5dc"));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Six petals, 60 degrees apart, run from the centre to a tip at 15, inside the circle's radius
  // of 20. One fill for all of them keeps the alpha even where they meet.
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    cairo_translate(cr, kCardW / 2.0, kCardH / 2.0);
    cairo_rotate(cr, i * M_PI / 3);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 6, -5, 6, -12, 0, -15);
    cairo_curve_to(cr, -6, -12, -6, -5, 0, 0);
    cairo_restore(cr);
  }
  setColor(cr, hex("#c9f5dc"), 0.9);
  cairo_fill(cr);
}

void sunburst(cairo_t* cr) {
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  // The circle is cut into 36 slices of 10 degrees and every second one is drawn, which leaves the
  // panel colour showing between 18 rays.
  for (int i = 0; i < 36; i += 2) {
    double a0 = i * M_PI / 18, a1 = (i + 1) * M_PI / 18;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 140 * std::cos(a0), cy + 140 * std::sin(a0));
    cairo_line_to(cr, cx + 140 * std::cos(a1), cy + 140 * std::sin(a1));
    cairo_close_path(cr);
  }
  setColor(cr, hex("#8b5cc4"), 0.55);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, 70, 0, 2 * M_PI);
  fillRadial(cr, cx, cy, 70, hex("#000000"), hex("#000000"), 0, 0.35);
  starPath(cr, cx, cy, 18, 7.5, 8);
  setColor(cr, hex("#f6c453"));
  cairo_fill_preserve(cr);
  setColor(cr, hex("#5b2a86"));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, 4, 0, 2 * M_PI);
  setColor(cr, hex("#5b2a86"));
  cairo_fill(cr);
}

void artDeco(cairo_t* cr) {
  const Rgb gold = hex("#d9b45a");
  for (int end = 0; end < 2; ++end) {
    // The rings are centred on the panel's top and bottom edges, so the clip leaves half circles.
    // The largest has a radius of 49 and reaches y = 54 from the top, where the upright bars
    // begin.
    double cy = end == 0 ? kInset : kCardH - kInset;
    for (int i = 1; i <= 7; ++i) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, kCardW / 2.0, cy, i * 7.0, 0, 2 * M_PI);
    }
    setColor(cr, gold, 0.75);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, kCardW / 2.0 + i * 9, 54);
    cairo_line_to(cr, kCardW / 2.0 + i * 9, 72);
  }
  setColor(cr, gold, 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // This diamond is painted after the bars and is about 10.5 wide on each side at their ends, so
  // it hides the three middle ones. Its fixed y values centre on 63, as do those of the smaller
  // diamond.
  cairo_move_to(cr, kCardW / 2.0, 44);
  cairo_line_to(cr, kCardW / 2.0 + 20, 63);
  cairo_line_to(cr, kCardW / 2.0, 82);
  cairo_line_to(cr, kCardW / 2.0 - 20, 63);
  cairo_close_path(cr);
  setColor(cr, hex("#14213d"));
  cairo_fill_preserve(cr);
  setColor(cr, gold);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_move_to(cr, kCardW / 2.0, 52);
  cairo_line_to(cr, kCardW / 2.0 + 11, 63);
  cairo_line_to(cr, kCardW / 2.0, 74);
  cairo_line_to(cr, kCardW / 2.0 - 11, 63);
  cairo_close_path(cr);
  setColor(cr, gold);
  cairo_fill(cr);
}

void dots(cairo_t* cr) {
  for (int row = 0; row < 20; ++row)
    for (int col = 0; col < 14; ++col) {
      // Odd rows move by half a column. Diagonal neighbours are then about 8.06 apart, close to
      // the 8 within a row, so the dots look evenly spread.
      double x = col * 8.0 + (row % 2 ? 4 : 0), y = row * 7.0;
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 2.0, 0, 2 * M_PI);
    }
  setColor(cr, hex("#c8f3ee"), 0.45);
  cairo_fill(cr);
  cairo_arc(cr, kCardW / 2.0, kCardH / 2.0, 19, 0, 2 * M_PI);
  setColor(cr, hex("#0f6f73"));
  cairo_fill_preserve(cr);
  setColor(cr, hex("#f2d492"));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCardW / 2.0 + 10 * std::cos(a), kCardH / 2.0 + 10 * std::sin(a), 3, 0, 2 * M_PI);
  }
  setColor(cr, hex("#f2d492"));
  cairo_fill(cr);
}

void honeycomb(cairo_t* cr) {
  const double r = 7;
  const double dx = r * std::sqrt(3.0), dy = r * 1.5;
  for (int row = -1; row < 14; ++row)
    for (int col = -1; col < 8; ++col) {
      // Rows are 1.5 r apart and odd ones shift by half a cell, so the hexagons share edges. Row
      // -1 shifts too, because -1 % 2 is -1, which counts as true.
      double cx = col * dx + (row % 2 ? dx / 2 : 0), cy = row * dy;
      cairo_new_sub_path(cr);
      for (int k = 0; k < 6; ++k) {
        // Starting at 30 degrees puts a corner at the top and bottom, which the row and column
        // steps depend on.
        double a = M_PI / 6 + k * M_PI / 3;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
      }
      cairo_close_path(cr);
    }
  setColor(cr, hex("#c9a227"), 0.7);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_arc(cr, kCardW / 2.0, kCardH / 2.0, 22, 0, 2 * M_PI);
  fillRadial(cr, kCardW / 2.0, kCardH / 2.0, 22, hex("#f4d67a"), hex("#8a6d14"));
  starPath(cr, kCardW / 2.0, kCardH / 2.0, 14, 6, 5);
  setColor(cr, hex("#1a1a1a"));
  cairo_fill(cr);
}

void rosette(cairo_t* cr) {
  const double cx = kCardW / 2.0, cy = kCardH / 2.0;
  const Rgb light = hex("#f3c6d3");
  for (int ring = 0; ring < 3; ++ring) {
    int petals = 12;
    // Petal lengths go 36, 26, 16. The longest ring must be painted first, or it would cover the
    // shorter ones.
    double len = 36 - ring * 10;
    for (int i = 0; i < petals; ++i) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // Each ring turns a further 15 degrees, half the 30 between petals, so the middle ring
      // points into the gaps of the outer one.
      cairo_rotate(cr, i * 2 * M_PI / petals + ring * M_PI / petals);
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.2, -len * 0.8, 0, -len);
      cairo_curve_to(cr, -len * 0.2, -len * 0.8, -len * 0.3, -len * 0.35, 0, 0);
      cairo_restore(cr);
    }
    setColor(cr, light, 0.25 + ring * 0.2);
    cairo_fill_preserve(cr);
    setColor(cr, light, 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  cairo_arc(cr, cx, cy, 4, 0, 2 * M_PI);
  setColor(cr, hex("#f6d37a"));
  cairo_fill(cr);
  for (int corner = 0; corner < 4; ++corner) {
    // The low bit of corner picks left or right and the high bit top or bottom: corner 2 is bottom
    // left.
    double x = corner % 2 ? kCardW - 14 : 14, y = corner / 2 ? kCardH - 14 : 14;
    starPath(cr, x, y, 5, 2, 4);
    setColor(cr, light, 0.8);
    cairo_fill(cr);
  }
}

struct BackLook {
  const char* top;
  const char* bottom;
  void (*pattern)(cairo_t*);
};

// The position in this table is the back's number, so reordering rows changes which back a number
// draws. Each row needs a pattern, as drawBack calls it without a null check.
const BackLook kLooks[kBacks] = {
    {"#2a62c4", "#173f8c", lattice},   {"#c22a33", "#8c141d", crosshatch}, {"#23925a", "#145e39", waves},
    {"#6d3a9c", "#4a2171", sunburst},  {"#1c2b4d", "#0e1830", artDeco},    {"#17a2a0", "#0e6a6c", dots},
    {"#262626", "#0c0c0c", honeycomb}, {"#93284c", "#5e1330", rosette},
};

}  // namespace

// The index goes straight into kLooks, so back must lie between 0 and kBacks - 1.
void drawBack(cairo_t* cr, int back) {
  const BackLook& look = kLooks[back];
  cairo_save(cr);
  roundRect(cr, 0.5, 0.5, kCardW - 1, kCardH - 1, 7);
  fillVertical(cr, 0, kCardH, hex("#ffffff"), hex("#eceef2"));
  roundRect(cr, kInset, kInset, kCardW - 2 * kInset, kCardH - 2 * kInset, 4);
  fillVertical(cr, kInset, kCardH - kInset, hex(look.top), hex(look.bottom));
  // This inner save exists for the clip: the matching restore lifts it again before the outlines
  // are drawn.
  cairo_save(cr);
  roundRect(cr, kInset, kInset, kCardW - 2 * kInset, kCardH - 2 * kInset, 4);
  cairo_clip(cr);
  look.pattern(cr);
  // Light from above: a soft sheen over the top of the pattern.
  cairo_rectangle(cr, 0, 0, kCardW, kCardH);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, kCardW * 0.6, kCardH);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.18);
  cairo_pattern_add_color_stop_rgba(sheen, 0.5, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 0, 0, 0, 0.15);
  cairo_set_source(cr, sheen);
  cairo_fill(cr);
  cairo_pattern_destroy(sheen);
  cairo_restore(cr);
  // Stroked after the clip is gone, so the full line width shows and covers the pattern's cut
  // edge.
  roundRect(cr, kInset, kInset, kCardW - 2 * kInset, kCardH - 2 * kInset, 4);
  setColor(cr, hex(look.bottom).darker(0.3), 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The half-unit inset keeps a line of width 1 wholly within the card's bounds.
  roundRect(cr, 0.5, 0.5, kCardW - 1, kCardH - 1, 7);
  setColor(cr, hex("#aeb4bf"));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace art
