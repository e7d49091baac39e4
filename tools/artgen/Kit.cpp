// The interface kit the layouts are built from: buttons, panels, ribbons, bars, switches, icons.
#include "Cards.h"
#include "Draw.h"
#include "Frames.h"
#include "Icons.h"

#include <cmath>
#include <string>

namespace art {
namespace {

// Draws the interface pictures with cairo and lists them with their names, sizes and sheets.
// addKitFrames only stores callbacks; the painting happens when one is run with a context. Most
// drawings stack layers back to front: a shadow, a gradient body, an outline, then a symbol. The
// context's path and line settings carry over between layers, so the order of calls matters and a
// path is either used up or kept on purpose. Colour tables feed the button and prop pictures, and
// what a callback holds must outlive the registering call.
struct ButtonColour {
  const char* name;
  const char* top;
  const char* bottom;
  const char* edge;
};

// Each row gives two pictures, normal and pressed, and its name becomes part of their file names.
// The table has to stay static, because the stored callbacks keep pointers into it.
const ButtonColour kButtonColours[] = {
    {"green", "#7ddc4a", "#2e9b1f", "#1d6612"},  {"blue", "#5bb8ff", "#1f6fd6", "#134a94"},
    {"orange", "#ffc24a", "#f0780f", "#a84c05"}, {"red", "#ff7a66", "#d52b2b", "#8c1515"},
    {"grey", "#d5dae1", "#8c95a3", "#5b6370"},
};

// Pressing moves the face from 1 to 6 and cuts the depth from 7 to 2. Their sum stays 8, so the
// shadow doesn't move and the button seems to sink towards it.
void capsule(cairo_t* cr, const ButtonColour& c, double w, double h, bool pressed) {
  const double depth = pressed ? 2 : 7, r = (h - 8) / 2;
  const double top = pressed ? 6 : 1;
  const Rgb t = hex(c.top), b = hex(c.bottom), e = hex(c.edge);
  roundRect(cr, 2, top + depth, w - 4, h - 9, r);
  setColor(cr, {0, 0, 0}, 0.22);
  cairo_fill(cr);
  // The edge-coloured slab sits at 0.6 of the depth, between face and shadow, and shows below the
  // face as the button's side: 4.2 lower when raised, 1.2 when pressed.
  roundRect(cr, 2, top + depth * 0.6, w - 4, h - 9, r);
  setColor(cr, e);
  cairo_fill(cr);
  roundRect(cr, 2, top, w - 4, h - 9, r);
  fillVertical(cr, top, top + h - 9, pressed ? t.darker(0.12) : t, pressed ? b.darker(0.12) : b);
  // Gloss on the upper half.
  roundRect(cr, 10, top + 4, w - 20, (h - 9) * 0.42, r * 0.7);
  fillVertical(cr, top + 4, top + 4 + (h - 9) * 0.42, {1, 1, 1}, {1, 1, 1}, pressed ? 0.18 : 0.32);
  // The outline comes last so that it covers the borders of the face and the gloss.
  roundRect(cr, 2, top, w - 4, h - 9, r);
  setColor(cr, e);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void closeButton(cairo_t* cr) {
  drawRoundButton(cr, 32, 31, 28, hex("#ff6b5e"), hex("#c62828"));
  cairo_move_to(cr, 22, 21);
  cairo_line_to(cr, 42, 41);
  // A second move keeps the two strokes of the cross apart while one stroke call paints both.
  cairo_move_to(cr, 42, 21);
  cairo_line_to(cr, 22, 41);
  setColor(cr, {1, 1, 1});
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The margin of 10 leaves room for the shadow inside the frame. The outer shape is filled gold and
// the cream one is laid 7 further in, so the rim is what remains visible of the gold.
void panel(cairo_t* cr, double w, double h) {
  const double m = 10, r = 30;
  softShadow(cr, m, m + 4, w - 2 * m, h - 2 * m, r, 8, 0.35);
  roundRect(cr, m, m, w - 2 * m, h - 2 * m, r);
  fillVertical(cr, m, h - m, hex("#ffd768"), hex("#d08a1c"));
  roundRect(cr, m + 7, m + 7, w - 2 * m - 14, h - 2 * m - 14, r - 6);
  fillVertical(cr, m + 7, h - m - 7, hex("#fffaf0"), hex("#f5e6c8"));
  roundRect(cr, m + 7, m + 7, w - 2 * m - 14, h - 2 * m - 14, r - 6);
  setColor(cr, hex("#b8741a"), 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  roundRect(cr, m, m, w - 2 * m, h - 2 * m, r);
  setColor(cr, hex("#7a4a0e"));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The gradient runs from dark at the top to light at the bottom, the reverse of the raised panels,
// which makes the field look sunken.
void innerField(cairo_t* cr, double w, double h) {
  roundRect(cr, 2, 2, w - 4, h - 4, 18);
  fillVertical(cr, 2, h - 2, hex("#e8d6b0"), hex("#f6ead0"));
  roundRect(cr, 2, 2, w - 4, h - 4, 18);
  setColor(cr, hex("#b89a62"));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  roundRect(cr, 4, 5, w - 8, h - 10, 16);
  setColor(cr, {0, 0, 0}, 0.08);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The shape is fixed to a 480 x 110 frame and only the colours vary; the shades of tails, folds
// and outline are derived from base.
void ribbon(cairo_t* cr, const Rgb& base) {
  const double w = 480;
  const Rgb dark = base.darker(0.35), light = base.lighter(0.25);
  // One body draws both tails. Subtracting side * 70 moves inwards from either edge: to 70 on the
  // left and to 410 on the right.
  for (int side = -1; side <= 1; side += 2) {
    double xo = side < 0 ? 0 : w;
    cairo_move_to(cr, xo, 36);
    cairo_line_to(cr, xo - side * 70, 36);
    cairo_line_to(cr, xo - side * 70, 100);
    cairo_line_to(cr, xo, 100);
    // The notch point lies halfway between 36 and 100, cut 22 into the tail's outer end.
    cairo_line_to(cr, xo - side * 22, 68);
    cairo_close_path(cr);
    setColor(cr, dark);
    cairo_fill(cr);
    // This triangle joins the band's lower corner at (50, 86) to the tail's lower inner corner at
    // (70, 100), so the ribbon seems to fold behind itself.
    cairo_move_to(cr, xo - side * 50, 86);
    cairo_line_to(cr, xo - side * 70, 100);
    cairo_line_to(cr, xo - side * 70, 86);
    cairo_close_path(cr);
    setColor(cr, dark.darker(0.4));
    cairo_fill(cr);
  }
  // The band is drawn after the tails because it must cover their inner ends: it starts at 50
  // while the left tail reaches 70.
  cairo_move_to(cr, 50, 14);
  cairo_curve_to(cr, 170, 2, 310, 2, 430, 14);
  cairo_line_to(cr, 430, 86);
  // The lower curve is the upper one moved down by 72, drawn backwards, so the band keeps its
  // height: 14 to 86 at the ends and 5 to 77 in the middle.
  cairo_curve_to(cr, 310, 74, 170, 74, 50, 86);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 8, 0, 86);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, base.darker(0.1).r, base.darker(0.1).g, base.darker(0.1).b);
  cairo_set_source(cr, p);
  // The path is kept for the outline below; the pattern can go first, since the context holds its
  // own reference.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setColor(cr, dark.darker(0.3));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 58, 22);
  cairo_curve_to(cr, 170, 11, 310, 11, 422, 22);
  setColor(cr, {1, 1, 1}, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void glow(cairo_t* cr) {
  const double c = 150;
  // Sixteen thin triangles, one every 22.5 degrees and 0.16 radians wide, gather in a single path,
  // so one fill gives them all the same gradient.
  for (int i = 0; i < 16; ++i) {
    double a = i * M_PI / 8;
    cairo_move_to(cr, c, c);
    cairo_line_to(cr, c + 150 * std::cos(a - 0.08), c + 150 * std::sin(a - 0.08));
    cairo_line_to(cr, c + 150 * std::cos(a + 0.08), c + 150 * std::sin(a + 0.08));
    cairo_close_path(cr);
  }
  fillRadial(cr, c, c, 150, hex("#fff3b0"), hex("#ffcf40"), 0.5, 0);
  // A full disc over the rays brightens the middle. Both gradients end at alpha 0 at radius 150,
  // so no hard edge shows at the frame.
  cairo_arc(cr, c, c, 150, 0, 2 * M_PI);
  fillRadial(cr, c, c, 150, hex("#fff8d0"), hex("#ffd24a"), 0.85, 0);
}

void divider(cairo_t* cr) {
  cairo_rectangle(cr, 0, 2, 480, 4);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 480, 0);
  // The three stops share one gold and differ only in alpha, so the line fades out towards both
  // ends.
  cairo_pattern_add_color_stop_rgba(p, 0, 0.85, 0.6, 0.15, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 0.85, 0.6, 0.15, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.6, 0.15, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The gold strip lies on the inner edge: at the bottom of the top bar and at the top of the bottom
// bar.
void bar(cairo_t* cr, double w, double h, bool top) {
  cairo_rectangle(cr, 0, 0, w, h);
  if (top) {
    fillVertical(cr, 0, h, hex("#061a12"), hex("#0b2a1e"), 0.82);
    cairo_rectangle(cr, 0, h - 4, w, 4);
  } else {
    fillVertical(cr, 0, h, hex("#0b2a1e"), hex("#061a12"), 0.82);
    cairo_rectangle(cr, 0, 0, w, 4);
  }
  // Only the strip must be in the path here, so this relies on the fill above having used up the
  // full rectangle. The gradient spans the whole bar, so the strip shows just one end of it: the
  // darker gold in the top bar, the lighter in the bottom one.
  fillVertical(cr, 0, h, hex("#f2c14e"), hex("#c98a1a"));
}

// The closing stroke leaves the path empty, so the callers that add a letter can start a new one
// straight away.
void slot(cairo_t* cr) {
  roundRect(cr, 2, 2, kCardW - 4, kCardH - 4, 7);
  setColor(cr, {0, 0, 0}, 0.18);
  cairo_fill_preserve(cr);
  setColor(cr, {1, 1, 1}, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void logo(cairo_t* cr) {
  const double w = 520, h = 200;
  // Three fanned cards behind the title.
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    // The transforms act on the card from the last to the first: its middle goes to the origin, it
    // is scaled and turned there, then moved into place. Hence each card turns about its own
    // middle.
    cairo_translate(cr, w / 2 + (i - 1) * 46, 78);
    cairo_rotate(cr, (i - 1) * 0.28);
    cairo_scale(cr, 0.8, 0.8);
    cairo_translate(cr, -kCardW / 2.0, -kCardH / 2.0);
    softShadow(cr, 2, 4, kCardW - 4, kCardH - 4, 8, 4, 0.3);
    // Three aces. By the suit numbers used for the sheets, i 0, 1 and 2 give hearts, spades and
    // diamonds, and later cards lie over earlier ones.
    drawFront(cr, 0, 1, i == 1 ? 1 : (i == 0 ? 2 : 4));
    // Without this the title would be drawn turned and shrunk like the last card.
    cairo_restore(cr);
  }
  // A dark copy 5 units lower gives the title its depth; it must come before the face.
  textPath(cr, Font::SansBold, 76, "Solitaire", w / 2, h - 52 + 5);
  setColor(cr, hex("#3b1d00"));
  cairo_set_line_width(cr, 12);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  textPath(cr, Font::SansBold, 76, "Solitaire", w / 2, h - 52);
  setColor(cr, hex("#6b3600"));
  cairo_set_line_width(cr, 10);
  // Half of the stroke falls inside the letters and is covered by the gradient fill, which leaves
  // a rim of 5. The path is kept for that fill.
  cairo_stroke_preserve(cr);
  fillVertical(cr, h - 90, h - 14, hex("#fff4b0"), hex("#f5a623"));
}

// The knob and the label swap sides: on puts the knob at 82 and the text at 36, off puts them at
// 28 and 74. The label therefore stays clear of the knob.
void toggle(cairo_t* cr, bool on) {
  const double w = 110, h = 56;
  roundRect(cr, 3, 5, w - 6, h - 8, (h - 8) / 2);
  setColor(cr, {0, 0, 0}, 0.2);
  cairo_fill(cr);
  roundRect(cr, 3, 3, w - 6, h - 8, (h - 8) / 2);
  if (on)
    fillVertical(cr, 3, h - 5, hex("#4cd964"), hex("#23a63a"));
  else
    fillVertical(cr, 3, h - 5, hex("#b7bec8"), hex("#8d96a3"));
  roundRect(cr, 3, 3, w - 6, h - 8, (h - 8) / 2);
  setColor(cr, on ? hex("#17702a") : hex("#646c78"));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  outlinedText(cr, Font::SansBold, 16, on ? "ON" : "OFF", on ? 36 : 74, h / 2 - 1, {1, 1, 1},
               on ? hex("#17702a") : hex("#646c78"), 0.8);
  double kx = on ? w - 28 : 28;
  // The knob's shadow is 1 larger and 2 lower than the knob, so a thin crescent shows beneath it.
  cairo_arc(cr, kx, h / 2 + 1, 21, 0, 2 * M_PI);
  setColor(cr, {0, 0, 0}, 0.2);
  cairo_fill(cr);
  cairo_arc(cr, kx, h / 2 - 1, 20, 0, 2 * M_PI);
  fillRadial(cr, kx - 5, h / 2 - 7, 26, hex("#ffffff"), hex("#dfe3e8"));
}

// The box has no tick of its own. checkMark is drawn for the same 48 x 48 frame, and its strokes
// stay within the box when both are placed at the same origin.
void checkBox(cairo_t* cr) {
  roundRect(cr, 4, 5, 40, 40, 9);
  setColor(cr, {0, 0, 0}, 0.18);
  cairo_fill(cr);
  roundRect(cr, 4, 3, 40, 40, 9);
  fillVertical(cr, 3, 43, hex("#ffffff"), hex("#e6e9ee"));
  roundRect(cr, 4, 3, 40, 40, 9);
  setColor(cr, hex("#8c95a3"));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void checkMark(cairo_t* cr) {
  cairo_move_to(cr, 10, 25);
  cairo_line_to(cr, 20, 35);
  cairo_line_to(cr, 39, 12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, hex("#145c0c"));
  cairo_set_line_width(cr, 10);
  // The wide dark stroke keeps the path, and the 6 wide green one over it leaves a dark border of
  // 2 on each side.
  cairo_stroke_preserve(cr);
  setColor(cr, hex("#4cd964"));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

// Both states share the ring and differ only in the dot, so switching doesn't move the button.
void radio(cairo_t* cr, bool on) {
  cairo_arc(cr, 22, 23, 19, 0, 2 * M_PI);
  setColor(cr, {0, 0, 0}, 0.18);
  cairo_fill(cr);
  cairo_arc(cr, 22, 21, 19, 0, 2 * M_PI);
  fillVertical(cr, 2, 40, hex("#ffffff"), hex("#e6e9ee"));
  cairo_arc(cr, 22, 21, 19, 0, 2 * M_PI);
  setColor(cr, hex("#8c95a3"));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (on) {
    cairo_arc(cr, 22, 21, 11, 0, 2 * M_PI);
    fillRadial(cr, 19, 17, 14, hex("#7ddc4a"), hex("#2e9b1f"));
  }
}

void arrow(cairo_t* cr, bool right) {
  drawRoundButton(cr, 30, 29, 26, hex("#ffc24a"), hex("#f0780f"));
  // The sign mirrors the chevron about x = 30: to the right it runs 24, 37, 24 and to the left 36,
  // 23, 36.
  double d = right ? 1 : -1;
  cairo_move_to(cr, 30 - d * 6, 17);
  cairo_line_to(cr, 30 + d * 7, 29);
  cairo_line_to(cr, 30 - d * 6, 41);
  setColor(cr, {1, 1, 1});
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void tab(cairo_t* cr, bool on) {
  const double w = 200, h = 64;
  cairo_move_to(cr, 2, h);
  cairo_line_to(cr, 2, 18);
  // cairo joins the current point to the start of an arc with a line, so the two arcs also bring
  // in the top edge between them.
  cairo_arc(cr, 18, 18, 16, M_PI, 1.5 * M_PI);
  cairo_arc(cr, w - 18, 18, 16, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, w - 2, h);
  cairo_close_path(cr);
  if (on)
    fillVertical(cr, 2, h, hex("#fffaf0"), hex("#f5e6c8"));
  else
    fillVertical(cr, 2, h, hex("#c9a66b"), hex("#a07a3e"));
  // The outline is built again without closing it, so the stroke leaves the bottom edge open and
  // the tab can run into what lies below.
  cairo_move_to(cr, 2, h);
  cairo_line_to(cr, 2, 18);
  cairo_arc(cr, 18, 18, 16, M_PI, 1.5 * M_PI);
  cairo_arc(cr, w - 18, 18, 16, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, w - 2, h);
  setColor(cr, hex("#7a4a0e"));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void badge(cairo_t* cr, const Rgb& top, const Rgb& bottom, bool plus) {
  cairo_arc(cr, 20, 21, 17, 0, 2 * M_PI);
  setColor(cr, {0, 0, 0}, 0.25);
  cairo_fill(cr);
  cairo_arc(cr, 20, 20, 17, 0, 2 * M_PI);
  setColor(cr, {1, 1, 1});
  cairo_fill(cr);
  // The coloured disc is 2.5 smaller in radius than the white one under it, which leaves a white
  // rim.
  cairo_arc(cr, 20, 20, 14.5, 0, 2 * M_PI);
  fillVertical(cr, 5, 35, top, bottom);
  if (plus) {
    cairo_move_to(cr, 12, 20);
    cairo_line_to(cr, 28, 20);
    // The second move keeps the arms of the plus as separate lines under one stroke.
    cairo_move_to(cr, 20, 12);
    cairo_line_to(cr, 20, 28);
    setColor(cr, {1, 1, 1});
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void freeTag(cairo_t* cr) {
  roundRect(cr, 2, 4, 80, 34, 17);
  setColor(cr, {0, 0, 0}, 0.2);
  cairo_fill(cr);
  roundRect(cr, 2, 2, 80, 34, 17);
  fillVertical(cr, 2, 36, hex("#ffc24a"), hex("#f0780f"));
  roundRect(cr, 2, 2, 80, 34, 17);
  setColor(cr, {1, 1, 1});
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  outlinedText(cr, Font::SansBold, 20, "FREE", 42, 19, {1, 1, 1}, hex("#a84c05"), 1.5);
}

// Trough and filling share one frame size. The filling is inset by 3, so laid at the same origin
// it leaves the trough's border visible.
void progress(cairo_t* cr, bool fill) {
  const double w = 400, h = 32;
  if (!fill) {
    roundRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    fillVertical(cr, 1, h - 1, hex("#1d2b24"), hex("#3a4a42"));
    roundRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    setColor(cr, hex("#0b140f"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return;
  }
  roundRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
  fillVertical(cr, 3, h - 3, hex("#b6f25a"), hex("#3fae2a"));
  // A pale strip over the upper third serves as the gloss; it starts 10 in, clear of the round
  // ends.
  roundRect(cr, 10, 6, w - 20, (h - 6) * 0.35, 5);
  setColor(cr, {1, 1, 1}, 0.4);
  cairo_fill(cr);
}

void lock(cairo_t* cr) {
  // The shackle's arc goes from left to right over the top. Its legs end at 28, behind the body
  // that starts at 26, so the shackle has to be drawn first.
  cairo_arc(cr, 24, 22, 12, M_PI, 2 * M_PI);
  cairo_line_to(cr, 36, 28);
  cairo_move_to(cr, 12, 28);
  cairo_line_to(cr, 12, 22);
  setColor(cr, hex("#8c95a3"));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  roundRect(cr, 6, 26, 36, 28, 6);
  fillVertical(cr, 26, 54, hex("#ffd768"), hex("#d08a1c"));
  roundRect(cr, 6, 26, 36, 28, 6);
  setColor(cr, hex("#7a4a0e"));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Circle and bar form one path and both run clockwise, so cairo's default winding rule fills the
  // part where they overlap instead of cutting it out.
  cairo_arc(cr, 24, 37, 4, 0, 2 * M_PI);
  cairo_rectangle(cr, 22.5, 38, 3, 9);
  setColor(cr, hex("#5a3306"));
  cairo_fill(cr);
}

void trophy(cairo_t* cr) {
  const Rgb top = hex("#fff1a8"), bottom = hex("#e8990f"), edge = hex("#8a5206");
  // The handles are full circles centred at 15 and 49, close to the sides of the cup. The cup is
  // drawn over them and hides their inner halves.
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, 32 + side * 17, 20, 8, 0, 2 * M_PI);
    setColor(cr, edge);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // The left curve mirrors the right one about x = 32; the same points are repeated below for the
  // outline, so change both together.
  cairo_move_to(cr, 16, 8);
  cairo_line_to(cr, 48, 8);
  cairo_curve_to(cr, 48, 30, 40, 38, 32, 38);
  cairo_curve_to(cr, 24, 38, 16, 30, 16, 8);
  cairo_close_path(cr);
  fillVertical(cr, 8, 38, top, bottom);
  cairo_move_to(cr, 16, 8);
  cairo_line_to(cr, 48, 8);
  cairo_curve_to(cr, 48, 30, 40, 38, 32, 38);
  cairo_curve_to(cr, 24, 38, 16, 30, 16, 8);
  cairo_close_path(cr);
  setColor(cr, edge);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 28, 38, 8, 10);
  setColor(cr, bottom);
  cairo_fill(cr);
  roundRect(cr, 18, 48, 28, 10, 3);
  fillVertical(cr, 48, 58, hex("#a0612a"), hex("#6b3a14"));
  starPath(cr, 32, 20, 7, 3, 5);
  setColor(cr, {1, 1, 1}, 0.85);
  cairo_fill(cr);
}

void videoIcon(cairo_t* cr) {
  roundRect(cr, 4, 12, 56, 42, 10);
  setColor(cr, {0, 0, 0}, 0.2);
  cairo_fill(cr);
  roundRect(cr, 4, 9, 56, 42, 10);
  fillVertical(cr, 9, 51, hex("#b36bff"), hex("#6a2bd1"));
  roundRect(cr, 4, 9, 56, 42, 10);
  setColor(cr, {1, 1, 1});
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  drawGlyph(cr, Glyph::Play, 33, 30, 36, {1, 1, 1});
}

// n indexes both colour tables and picks the picture, so it must be 0 to 3.
void promoTile(cairo_t* cr, int n) {
  const char* tops[] = {"#ff8a5b", "#53c7ff", "#9b6bff", "#4cd98a"};
  const char* bottoms[] = {"#e0354e", "#1f6fd6", "#5a2bb8", "#178a5c"};
  roundRect(cr, 8, 12, 184, 184, 40);
  setColor(cr, {0, 0, 0}, 0.25);
  cairo_fill(cr);
  roundRect(cr, 8, 8, 184, 184, 40);
  fillVertical(cr, 8, 192, hex(tops[n]), hex(bottoms[n]));
  roundRect(cr, 8, 8, 184, 184, 40);
  setColor(cr, {1, 1, 1}, 0.85);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  switch (n) {
    case 0:  // another card game: three fanned backs
      for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // The fan is built as in the logo: each card is centred on the origin, turned, then moved
        // 30 to the side of its neighbour.
        cairo_translate(cr, 100 + (i - 1) * 30, 104);
        cairo_rotate(cr, (i - 1) * 0.3);
        cairo_scale(cr, 0.9, 0.9);
        cairo_translate(cr, -kCardW / 2.0, -kCardH / 2.0);
        drawBack(cr, i == 1 ? 6 : 1);
        cairo_restore(cr);
      }
      break;
    case 1:
      drawGem(cr, 100, 104, 110);
      break;
    case 2:
      drawCrown(cr, 100, 108, 120, 100, hex("#f5b82e"), hex("#e8403a"));
      break;
    default:
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
          // Tiles of 32 at a step of 38 leave gaps of 6 and span 46 to 154, centred on 100. The
          // parity of r + c alternates their opacity like a chessboard.
          roundRect(cr, 46 + c * 38, 50 + r * 38, 32, 32, 7);
          setColor(cr, {1, 1, 1}, (r + c) % 2 ? 0.95 : 0.6);
          cairo_fill(cr);
        }
      // The digit stands on the middle tile, which covers 84 to 116 across and 88 to 120 down.
      outlinedText(cr, Font::SansBold, 26, "7", 100, 107, hex("#178a5c"), hex("#178a5c"), 0);
      break;
  }
}

}  // namespace

// The callbacks run after this function has returned, so they may hold copies or pointers to
// static data, but no references to locals.
void addKitFrames(std::vector<Frame>& out) {
  const int S = kSheetInterface;
  for (const ButtonColour& c : kButtonColours) {
    // The pointer leads into the static table and is copied into the callbacks, so it stays valid
    // once the loop is over.
    const ButtonColour* p = &c;
    out.push_back(
        {std::string("ui/btn_") + c.name + ".png", 240, 84, S, [p](cairo_t* cr) { capsule(cr, *p, 240, 84, false); }});
    out.push_back({std::string("ui/btn_") + c.name + "_pressed.png", 240, 84, S,
                   [p](cairo_t* cr) { capsule(cr, *p, 240, 84, true); }});
  }
  out.push_back({"ui/btn_round_blue.png", 100, 100, S,
                 [](cairo_t* cr) { drawRoundButton(cr, 50, 48, 45, hex("#5bb8ff"), hex("#1f6fd6")); }});
  out.push_back({"ui/btn_round_green.png", 100, 100, S,
                 [](cairo_t* cr) { drawRoundButton(cr, 50, 48, 45, hex("#7ddc4a"), hex("#2e9b1f")); }});
  out.push_back({"ui/btn_round_orange.png", 100, 100, S,
                 [](cairo_t* cr) { drawRoundButton(cr, 50, 48, 45, hex("#ffc24a"), hex("#f0780f")); }});
  out.push_back({"ui/close.png", 64, 64, S, closeButton});

  // The size is given twice, once for the frame and once for the drawing; the two must agree or
  // the panel is cut off or leaves a gap.
  out.push_back({"ui/panel_large.png", 640, 820, S, [](cairo_t* cr) { panel(cr, 640, 820); }});
  out.push_back({"ui/panel_medium.png", 600, 540, S, [](cairo_t* cr) { panel(cr, 600, 540); }});
  out.push_back({"ui/panel_small.png", 540, 360, S, [](cairo_t* cr) { panel(cr, 540, 360); }});
  out.push_back({"ui/panel_inner.png", 500, 120, S, [](cairo_t* cr) { innerField(cr, 500, 120); }});
  out.push_back({"ui/ribbon_red.png", 480, 110, S, [](cairo_t* cr) { ribbon(cr, hex("#e0383e")); }});
  out.push_back({"ui/ribbon_blue.png", 480, 110, S, [](cairo_t* cr) { ribbon(cr, hex("#2f7fe0")); }});
  out.push_back({"ui/ribbon_green.png", 480, 110, S, [](cairo_t* cr) { ribbon(cr, hex("#36a844")); }});
  out.push_back({"ui/banner_dark.png", 600, 120, S, [](cairo_t* cr) {
                   roundRect(cr, 4, 4, 592, 112, 28);
                   setColor(cr, hex("#06140e"), 0.72);
                   cairo_fill_preserve(cr);
                   setColor(cr, hex("#f2c14e"), 0.9);
                   cairo_set_line_width(cr, 3);
                   cairo_stroke(cr);
                 }});
  // One even colour has no detail to lose, so a 16 x 16 picture is enough to be stretched over a
  // larger area.
  out.push_back({"ui/dim.png", 16, 16, S, [](cairo_t* cr) {
                   cairo_rectangle(cr, 0, 0, 16, 16);
                   setColor(cr, {0, 0, 0}, 0.6);
                   cairo_fill(cr);
                 }});
  // Soft pictures go with the backgrounds, where pixels are cheap.
  out.push_back({"ui/glow.png", 300, 300, kSheetBackgrounds, glow});
  out.push_back({"ui/divider.png", 480, 8, S, divider});
  out.push_back({"ui/header_bar.png", 852, 96, kSheetBackgrounds, [](cairo_t* cr) { bar(cr, 852, 96, true); }});
  out.push_back({"ui/footer_bar.png", 852, 132, kSheetBackgrounds, [](cairo_t* cr) { bar(cr, 852, 132, false); }});
  out.push_back({"ui/logo.png", 520, 200, S, logo});
  out.push_back({"ui/slot.png", kCardW, kCardH, S, slot});
  out.push_back({"ui/slot_foundation.png", kCardW, kCardH, S, [](cairo_t* cr) {
                   // The slot goes first so that the letter lies on top of its tint.
                   slot(cr);
                   textPath(cr, Font::SansBold, 46, "A", kCardW / 2.0, kCardH / 2.0);
                   setColor(cr, {1, 1, 1}, 0.3);
                   cairo_fill(cr);
                 }});
  // An empty column takes only a king: its slot says so.
  out.push_back({"ui/slot_king.png", kCardW, kCardH, S, [](cairo_t* cr) {
                   slot(cr);
                   textPath(cr, Font::SansBold, 46, "K", kCardW / 2.0, kCardH / 2.0);
                   setColor(cr, {1, 1, 1}, 0.3);
                   cairo_fill(cr);
                 }});

  out.push_back({"ui/icon_coin.png", 56, 56, S, [](cairo_t* cr) { drawCoin(cr, 28, 27, 25); }});
  out.push_back({"ui/icon_diamond.png", 56, 56, S, [](cairo_t* cr) { drawGem(cr, 28, 29, 50); }});
  out.push_back({"ui/icon_crown.png", 56, 48, S,
                 [](cairo_t* cr) { drawCrown(cr, 28, 25, 48, 40, hex("#f5b82e"), hex("#e8403a")); }});
  out.push_back({"ui/icon_star.png", 72, 72, S, [](cairo_t* cr) { drawGoldStar(cr, 36, 37, 33); }});
  out.push_back({"ui/icon_video.png", 64, 64, S, videoIcon});
  out.push_back({"ui/icon_calendar.png", 110, 110, S, [](cairo_t* cr) {
                   drawRoundButton(cr, 55, 53, 50, hex("#5bb8ff"), hex("#1f6fd6"));
                   drawGlyph(cr, Glyph::Calendar, 55, 55, 70, {1, 1, 1});
                 }});
  out.push_back({"ui/icon_lock.png", 48, 56, S, lock});
  out.push_back({"ui/icon_trophy.png", 64, 64, S, trophy});
  out.push_back({"ui/icon_check.png", 48, 48, S, checkMark});
  out.push_back({"ui/gift_full.png", 120, 120, S, [](cairo_t* cr) { drawGiftBox(cr, 60, 64, 112, false); }});
  out.push_back({"ui/gift_empty.png", 120, 120, S, [](cairo_t* cr) { drawGiftBox(cr, 60, 70, 112, true); }});
  // i also selects the pile's level, and the callback captures it by value because the loop
  // variable is gone by the time it runs.
  for (int i = 1; i <= 3; ++i)
    out.push_back({"ui/coins_" + std::to_string(i) + ".png", 140, 110, S,
                   [i](cairo_t* cr) { drawCoinPile(cr, 70, 52, 110, i); }});
  // File names count from 1 and the tile tables from 0, hence i - 1: promo_1 shows the card backs
  // and promo_4 the grid.
  for (int i = 1; i <= 4; ++i)
    out.push_back({"ui/promo_" + std::to_string(i) + ".png", 200, 200, S, [i](cairo_t* cr) { promoTile(cr, i - 1); }});

  struct Prop {
    const char* name;
    Glyph glyph;
    const char* top;
    const char* bottom;
  };
  // This table is local and ends with the call, unlike the button colours, so its rows can't be
  // referred to from the callbacks.
  const Prop props[] = {
      {"undo", Glyph::Undo, "#5bb8ff", "#1f6fd6"},         {"freecard", Glyph::FreeCard, "#b36bff", "#6a2bd1"},
      {"shuffle", Glyph::Shuffle, "#ffc24a", "#f0780f"},   {"hint", Glyph::Hint, "#ffe066", "#f59f00"},
      {"settings", Glyph::Settings, "#9aa6b8", "#56627a"}, {"exit", Glyph::Exit, "#ff7a66", "#d52b2b"},
      {"collect", Glyph::Collect, "#7ddc4a", "#2e9b1f"},   {"addflip", Glyph::AddFlip, "#4dd6c6", "#13998a"},
      {"home", Glyph::Home, "#5bb8ff", "#1f6fd6"},
  };
  for (const Prop& p : props) {
    // Each callback gets its own copy of the row. The strings inside are literals, which last for
    // the whole run, so copying their pointers is enough.
    Prop prop = p;
    out.push_back({std::string("ui/prop_") + p.name + ".png", 96, 96, S, [prop](cairo_t* cr) {
                     drawRoundButton(cr, 48, 46, 43, hex(prop.top), hex(prop.bottom));
                     drawGlyph(cr, prop.glyph, 48, 46, 62, {1, 1, 1});
                   }});
  }

  // The red badge leaves its disc blank, while the green one below has the plus drawn in.
  out.push_back({"ui/badge_red.png", 40, 40, S, [](cairo_t* cr) { badge(cr, hex("#ff6b5e"), hex("#d52b2b"), false); }});
  out.push_back({"ui/badge_plus.png", 40, 40, S, [](cairo_t* cr) { badge(cr, hex("#7ddc4a"), hex("#2e9b1f"), true); }});
  out.push_back({"ui/badge_free.png", 84, 40, S, freeTag});
  out.push_back({"ui/bar_bg.png", 400, 32, S, [](cairo_t* cr) { progress(cr, false); }});
  out.push_back({"ui/bar_fill.png", 400, 32, S, [](cairo_t* cr) { progress(cr, true); }});
  out.push_back({"ui/toggle_on.png", 110, 56, S, [](cairo_t* cr) { toggle(cr, true); }});
  out.push_back({"ui/toggle_off.png", 110, 56, S, [](cairo_t* cr) { toggle(cr, false); }});
  out.push_back({"ui/check_box.png", 48, 48, S, checkBox});
  out.push_back({"ui/radio_on.png", 44, 44, S, [](cairo_t* cr) { radio(cr, true); }});
  out.push_back({"ui/radio_off.png", 44, 44, S, [](cairo_t* cr) { radio(cr, false); }});
  out.push_back({"ui/arrow_left.png", 60, 60, S, [](cairo_t* cr) { arrow(cr, false); }});
  out.push_back({"ui/arrow_right.png", 60, 60, S, [](cairo_t* cr) { arrow(cr, true); }});
  out.push_back({"ui/tab_on.png", 200, 64, S, [](cairo_t* cr) { tab(cr, true); }});
  out.push_back({"ui/tab_off.png", 200, 64, S, [](cairo_t* cr) { tab(cr, false); }});
}

}  // namespace art
