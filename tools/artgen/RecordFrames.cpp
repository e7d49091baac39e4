// Frames of the player's record and the first-game guide: the statistics button, the table's clock,
// the guide's pointing arrow.
#include "Draw.h"
#include "Frames.h"
#include "Icons.h"

#include <cmath>

namespace art {
namespace {

void statsButton(cairo_t* cr) {
  drawRoundButton(cr, 55, 53, 49, hex("#b58cff"), hex("#6a3fd0"));
  // Three rising bars on a base line.
  const double base = 78, w = 14;
  const double heights[3] = {20, 32, 46};
  for (int i = 0; i < 3; ++i) {
    const double x = 30 + i * 19;
    roundRect(cr, x, base - heights[i], w, heights[i], 3);
    setColor(cr, {1, 1, 1}, 0.96);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 25, base + 3);
  cairo_line_to(cr, 85, base + 3);
  setColor(cr, {1, 1, 1}, 0.85);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void clock(cairo_t* cr) {
  const double c = 18, r = 14;
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  setColor(cr, hex("#10301c"), 0.35);
  cairo_fill_preserve(cr);
  setColor(cr, hex("#f4ecd0"));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, c, c);
  cairo_line_to(cr, c, c - 9);
  cairo_move_to(cr, c, c);
  cairo_line_to(cr, c + 7, c + 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
}

void arrowPath(cairo_t* cr) {
  cairo_move_to(cr, 45, 84);
  cairo_line_to(cr, 82, 44);
  cairo_line_to(cr, 60, 44);
  cairo_line_to(cr, 60, 6);
  cairo_line_to(cr, 30, 6);
  cairo_line_to(cr, 30, 44);
  cairo_line_to(cr, 8, 44);
  cairo_close_path(cr);
}

// A fat golden arrow pointing down, for the guide to point at a place on the table.
void pointer(cairo_t* cr) {
  arrowPath(cr);
  fillVertical(cr, 6, 84, hex("#fff1a8"), hex("#f0a21c"));
  arrowPath(cr);  // the fill used the path up
  setColor(cr, hex("#8a4a08"));
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

void addRecordFrames(std::vector<Frame>& out) {
  const int S = kSheetInterface;
  out.push_back({"ui/icon_stats.png", 110, 110, S, statsButton});
  out.push_back({"ui/icon_clock.png", 36, 36, S, clock});
  out.push_back({"ui/pointer.png", 90, 90, S, pointer});
}

}  // namespace art
