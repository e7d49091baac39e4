// Frames the game's code asks for by name: highlight, pass counter, coin, store lights, calendar, win titles, stars.
#include "Cards.h"
#include "Draw.h"
#include "Frames.h"
#include "Icons.h"

#include <cmath>

namespace art {
namespace {

// Draws small pictures with cairo and lists them for the sheet builder. addGameFrames appends one
// entry per picture, holding its name, size, sheet and drawing callback; nothing is painted until
// a callback runs. Coordinates are written for the size given at registration, so a change to one
// needs the same change in the other. Within a picture the layers go back to front, and the
// current path, colour and line settings of the cairo context carry from step to step. Related
// pictures share one function with a flag, which keeps their outlines aligned.
void highlight(cairo_t* cr) {
  // A golden glow hugging a 92 x 126 card centred in the 104 x 138 frame.
  const double x = 6, y = 6, w = kCardW, h = kCardH;
  // Ring i lies 0.9 * i outside the card and its stroke reaches 0.9 either way, so neighbours
  // overlap by half and their faint alphas add up. Ring 6 starts at 6 - 5.4 = 0.6, which uses up
  // the margin of 6.
  for (int i = 6; i >= 1; --i) {
    roundRect(cr, x - i * 0.9, y - i * 0.9, w + i * 1.8, h + i * 1.8, 7 + i * 0.9);
    setColor(cr, hex("#ffd84a"), 0.09);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  // The path starts at 5.5 and the stroke is 3 wide, so the border covers 4 to 7: 2 outside the
  // card edge and 1 over it.
  roundRect(cr, x - 0.5, y - 0.5, w + 1, h + 1, 7.5);
  setColor(cr, hex("#ffe27a"));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 6);
  setColor(cr, hex("#fff6c8"), 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void passSlot(cairo_t* cr, bool left) {
  const double w = 80, h = 114;
  roundRect(cr, 2, 2, w - 4, h - 4, 9);
  setColor(cr, {0, 0, 0}, 0.22);
  // The path is kept so that the same outline can be stroked next.
  cairo_fill_preserve(cr);
  setColor(cr, {1, 1, 1}, left ? 0.55 : 0.3);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  const double cx = w / 2, cy = h / 2 + 4, r = 20;
  const Rgb ink = left ? hex("#ffffff") : hex("#9aa3ad");
  // Angles grow clockwise because y points down. The arc runs from 27 to 297 degrees and leaves a
  // quarter open at the right for the arrowhead.
  cairo_arc(cr, cx, cy, r, M_PI * 0.15, M_PI * 1.65);
  setColor(cr, ink, left ? 0.95 : 0.7);
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Must equal the end angle of the arc above, or the head comes off the line.
  double a = M_PI * 1.65;
  cairo_save(cr);
  cairo_translate(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  // A quarter turn past the radius gives the tangent, so the tip at (9, 0) points onward along the
  // arc.
  cairo_rotate(cr, a + M_PI / 2);
  cairo_move_to(cr, 9, 0);
  cairo_line_to(cr, -5, -8);
  cairo_line_to(cr, -5, 8);
  cairo_close_path(cr);
  // Path points are transformed as they are added, so restoring here drops the rotation but leaves
  // the triangle in place for the fill.
  cairo_restore(cr);
  cairo_fill(cr);
  if (!left) {
    cairo_arc(cr, cx, cy, r + 9, 0, 2 * M_PI);
    // The move starts a new subpath; without it a line would join the circle to the slash. The
    // factor 0.7 is close to cos 45°, so the slash ends on the circle.
    cairo_move_to(cr, cx - (r + 9) * 0.7, cy + (r + 9) * 0.7);
    cairo_line_to(cr, cx + (r + 9) * 0.7, cy - (r + 9) * 0.7);
    setColor(cr, hex("#e5484d"), 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
}

void storeEntry(cairo_t* cr, int lit) {
  // lit: 0 none, 1 even bulbs, 2 odd bulbs.
  const double s = 140, cx = s / 2, cy = s / 2;
  roundRect(cr, 8, 12, s - 16, s - 20, 22);
  setColor(cr, {0, 0, 0}, 0.3);
  cairo_fill(cr);
  roundRect(cr, 8, 8, s - 16, s - 20, 22);
  fillVertical(cr, 8, s - 12, hex("#ff5b5b"), hex("#b21f3a"));
  roundRect(cr, 8, 8, s - 16, s - 20, 22);
  setColor(cr, hex("#ffd34d"));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  roundRect(cr, 22, 22, s - 44, s - 48, 14);
  fillVertical(cr, 22, s - 26, hex("#7a1030"), hex("#4a0a22"));
  drawCoinPile(cr, cx, cy - 8, 70, 2);
  roundRect(cr, 30, s - 44, s - 60, 24, 12);
  setColor(cr, hex("#ffd34d"));
  cairo_fill(cr);
  outlinedText(cr, Font::SansBold, 15, "SHOP", cx, s - 32, hex("#7a1030"), hex("#ffe9a0"), 0.4);
  // Marquee bulbs around the sign.
  const int n = 16;
  for (int i = 0; i < n; ++i) {
    // The bulb's place round the sign, counted in sides: the whole part picks the side, the rest
    // is the way along it. Bulb 5 gives 5 / 16 * 4 = 1.25, so side 1 and f 0.25, at (125, 41.5).
    double t = i / double(n);
    double px, py;
    double per = t * 4;
    int side = static_cast<int>(per);
    double f = per - side;
    const double x0 = 15, y0 = 15, x1 = s - 15, y1 = s - 19;
    // The walk goes clockwise, so the bottom and left sides run backwards. The default case is
    // side 3, as per stays below 4.
    switch (side) {
      case 0:
        px = x0 + f * (x1 - x0);
        py = y0;
        break;
      case 1:
        px = x1;
        py = y0 + f * (y1 - y0);
        break;
      case 2:
        px = x1 - f * (x1 - x0);
        py = y1;
        break;
      default:
        px = x0;
        py = y1 - f * (y1 - y0);
        break;
    }
    // With lit 2, bulb 3 is on and bulb 4 is off. The bulb count is even, so the alternation also
    // holds where bulb 15 meets bulb 0.
    bool on = lit != 0 && (i % 2 == (lit == 1 ? 0 : 1));
    if (on) {
      // The halo fades to nothing at radius 8 and goes under the bulb.
      cairo_arc(cr, px, py, 8, 0, 2 * M_PI);
      fillRadial(cr, px, py, 8, hex("#fff7c2"), hex("#ffd34d"), 0.9, 0);
    }
    cairo_arc(cr, px, py, 3.6, 0, 2 * M_PI);
    setColor(cr, on ? hex("#fffbe0") : hex("#b8862a"));
    cairo_fill(cr);
  }
}

// Both states use the same outlines and differ only in colours and rim width, so swapping one for
// the other doesn't shift the cell.
void dayCell(cairo_t* cr, bool selected) {
  const double w = 68, h = 58;
  roundRect(cr, 3, 4, w - 6, h - 6, 12);
  setColor(cr, {0, 0, 0}, 0.12);
  cairo_fill(cr);
  roundRect(cr, 3, 2, w - 6, h - 6, 12);
  if (selected) {
    fillVertical(cr, 2, h - 4, hex("#ffb43d"), hex("#f0741a"));
    roundRect(cr, 3, 2, w - 6, h - 6, 12);
    setColor(cr, hex("#ffe6a8"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  } else {
    fillVertical(cr, 2, h - 4, hex("#fffdf7"), hex("#efe6d4"));
    roundRect(cr, 3, 2, w - 6, h - 6, 12);
    setColor(cr, hex("#d8c9a8"));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void silverMedal(cairo_t* cr) {
  const double cx = 16, cy = 14;
  cairo_arc(cr, cx, cy, 11.5, 0, 2 * M_PI);
  fillRadial(cr, cx - 3, cy - 4, 16, hex("#ffffff"), hex("#8e9aa8"));
  cairo_arc(cr, cx, cy, 11.5, 0, 2 * M_PI);
  setColor(cr, hex("#5b6775"));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 5.5, cy + 0.5);
  cairo_line_to(cr, cx - 1.5, cy + 4.5);
  cairo_line_to(cr, cx + 6, cy - 4.5);
  setColor(cr, hex("#2f9a1e"));
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The inner radius is only 0.22 of the outer one, which makes the four points thin.
void sparkle(cairo_t* cr, double x, double y, double r, double alpha) {
  starPath(cr, x, y, r, r * 0.22, 4);
  setColor(cr, hex("#fffbe6"), alpha);
  cairo_fill(cr);
}

// The text size is fixed and nothing fits it to the 560 wide frame, so a longer title needs a
// smaller size.
void winTitle(cairo_t* cr, const char* text, const Rgb& top, const Rgb& bottom, const Rgb& rim) {
  const double w = 560, h = 150, cx = w / 2, cy = h / 2 + 4;
  const double size = 86;
  // Depth, then a thick outline, then the gradient face with a shine band.
  textPath(cr, Font::SansBold, size, text, cx, cy + 6);
  // The dark copy sits 6 lower and its stroke reaches 7 beyond the letters, so it shows below the
  // rim, which reaches only 6.
  setColor(cr, rim.darker(0.45));
  cairo_set_line_width(cr, 14);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  textPath(cr, Font::SansBold, size, text, cx, cy);
  setColor(cr, rim);
  cairo_set_line_width(cr, 12);
  // Each stroke is centred on the letter edge. The rim reaches 6 outward, the white line then
  // covers the nearest 2, and the final fill hides the inner halves.
  cairo_stroke_preserve(cr);
  setColor(cr, hex("#ffffff"));
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - size / 2, 0, cy + size / 2);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  // The stops at 0.48 and 0.52 are about 3.4 units apart at size 86, so the colour changes sharply
  // and reads as a shine edge.
  cairo_pattern_add_color_stop_rgb(p, 0.48, top.mix(bottom, 0.4).r, top.mix(bottom, 0.4).g, top.mix(bottom, 0.4).b);
  cairo_pattern_add_color_stop_rgb(p, 0.52, bottom.r, bottom.g, bottom.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.darker(0.2).r, bottom.darker(0.2).g, bottom.darker(0.2).b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this one must be released here.
  cairo_pattern_destroy(p);
  sparkle(cr, 40, 36, 16, 0.95);
  sparkle(cr, w - 38, 40, 12, 0.9);
  sparkle(cr, w - 70, h - 24, 9, 0.8);
  sparkle(cr, 70, h - 20, 8, 0.8);
}

// The star's radius of 108 plus half its 3 wide outline gives 109.5, just inside the half frame of
// 110.
void bonusBadge(cairo_t* cr) {
  const double c = 110;
  starPath(cr, c, c, 108, 84, 20);
  fillRadial(cr, c, c, 108, hex("#ffe066"), hex("#f59f00"));
  starPath(cr, c, c, 108, 84, 20);
  setColor(cr, hex("#a65b00"));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, c, c, 74, 0, 2 * M_PI);
  fillVertical(cr, c - 74, c + 74, hex("#ff5a5a"), hex("#c2182f"));
  cairo_arc(cr, c, c, 74, 0, 2 * M_PI);
  setColor(cr, hex("#fff1c1"));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  outlinedText(cr, Font::SansBold, 54, "150%", c, c - 6, hex("#ffffff"), hex("#7a0c1c"), 3);
  outlinedText(cr, Font::SansBold, 20, "BONUS", c, c + 40, hex("#ffe27a"), hex("#7a0c1c"), 1.5);
}

void pageStar(cairo_t* cr, bool filled) {
  if (filled) {
    drawGoldStar(cr, 14, 14.5, 12.5);
  } else {
    starPath(cr, 14, 14.5, 12, 5.8, 5);
    setColor(cr, {0, 0, 0}, 0.25);
    cairo_fill_preserve(cr);
    setColor(cr, hex("#e8e3d6"));
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

}  // namespace

void addGameFrames(std::vector<Frame>& out) {
  const int S = kSheetInterface;
  out.push_back({"8-xuanzhongkuang.png", 104, 138, S, highlight});
  out.push_back({"8-flips.png", 80, 114, S, [](cairo_t* cr) { passSlot(cr, true); }});
  out.push_back({"8-out_of_flips.png", 80, 114, S, [](cairo_t* cr) { passSlot(cr, false); }});
  out.push_back({"8-xxjinbi.png", 40, 40, S, [](cairo_t* cr) { drawCoin(cr, 20, 19.5, 18); }});
  // The first two entries light the even and the odd bulbs, the third none; shown in turn, the
  // first two make the lights seem to run.
  out.push_back({"9-deng1.png", 140, 140, S, [](cairo_t* cr) { storeEntry(cr, 1); }});
  out.push_back({"9-deng2.png", 140, 140, S, [](cairo_t* cr) { storeEntry(cr, 2); }});
  out.push_back({"9-jingtai.png", 140, 140, S, [](cairo_t* cr) { storeEntry(cr, 0); }});
  out.push_back({"4-guoqutianshudi.png", 68, 58, S, [](cairo_t* cr) { dayCell(cr, false); }});
  out.push_back({"4-dangtiantianshudi.png", 68, 58, S, [](cairo_t* cr) { dayCell(cr, true); }});
  out.push_back({"4-huangguan1.png", 32, 28, S,
                 [](cairo_t* cr) { drawCrown(cr, 16, 15, 28, 24, hex("#f5b82e"), hex("#e8403a")); }});
  out.push_back({"4-jindutiaohuangguan.png", 32, 28, S, silverMedal});
  out.push_back({"2-megawin.png", 560, 150, S,
                 [](cairo_t* cr) { winTitle(cr, "MEGA WIN", hex("#fff3a0"), hex("#ffb020"), hex("#8a2be2")); }});
  out.push_back({"2-bigwin.png", 560, 150, S,
                 [](cairo_t* cr) { winTitle(cr, "BIG WIN", hex("#fff7c0"), hex("#ffc43a"), hex("#d6336c")); }});
  out.push_back({"2-150.png", 220, 220, S, bonusBadge});
  out.push_back({"10-shixin.png", 28, 28, S, [](cairo_t* cr) { pageStar(cr, true); }});
  out.push_back({"10-kongxin.png", 28, 28, S, [](cairo_t* cr) { pageStar(cr, false); }});
}

}  // namespace art
