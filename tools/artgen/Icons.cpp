/*
 * Draws coins, gems, crowns, stars, gift boxes, round buttons and symbols as cairo vector shapes.
 * Sizes and offsets are fractions of the radius or size passed in, so a picture keeps its
 * proportions at different scales. The painters work from back to front: they build a path, set a
 * colour, then fill or stroke, which uses the path up unless a preserve call keeps it.
 * drawCoinPile reuses drawCoin, and drawGlyph builds on small helpers for arrows and cards. Apart
 * from drawGlyph, the public painters leave the caller's colour and pen settings changed.
 */
#include "Icons.h"

#include <cmath>

namespace art {
namespace {

const Rgb kGoldLight = hex("#fff1a8"), kGold = hex("#f7c23a"), kGoldDark = hex("#b9770e"), kBrown = hex("#6b3d0a");

// Strokes and uses up the current path. It also replaces the current colour and leaves round joins
// and caps behind, so a caller that needs another colour next must set it again.
void strokeWith(cairo_t* cr, const Rgb& c, double w, double alpha = 1) {
  setColor(cr, c, alpha);
  cairo_set_line_width(cr, w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// At angle 0 the head points right, with its tip s ahead of (x, y) and its back edge 0.6 * s
// behind. It fills with the current colour, and the path must be empty beforehand or leftovers
// would be filled too.
void arrowHead(cairo_t* cr, double x, double y, double angle, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, s, 0);
  cairo_line_to(cr, -s * 0.6, -s * 0.8);
  cairo_line_to(cr, -s * 0.6, s * 0.8);
  cairo_close_path(cr);
  cairo_restore(cr);
  cairo_fill(cr);
}

// The card turns about its own centre. Its colour is set inside the save, so the caller's colour
// returns afterwards.
void miniCard(cairo_t* cr, double cx, double cy, double w, double h, double angle, const Rgb& ink) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  roundRect(cr, -w / 2, -h / 2, w, h, w * 0.15);
  setColor(cr, ink);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void drawCoin(cairo_t* cr, double cx, double cy, double r) {
  // A darker disc slightly lower shows as the coin's thick edge. It makes the coin reach 1.06 * r
  // below the centre.
  cairo_arc(cr, cx, cy + r * 0.06, r, 0, 2 * M_PI);
  setColor(cr, kGoldDark.darker(0.2));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.97, 0, 2 * M_PI);
  fillRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 1.5, kGoldLight, kGoldDark);
  cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * M_PI);
  // The inner disc is lit from the lower right, opposite to the outer one, so it looks pressed
  // into the coin.
  fillRadial(cr, cx + r * 0.2, cy + r * 0.25, r * 1.1, kGold, hex("#e09a1c"));
  cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * M_PI);
  strokeWith(cr, kGoldDark, r * 0.06);
  starPath(cr, cx, cy, r * 0.46, r * 0.2, 5);
  setColor(cr, kGoldLight);
  cairo_fill_preserve(cr);
  strokeWith(cr, kGoldDark, r * 0.05);
  cairo_arc(cr, cx - r * 0.38, cy - r * 0.42, r * 0.16, 0, 2 * M_PI);
  setColor(cr, {1, 1, 1}, 0.7);
  cairo_fill(cr);
}

void drawGem(cairo_t* cr, double cx, double cy, double size) {
  const double w = size, h = size * 0.86;
  // These are the three levels on which the facets meet. With size 100 and cy 0, the top is at
  // -36.1, the widest line at -10.3 and the point at 43.
  const double top = cy - h * 0.42, girdle = cy - h * 0.12, bottom = cy + h * 0.5;
  const Rgb dark = hex("#1560c9"), mid = hex("#3fa2ff"), light = hex("#bfe6ff");
  cairo_move_to(cr, cx - w * 0.28, top);
  cairo_line_to(cr, cx + w * 0.28, top);
  cairo_line_to(cr, cx + w * 0.5, girdle);
  cairo_line_to(cr, cx, bottom);
  cairo_line_to(cr, cx - w * 0.5, girdle);
  cairo_close_path(cr);
  // The whole outline is filled first. The left lower facet and the two upper corners are never
  // painted over, so they keep this middle blue.
  setColor(cr, mid);
  cairo_fill_preserve(cr);
  strokeWith(cr, hex("#0b3c84"), size * 0.04);
  // Facets.
  cairo_move_to(cr, cx - w * 0.28, top);
  cairo_line_to(cr, cx - w * 0.14, girdle);
  cairo_line_to(cr, cx + w * 0.14, girdle);
  cairo_line_to(cr, cx + w * 0.28, top);
  cairo_close_path(cr);
  setColor(cr, light);
  cairo_fill(cr);
  cairo_move_to(cr, cx - w * 0.14, girdle);
  cairo_line_to(cr, cx, bottom);
  cairo_line_to(cr, cx + w * 0.14, girdle);
  cairo_close_path(cr);
  setColor(cr, hex("#7cc4ff"));
  cairo_fill(cr);
  cairo_move_to(cr, cx + w * 0.14, girdle);
  cairo_line_to(cr, cx, bottom);
  cairo_line_to(cr, cx + w * 0.5, girdle);
  cairo_close_path(cr);
  setColor(cr, dark);
  cairo_fill(cr);
  // The widest line is drawn after the facets, since their fills would cover it.
  cairo_move_to(cr, cx - w * 0.5, girdle);
  cairo_line_to(cr, cx + w * 0.5, girdle);
  strokeWith(cr, hex("#0b3c84"), size * 0.025, 0.6);
  starPath(cr, cx - w * 0.14, top + h * 0.12, size * 0.1, size * 0.03, 4);
  setColor(cr, {1, 1, 1}, 0.95);
  cairo_fill(cr);
}

void drawCrown(cairo_t* cr, double cx, double cy, double w, double h, const Rgb& metal, const Rgb& jewel) {
  // base is where the points meet the band. For a 28 by 24 crown centred at (16, 15), the left
  // edge is 2, base is 22.2 and the band is about 5.3 high.
  const double x0 = cx - w / 2, base = cy + h * 0.3, band = h * 0.22;
  // The outline zigzags from left to right: tip, valley, higher middle tip, valley, tip. The sides
  // lean inwards by 6% of the width towards the base.
  cairo_move_to(cr, x0 + w * 0.06, base);
  cairo_line_to(cr, x0, cy - h * 0.3);
  cairo_line_to(cr, x0 + w * 0.27, cy - h * 0.02);
  cairo_line_to(cr, cx, cy - h * 0.46);
  cairo_line_to(cr, x0 + w * 0.73, cy - h * 0.02);
  cairo_line_to(cr, x0 + w, cy - h * 0.3);
  cairo_line_to(cr, x0 + w * 0.94, base);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - h / 2, 0, base);
  Rgb l = metal.lighter(0.55), d = metal.darker(0.25);
  cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
  cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  strokeWith(cr, metal.darker(0.55), w * 0.045);
  // The band starts a fifth of its height above base, so it hides the lower edge of the points.
  roundRect(cr, x0 + w * 0.04, base - band * 0.2, w * 0.92, band, band * 0.3);
  setColor(cr, metal.darker(0.1));
  cairo_fill_preserve(cr);
  strokeWith(cr, metal.darker(0.55), w * 0.04);
  // These repeat the three tip positions of the outline above; if one changes, the other must
  // follow or the balls come loose from the points.
  const double tips[3][2] = {{x0, cy - h * 0.3}, {cx, cy - h * 0.46}, {x0 + w, cy - h * 0.3}};
  for (const auto& t : tips) {
    cairo_arc(cr, t[0], t[1], w * 0.075, 0, 2 * M_PI);
    setColor(cr, metal.lighter(0.4));
    cairo_fill_preserve(cr);
    strokeWith(cr, metal.darker(0.55), w * 0.03);
  }
  // The band runs from -0.2 to 0.8 of its height around base, so 0.3 is its exact middle.
  cairo_arc(cr, cx, base + band * 0.3, w * 0.08, 0, 2 * M_PI);
  setColor(cr, jewel);
  cairo_fill_preserve(cr);
  strokeWith(cr, metal.darker(0.55), w * 0.03);
}

void drawGoldStar(cairo_t* cr, double cx, double cy, double r) {
  // Only the stroke is painted. Half its width, 0.08 * r, stands out around the gold star, and the
  // small downward shift makes the brown edge heavier at the bottom.
  starPath(cr, cx, cy + r * 0.05, r, r * 0.48, 5);
  setColor(cr, kBrown);
  cairo_set_line_width(cr, r * 0.16);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  starPath(cr, cx, cy, r, r * 0.48, 5);
  fillRadial(cr, cx - r * 0.25, cy - r * 0.35, r * 1.3, kGoldLight, hex("#e8990f"));
  starPath(cr, cx, cy, r, r * 0.48, 5);
  strokeWith(cr, kGoldDark, r * 0.07);
  // A small translucent star, moved up and left, serves as the highlight.
  starPath(cr, cx - r * 0.08, cy - r * 0.1, r * 0.45, r * 0.2, 5);
  setColor(cr, {1, 1, 1}, 0.35);
  cairo_fill(cr);
}

void drawGiftBox(cairo_t* cr, double cx, double cy, double size, bool open) {
  const double w = size * 0.7, h = size * 0.5;
  const double x = cx - w / 2, y = cy - h * 0.2;
  const Rgb red = hex("#e8403a"), redDark = hex("#a51d1d"), ribbon = hex("#ffd24a");
  const double lidW = w * 1.12, lidH = h * 0.3;
  // The lid: on the box, or leaning against its side behind it.
  auto lid = [&] {
    cairo_save(cr);
    if (open) {
      cairo_translate(cr, cx + w * 0.42, y + h * 0.02);
      // 1.25 radians is about 72 degrees, so the lid leans almost upright against the right side.
      cairo_rotate(cr, 1.25);
    } else {
      cairo_translate(cr, cx, y - lidH * 0.35);
    }
    roundRect(cr, -lidW / 2, -lidH / 2, lidW, lidH, size * 0.03);
    fillVertical(cr, -lidH / 2, lidH / 2, hex("#ff6a5c"), red);
    roundRect(cr, -lidW / 2, -lidH / 2, lidW, lidH, size * 0.03);
    strokeWith(cr, hex("#6e1010"), size * 0.02);
    cairo_rectangle(cr, -w * 0.09, -lidH / 2, w * 0.18, lidH);
    setColor(cr, ribbon);
    cairo_fill(cr);
    if (!open) {
      // The values -1 and 1 mirror one bow loop. Each curve starts and ends at the same point, so
      // it fills as a closed loop.
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 0, -lidH / 2);
        cairo_curve_to(cr, side * w * 0.35, -lidH * 2.2, side * w * 0.42, -lidH * 0.4, 0, -lidH / 2);
        setColor(cr, ribbon);
        cairo_fill_preserve(cr);
        strokeWith(cr, hex("#c98a10"), size * 0.015);
      }
    }
    cairo_restore(cr);
  };
  if (open) {
    lid();
  } else {
    // Only the closed box gets a glow behind it, fading out at half the icon size.
    cairo_arc(cr, cx, cy, size * 0.5, 0, 2 * M_PI);
    fillRadial(cr, cx, cy, size * 0.5, hex("#fff3b0"), hex("#fff3b0"), 0.75, 0);
  }
  roundRect(cr, x, y, w, h, size * 0.04);
  fillVertical(cr, y, y + h, red, redDark);
  roundRect(cr, x, y, w, h, size * 0.04);
  strokeWith(cr, hex("#6e1010"), size * 0.02);
  if (open) {
    roundRect(cr, x + w * 0.08, y + h * 0.04, w * 0.84, h * 0.2, size * 0.02);
    setColor(cr, hex("#5a0d0d"));
    cairo_fill(cr);
    // The ribbon starts at 0.24 of the height, where the dark opening ends, and 0.76 takes it to
    // the bottom.
    cairo_rectangle(cr, cx - w * 0.09, y + h * 0.24, w * 0.18, h * 0.76);
    setColor(cr, ribbon);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
      // The three sparkles step right by a fifth of the box width and alternate between 0.3 and
      // 0.5 of its height above the rim.
      starPath(cr, cx - w * 0.25 + i * w * 0.2, y - h * (0.3 + 0.2 * (i % 2)), size * 0.05, size * 0.018, 4);
      setColor(cr, hex("#fff3b0"));
      cairo_fill(cr);
    }
  } else {
    cairo_rectangle(cr, cx - w * 0.09, y, w * 0.18, h);
    setColor(cr, ribbon);
    cairo_fill(cr);
    lid();
  }
}

// Levels of 3 and more show a chest and level 2 three stacks. Everything lower, including 0 and
// negative numbers, gives two short stacks and a loose coin.
void drawCoinPile(cairo_t* cr, double cx, double cy, double size, int level) {
  const double r = size * 0.17;
  auto stack = [&](double x, double yBase, int n) {
    for (int i = 0; i < n; ++i) {
      // Coins are painted from the bottom up, so each covers part of the one below. At size 70 the
      // radius is 11.9 and the step about 3.8.
      double y = yBase - i * r * 0.32;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      // Flattening the height to 0.42 turns circles into ellipses seen at an angle. It shrinks the
      // edge offset too: 0.25 * r becomes about 0.1 * r.
      cairo_scale(cr, 1, 0.42);
      cairo_arc(cr, 0, 0.25 * r, r, 0, 2 * M_PI);
      setColor(cr, kGoldDark);
      cairo_fill(cr);
      cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
      fillRadial(cr, -r * 0.3, -r * 0.3, r * 1.5, kGoldLight, kGold);
      cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
      // The scale is dropped before stroking but the ellipse stays in the path. Stroking under the
      // scale would make the line thinner at the top and bottom than at the sides.
      cairo_restore(cr);
      strokeWith(cr, kGoldDark, size * 0.012);
    }
  };
  const double base = cy + size * 0.32;
  if (level >= 3) {
    // A small chest spilling coins.
    double w = size * 0.78, h = size * 0.42, x = cx - w / 2, y = base - h;
    roundRect(cr, x, y, w, h, size * 0.04);
    fillVertical(cr, y, y + h, hex("#a0612a"), hex("#6b3a14"));
    roundRect(cr, x, y, w, h, size * 0.04);
    strokeWith(cr, hex("#3d1f08"), size * 0.02);
    cairo_rectangle(cr, x, y + h * 0.2, w, h * 0.12);
    setColor(cr, kGold);
    cairo_fill(cr);
    roundRect(cr, cx - size * 0.06, y + h * 0.1, size * 0.12, h * 0.34, size * 0.02);
    setColor(cr, kGold);
    cairo_fill(cr);
    // Six coins spread from 0.12 to 0.87 of the chest's width, alternating between two heights so
    // that they look heaped and not lined up.
    for (int i = 0; i < 6; ++i) drawCoin(cr, x + w * (0.12 + i * 0.15), y - r * (0.3 + 0.5 * (i % 2)), r * 0.95);
    drawCoin(cr, cx, y - r * 1.2, r);
  } else if (level == 2) {
    stack(cx - r * 1.6, base, 5);
    stack(cx + r * 1.6, base, 4);
    // The tall middle stack is painted last and stands slightly lower, which puts it in front of
    // the other two.
    stack(cx, base + r * 0.3, 7);
  } else {
    stack(cx - r * 0.9, base, 3);
    stack(cx + r * 0.9, base, 2);
    drawCoin(cr, cx + r * 1.6, base - r * 0.2, r * 0.9);
  }
}

void drawRoundButton(cairo_t* cr, double cx, double cy, double r, const Rgb& top, const Rgb& bottom) {
  cairo_arc(cr, cx, cy + r * 0.07, r, 0, 2 * M_PI);
  setColor(cr, {0, 0, 0}, 0.3);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  setColor(cr, {1, 1, 1});
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * M_PI);
  // The gradient spans the full radius while the disc is 0.9 * r, so it starts and ends 5% in from
  // the pure colours.
  fillVertical(cr, cy - r, cy + r, top, bottom);
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_save(cr);
  // The gloss is a unit circle stretched to an ellipse from 0.84 * r above the centre down to the
  // centre. The inner restore removes the stretch and keeps the path; the outer one removes the
  // clip.
  cairo_translate(cr, cx, cy - r * 0.42);
  cairo_scale(cr, r * 0.72, r * 0.42);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  setColor(cr, {1, 1, 1}, 0.28);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * M_PI);
  strokeWith(cr, bottom.darker(0.3), r * 0.035);
}

// The symbol is centred on (cx, cy) and scaled by s. ink colours the main shape, while some
// symbols add fixed accent colours. The surrounding save and restore contain the changes to pen
// and fill rule.
void drawGlyph(cairo_t* cr, Glyph g, double cx, double cy, double s, const Rgb& ink) {
  cairo_save(cr);
  const double lw = s * 0.11;
  setColor(cr, ink);
  switch (g) {
    case Glyph::Undo: {
      cairo_arc(cr, cx + s * 0.04, cy + s * 0.06, s * 0.3, M_PI * 1.15, M_PI * 2.6);
      strokeWith(cr, ink, lw);
      setColor(cr, ink);
      double a = M_PI * 1.15;
      // The head sits where the arc begins and points a quarter turn back from the radius, against
      // the drawing direction, so the arrow reads as turning anticlockwise.
      arrowHead(cr, cx + s * 0.04 + s * 0.3 * std::cos(a), cy + s * 0.06 + s * 0.3 * std::sin(a), a - M_PI / 2,
                s * 0.18);
      break;
    }
    case Glyph::FreeCard: {
      miniCard(cr, cx - s * 0.06, cy + s * 0.04, s * 0.46, s * 0.62, -0.15, ink);
      // The star takes the card's centre and its tilt of -0.15, so it looks printed on it.
      starPath(cr, cx - s * 0.06, cy + s * 0.04, s * 0.16, s * 0.07, 5, -0.15);
      setColor(cr, hex("#f7a21b"));
      cairo_fill(cr);
      starPath(cr, cx + s * 0.27, cy - s * 0.28, s * 0.12, s * 0.04, 4);
      setColor(cr, ink);
      cairo_fill(cr);
      break;
    }
    case Glyph::Shuffle: {
      const double x0 = cx - s * 0.32, x1 = cx + s * 0.22, dy = s * 0.2;
      cairo_move_to(cr, x0, cy - dy);
      // The two curves mirror each other about cy. They share one stroke, so their crossing is
      // painted once.
      cairo_curve_to(cr, cx - s * 0.05, cy - dy, cx - s * 0.02, cy + dy, x1, cy + dy);
      cairo_move_to(cr, x0, cy + dy);
      cairo_curve_to(cr, cx - s * 0.05, cy + dy, cx - s * 0.02, cy - dy, x1, cy - dy);
      strokeWith(cr, ink, lw);
      setColor(cr, ink);
      // The head's back edge falls slightly before the end of the line, which leaves no gap
      // between them.
      arrowHead(cr, x1 + s * 0.06, cy + dy, 0, s * 0.14);
      arrowHead(cr, x1 + s * 0.06, cy - dy, 0, s * 0.14);
      break;
    }
    case Glyph::Hint: {
      // The arc leaves a quarter circle open at the bottom, and the next lines join its ends to
      // the narrower neck of the bulb.
      cairo_arc(cr, cx, cy - s * 0.1, s * 0.24, M_PI * 0.75, M_PI * 2.25);
      cairo_line_to(cr, cx + s * 0.1, cy + s * 0.2);
      cairo_line_to(cr, cx - s * 0.1, cy + s * 0.2);
      cairo_close_path(cr);
      setColor(cr, ink);
      cairo_fill(cr);
      roundRect(cr, cx - s * 0.11, cy + s * 0.24, s * 0.22, s * 0.07, s * 0.03);
      roundRect(cr, cx - s * 0.09, cy + s * 0.34, s * 0.18, s * 0.06, s * 0.03);
      cairo_fill(cr);
      for (int i = -2; i <= 2; ++i) {
        // The five rays are 0.55 radians apart, about 31.5 degrees, and centred on straight up.
        double a = -M_PI / 2 + i * 0.55;
        cairo_move_to(cr, cx + s * 0.33 * std::cos(a), cy - s * 0.1 + s * 0.33 * std::sin(a));
        cairo_line_to(cr, cx + s * 0.43 * std::cos(a), cy - s * 0.1 + s * 0.43 * std::sin(a));
      }
      strokeWith(cr, ink, lw * 0.6);
      break;
    }
    case Glyph::Settings: {
      const int teeth = 8;
      cairo_new_sub_path(cr);
      for (int i = 0; i < teeth * 4; ++i) {
        double a = i * M_PI * 2 / (teeth * 4);
        // Four points make one tooth: two on the outer radius, then two on the inner. Eight teeth
        // therefore need 32 points.
        double r = (i % 4 < 2) ? s * 0.38 : s * 0.29;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
      }
      cairo_close_path(cr);
      // Starting a new subpath stops cairo from drawing a line from the rim to the hub circle.
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, cx, cy, s * 0.13, 2 * M_PI, 0);
      // The even-odd rule leaves the hub as a hole, so whatever lies behind the symbol shows
      // through it.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      setColor(cr, ink);
      cairo_fill(cr);
      break;
    }
    case Glyph::Exit: {
      roundRect(cr, cx - s * 0.32, cy - s * 0.34, s * 0.36, s * 0.68, s * 0.04);
      strokeWith(cr, ink, lw * 0.8);
      cairo_move_to(cr, cx - s * 0.06, cy);
      cairo_line_to(cr, cx + s * 0.26, cy);
      strokeWith(cr, ink, lw);
      setColor(cr, ink);
      arrowHead(cr, cx + s * 0.3, cy, 0, s * 0.14);
      break;
    }
    case Glyph::Collect: {
      // The darker card goes first, so the lighter one overlaps it and the two stay
      // distinguishable.
      miniCard(cr, cx - s * 0.12, cy + s * 0.1, s * 0.34, s * 0.46, -0.25, ink.darker(0.15));
      miniCard(cr, cx + s * 0.02, cy + s * 0.08, s * 0.34, s * 0.46, 0.05, ink);
      cairo_move_to(cr, cx + s * 0.26, cy + s * 0.1);
      cairo_line_to(cr, cx + s * 0.26, cy - s * 0.22);
      strokeWith(cr, hex("#f7a21b"), lw);
      setColor(cr, hex("#f7a21b"));
      arrowHead(cr, cx + s * 0.26, cy - s * 0.27, -M_PI / 2, s * 0.14);
      break;
    }
    case Glyph::AddFlip: {
      cairo_arc(cr, cx, cy, s * 0.28, M_PI * 0.2, M_PI * 1.7);
      strokeWith(cr, ink, lw);
      setColor(cr, ink);
      double a = M_PI * 1.7;
      // Here the head sits at the end of the arc and points forwards along it, the reverse of the
      // Undo arrow.
      arrowHead(cr, cx + s * 0.28 * std::cos(a), cy + s * 0.28 * std::sin(a), a + M_PI / 2, s * 0.16);
      cairo_move_to(cr, cx - s * 0.12, cy);
      cairo_line_to(cr, cx + s * 0.12, cy);
      cairo_move_to(cr, cx, cy - s * 0.12);
      cairo_line_to(cr, cx, cy + s * 0.12);
      strokeWith(cr, ink, lw * 0.9);
      break;
    }
    case Glyph::Home: {
      cairo_move_to(cr, cx - s * 0.38, cy - s * 0.02);
      cairo_line_to(cr, cx, cy - s * 0.36);
      cairo_line_to(cr, cx + s * 0.38, cy - s * 0.02);
      strokeWith(cr, ink, lw);
      cairo_move_to(cr, cx - s * 0.25, cy - s * 0.08);
      cairo_line_to(cr, cx - s * 0.25, cy + s * 0.32);
      cairo_line_to(cr, cx + s * 0.25, cy + s * 0.32);
      cairo_line_to(cr, cx + s * 0.25, cy - s * 0.08);
      cairo_line_to(cr, cx, cy - s * 0.3);
      cairo_close_path(cr);
      setColor(cr, ink);
      cairo_fill(cr);
      roundRect(cr, cx - s * 0.07, cy + s * 0.1, s * 0.14, s * 0.22, s * 0.02);
      setColor(cr, hex("#2b6fd6"));
      cairo_fill(cr);
      break;
    }
    case Glyph::Play: {
      cairo_move_to(cr, cx - s * 0.16, cy - s * 0.26);
      cairo_line_to(cr, cx + s * 0.28, cy);
      cairo_line_to(cr, cx - s * 0.16, cy + s * 0.26);
      cairo_close_path(cr);
      setColor(cr, ink);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_width(cr, s * 0.08);
      // Stroking the same triangle with round joins after filling it softens its corners and makes
      // it 0.04 * s larger all round.
      cairo_fill_preserve(cr);
      cairo_stroke(cr);
      break;
    }
    case Glyph::Calendar: {
      roundRect(cr, cx - s * 0.36, cy - s * 0.3, s * 0.72, s * 0.64, s * 0.08);
      setColor(cr, ink);
      cairo_fill(cr);
      roundRect(cr, cx - s * 0.36, cy - s * 0.3, s * 0.72, s * 0.18, s * 0.08);
      setColor(cr, hex("#e8403a"));
      cairo_fill(cr);
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
          // The twelve day marks collect in one path and are filled together after the loops.
          cairo_rectangle(cr, cx - s * 0.27 + c * s * 0.145, cy - s * 0.05 + r * s * 0.12, s * 0.09, s * 0.07);
        }
      setColor(cr, hex("#8a95a5"));
      cairo_fill(cr);
      for (int side = -1; side <= 1; side += 2) {
        roundRect(cr, cx + side * s * 0.18 - s * 0.04, cy - s * 0.38, s * 0.08, s * 0.16, s * 0.04);
        setColor(cr, hex("#4a5566"));
        cairo_fill(cr);
      }
      break;
    }
  }
  cairo_restore(cr);
}

}  // namespace art
