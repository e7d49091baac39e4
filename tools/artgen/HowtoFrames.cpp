// Small pictures of the moves for the how-to-play dialog: the foundations, a column, a king on an empty
// column, the stock and its passes, the props. Each is a scene of real card faces drawn small.
#include "Cards.h"
#include "Draw.h"
#include "Frames.h"
#include "Icons.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr int kW = 150, kH = 110;
constexpr double kSmall = 0.55;  // card scale in the pictures

// Card `rank` of `suit` (1 spades, 2 hearts, 3 clubs, 4 diamonds as the sheets number them) with its
// top-left corner at (x, y), small.
void card(cairo_t* cr, double x, double y, int rank, int suit, double angle = 0) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, kSmall, kSmall);
  softShadow(cr, 2, 3, kCardW - 4, kCardH - 4, 8, 3, 0.25);
  drawFront(cr, 0, rank, suit);
  cairo_restore(cr);
}

void back(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, kSmall, kSmall);
  softShadow(cr, 2, 3, kCardW - 4, kCardH - 4, 8, 3, 0.25);
  drawBack(cr, 0);
  cairo_restore(cr);
}

void emptyPlace(cairo_t* cr, double x, double y, const char* letter) {
  const double w = kCardW * kSmall, h = kCardH * kSmall;
  roundRect(cr, x + 1, y + 1, w - 2, h - 2, 5);
  setColor(cr, hex("#1e6b3f"), 0.55);
  cairo_fill_preserve(cr);
  setColor(cr, {1, 1, 1}, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  textPath(cr, Font::SansBold, 26, letter, x + w / 2, y + h / 2);
  setColor(cr, {1, 1, 1}, 0.45);
  cairo_fill(cr);
}

// A bent arrow from (x0, y0) to (x1, y1), bulging upwards.
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1) {
  const double mx = (x0 + x1) / 2, my = std::min(y0, y1) - 18;
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, mx, my, mx, my, x1, y1);
  setColor(cr, hex("#e8731c"));
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The head points along the curve's last direction (from the control point to the tip).
  const double dx = x1 - mx, dy = y1 - my, len = std::sqrt(dx * dx + dy * dy);
  const double ux = dx / len, uy = dy / len;
  const double back = 12, side = 7;
  cairo_move_to(cr, x1 + ux * 3, y1 + uy * 3);
  cairo_line_to(cr, x1 - ux * back - uy * side, y1 - uy * back + ux * side);
  cairo_line_to(cr, x1 - ux * back + uy * side, y1 - uy * back - ux * side);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void felt(cairo_t* cr) {
  roundRect(cr, 0, 0, kW, kH, 10);
  fillVertical(cr, 0, kH, hex("#2f9a5c"), hex("#1f7a45"));
}

void foundations(cairo_t* cr) {
  felt(cr);
  card(cr, 10, 20, 1, 2);
  card(cr, 18, 26, 2, 2);
  card(cr, 26, 32, 3, 2);
  card(cr, 92, 20, 4, 2);
  arrow(cr, 112, 24, 70, 36);
}

void columns(cairo_t* cr) {
  felt(cr);
  card(cr, 20, 8, 8, 1);
  card(cr, 20, 34, 7, 2);
  card(cr, 88, 30, 6, 3, 0.12);
  arrow(cr, 96, 34, 56, 56);
}

void kingPlace(cairo_t* cr) {
  felt(cr);
  emptyPlace(cr, 16, 20, "K");
  card(cr, 88, 22, 13, 4);
  arrow(cr, 96, 26, 54, 40);
}

void stock(cairo_t* cr) {
  felt(cr);
  back(cr, 96, 22);
  card(cr, 10, 22, 9, 3);
  card(cr, 24, 22, 5, 2);
  card(cr, 38, 22, 11, 1);
  arrow(cr, 104, 26, 80, 30);
}

void props(cairo_t* cr) {
  felt(cr);
  const struct {
    double x;
    Glyph glyph;
    const char* top;
    const char* bottom;
  } buttons[3] = {{28, Glyph::Undo, "#7cc4ff", "#2f7fe0"},
                  {75, Glyph::FreeCard, "#c99bff", "#7a45d6"},
                  {122, Glyph::Shuffle, "#ffb45c", "#ee6d1a"}};
  for (const auto& b : buttons) {
    drawRoundButton(cr, b.x, 50, 20, hex(b.top), hex(b.bottom));
    drawGlyph(cr, b.glyph, b.x, 50, 22, {1, 1, 1});
  }
  drawGem(cr, 75, 92, 16);
}

}  // namespace

void addHowtoFrames(std::vector<Frame>& out) {
  const int S = kSheetInterface;
  out.push_back({"howto/foundations.png", kW, kH, S, foundations});
  out.push_back({"howto/columns.png", kW, kH, S, columns});
  out.push_back({"howto/king.png", kW, kH, S, kingPlace});
  out.push_back({"howto/stock.png", kW, kH, S, stock});
  out.push_back({"howto/props.png", kW, kH, S, props});
}

}  // namespace art
