/*
 * Draws the front of a card in one of six styles. A style is a record of colours, font, corner
 * radius and layout, built once for all styles and then only read. drawFront picks the record,
 * paints the paper and border, and hands over to one of three layouts, which place the index and
 * then an ace, number pips or a court picture. Text and pips are placed in the fixed design box of
 * the card, so positions are plain numbers that have to be balanced against each other by hand.
 */
#include "Cards.h"
#include "Courts.h"
#include "Draw.h"
#include "Suits.h"

#include <cmath>
#include <string>
#include <vector>

namespace art {
namespace {

enum class Layout { Classic, BigIndex, Minimal };

// The suit array is indexed by suit number 1 to 4, and slot 0 is not used. Suits 1 and 3 are the
// black pair, 2 and 4 the red one.
struct FrontStyle {
  Layout layout;
  Rgb paperTop, paperBottom, border;
  Rgb suit[5];
  Font font;
  double radius;
  bool ornate;  // double frame and paper speckles
  CourtInk court;
};

// Gives the robe and trim colours shared by the styles. The suit colours set here know only the
// black and red pair, and makeStyle later overwrites them with the style's own.
CourtInk classicCourt(const Rgb& black, const Rgb& red) {
  CourtInk c;
  c.line = hex("#1d1d24");
  c.skin = hex("#f6d7b5");
  c.hair = hex("#f0c04a");
  c.beard = hex("#ece7dd");
  c.gold = hex("#f2b632");
  c.jewel = hex("#d8283a");
  c.steel = hex("#c9d1d9");
  c.white = hex("#ffffff");
  c.primary[1] = hex("#2f56a6");
  c.secondary[1] = hex("#d8283a");
  c.primary[2] = hex("#d8283a");
  c.secondary[2] = hex("#2f56a6");
  c.primary[3] = hex("#2d8a4e");
  c.secondary[3] = hex("#f2b632");
  c.primary[4] = hex("#e0702a");
  c.secondary[4] = hex("#6a3fa0");
  c.suit[1] = black;
  c.suit[3] = black;
  c.suit[2] = red;
  c.suit[4] = red;
  c.background = hex("#fbf7ee");
  return c;
}

// Starts from the look of style 0 and lets each case change only what differs. The black and red
// inks stay in local variables until the switch is done, because both the suit array and the court
// palette are made from them.
FrontStyle makeStyle(int n) {
  FrontStyle s{};
  s.radius = 7;
  s.font = Font::SansBold;
  s.paperTop = hex("#ffffff");
  s.paperBottom = hex("#f1f2f4");
  s.border = hex("#b9bec7");
  Rgb black = hex("#17181c"), red = hex("#d4202c");
  s.layout = Layout::Classic;
  switch (n) {
    case 1:  // big index, for small screens
      s.layout = Layout::BigIndex;
      s.paperBottom = hex("#eef3f8");
      black = hex("#111418");
      red = hex("#e0182a");
      break;
    case 2:  // four colours
      // Nothing to change yet: the pairing below would overwrite single suit colours, so they are
      // set after it.
      break;
    case 3:  // night
      s.paperTop = hex("#2c3644");
      s.paperBottom = hex("#1d242e");
      s.border = hex("#56657a");
      black = hex("#dfe7f1");
      red = hex("#ff6f6f");
      break;
    case 4:  // minimal
      s.layout = Layout::Minimal;
      s.font = Font::Sans;
      s.radius = 9;
      s.paperTop = hex("#fbfbf8");
      s.paperBottom = hex("#f6f5f0");
      s.border = hex("#d9d7cf");
      black = hex("#2e3440");
      red = hex("#e4505f");
      break;
    case 5:  // vintage
      s.font = Font::SerifBold;
      s.ornate = true;
      s.paperTop = hex("#f7eed9");
      s.paperBottom = hex("#eadcbc");
      s.border = hex("#8a6a44");
      black = hex("#2a2118");
      red = hex("#9e2b1f");
      break;
    default:
      break;
  }
  s.suit[1] = black;
  s.suit[3] = black;
  s.suit[2] = red;
  s.suit[4] = red;
  // Splits the pairs: suit 3 leaves black and suit 4 leaves red, while suits 1 and 2 keep the
  // shared inks.
  if (n == 2) {
    s.suit[3] = hex("#17873c");
    s.suit[4] = hex("#1f5fc4");
  }
  s.court = classicCourt(black, red);
  // Needed for the four-colour style, where the court palette would otherwise still show suits 3
  // and 4 in black and red.
  for (int i = 1; i <= 4; ++i) s.court.suit[i] = s.suit[i];
  if (n == 3) {
    s.court.background = hex("#243040");
    s.court.line = hex("#0d1117");
    s.court.skin = hex("#e9c9a6");
    for (int i = 1; i <= 4; ++i) {
      // Takes 15 percent off the brightness of the robes, and 10 off the trim in the next line, to
      // suit the dark paper.
      s.court.primary[i] = s.court.primary[i].darker(0.15);
      s.court.secondary[i] = s.court.secondary[i].darker(0.1);
    }
  } else if (n == 5) {
    s.court.background = hex("#f3e6c8");
    s.court.line = hex("#3b2a1a");
    s.court.gold = hex("#c8962e");
    s.court.white = hex("#fbf3df");
    s.court.primary[1] = hex("#3e5a78");
    s.court.secondary[1] = hex("#9e2b1f");
    s.court.primary[2] = hex("#9e2b1f");
    s.court.secondary[2] = hex("#3e5a78");
    s.court.primary[3] = hex("#4f6b3a");
    s.court.secondary[3] = hex("#c8962e");
    s.court.primary[4] = hex("#b0642c");
    s.court.secondary[4] = hex("#5b3f6e");
    s.court.jewel = hex("#9e2b1f");
  } else if (n == 2) {
    // The robes of suits 3 and 4 take the suit colours of this style. Suit 4 also gets a gold trim
    // to go with its blue robe.
    s.court.primary[3] = hex("#17873c");
    s.court.primary[4] = hex("#1f5fc4");
    s.court.secondary[4] = hex("#f2b632");
  }
  return s;
}

// All styles are built on the first call and the vector does not change afterwards, so returned
// references stay valid. The number is not checked and must be from 0 to kFrontStyles - 1.
const FrontStyle& style(int n) {
  static std::vector<FrontStyle> styles = [] {
    std::vector<FrontStyle> v;
    for (int i = 0; i < kFrontStyles; ++i) v.push_back(makeStyle(i));
    return v;
  }();
  return styles[static_cast<size_t>(n)];
}

// The rank indexes the table directly and must be from 1 to 13; the first entry only fills slot 0.
std::string rankText(int rank) {
  static const char* names[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return names[rank];
}

// Rank sized by cap height, so "A", "10" and "Q" match; "10" is condensed to fit the index column.
void rankGlyph(cairo_t* cr, Font font, double cap, const std::string& text, double cx, double top, double maxW) {
  // Measures a "K" at size 100 and scales from it, so every rank gets the same font size. If its
  // ink were 73 high, a cap of 17 would give a size of about 23.3.
  double kw, kh;
  textInk(font, 100, "K", &kw, &kh);
  double size = cap * 100 / kh;
  double w, h;
  textInk(font, size, text, &w, &h);
  // Only text wider than maxW is narrowed, and only sideways, so its height still matches the
  // other ranks.
  double squeeze = w > maxW ? maxW / w : 1.0;
  cairo_save(cr);
  cairo_translate(cr, cx, top + cap / 2);
  cairo_scale(cr, squeeze, 1);
  textPath(cr, font, size, text, 0, 0);
  // The finished path survives the restore. The caller sets the colour and fills it.
  cairo_restore(cr);
}

// The suit symbol hangs below the rank. With top 6, cap 17, gap 3.5 and size 11.5, as in the
// classic layout, its centre is at y 32.25.
void drawIndex(cairo_t* cr, const FrontStyle& s, int rank, int suit, double cx, double top, double cap, double suitSize,
               double suitGap, double maxW) {
  setColor(cr, s.suit[suit]);
  rankGlyph(cr, s.font, cap, rankText(rank), cx, top, maxW);
  cairo_fill(cr);
  fillSuit(cr, suit, cx, top + cap + suitGap + suitSize / 2, suitSize);
}

void cardBase(cairo_t* cr, const FrontStyle& s) {
  // The half-unit inset keeps the one-unit border stroke wholly inside the card, from 0 to 92
  // across.
  roundRect(cr, 0.5, 0.5, kCardW - 1, kCardH - 1, s.radius);
  fillVertical(cr, 0, kCardH, s.paperTop, s.paperBottom);
  if (s.ornate) {
    // The fixed seed puts the same speckles on every card of the style.
    Noise noise(977);
    cairo_save(cr);
    // fillVertical has cleared the path, so it is built again, this time as a clip that keeps
    // speckles off the rounded corners.
    roundRect(cr, 0.5, 0.5, kCardW - 1, kCardH - 1, s.radius);
    cairo_clip(cr);
    for (int i = 0; i < 220; ++i) {
      double x = noise.unit() * kCardW, y = noise.unit() * kCardH, r = 0.25 + noise.unit() * 0.6;
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      setColor(cr, hex("#7a5a30"), 0.05 + noise.unit() * 0.06);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  // A faint inner highlight along the top and the border.
  roundRect(cr, 1.5, 1.5, kCardW - 3, kCardH - 3, s.radius - 1);
  setColor(cr, {1, 1, 1}, s.layout == Layout::Minimal ? 0 : 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  roundRect(cr, 0.5, 0.5, kCardW - 1, kCardH - 1, s.radius);
  setColor(cr, s.border);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (s.ornate) {
    roundRect(cr, 4, 4, kCardW - 8, kCardH - 8, 4);
    setColor(cr, s.border, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
}

// Pip centres of a number card in a box: columns l, c, r and rows at fractions of the height.
std::vector<std::pair<double, double>> pipLayout(int rank) {
  // Positions are fractions of the pip box, so each layout can use its own box. Ranks outside 2 to
  // 10 get a single centred pip.
  const double L = 0, C = 0.5, R = 1;
  switch (rank) {
    case 2:
      return {{C, 0}, {C, 1}};
    case 3:
      return {{C, 0}, {C, 0.5}, {C, 1}};
    case 4:
      return {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
    case 5:
      return {{L, 0}, {R, 0}, {C, 0.5}, {L, 1}, {R, 1}};
    case 6:
      return {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 7:
      return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 8:
      return {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {C, 0.75}, {L, 1}, {R, 1}};
    case 9:
      return {{L, 0}, {R, 0}, {L, 1.0 / 3}, {R, 1.0 / 3}, {C, 0.5}, {L, 2.0 / 3}, {R, 2.0 / 3}, {L, 1}, {R, 1}};
    case 10:
      return {{L, 0},       {R, 0},       {C, 1.0 / 6}, {L, 1.0 / 3}, {R, 1.0 / 3},
              {L, 2.0 / 3}, {R, 2.0 / 3}, {C, 5.0 / 6}, {L, 1},       {R, 1}};
    default:
      return {{C, 0.5}};
  }
}

void drawPips(cairo_t* cr, const FrontStyle& s, int rank, int suit, double x0, double y0, double w, double h,
              double size, bool turnLowerHalf) {
  setColor(cr, s.suit[suit]);
  for (auto [fx, fy] : pipLayout(rank)) {
    // The small margin keeps a middle row at exactly 0.5 upright, while rows such as 2/3 or 0.75
    // are turned.
    bool flipped = turnLowerHalf && fy > 0.5 + 1e-6;
    fillSuit(cr, suit, x0 + fx * w, y0 + fy * h, size, flipped);
  }
}

// The ring is drawn only for the ornate and minimal styles. The ornate one adds a thinner second
// ring inside it, in the same colour.
void drawAce(cairo_t* cr, const FrontStyle& s, int suit, double cx, double cy, double size) {
  if (s.ornate || s.layout == Layout::Minimal) {
    cairo_arc(cr, cx, cy, size * 0.78, 0, 2 * M_PI);
    setColor(cr, s.suit[suit], 0.7);
    cairo_set_line_width(cr, s.ornate ? 1.0 : 0.8);
    cairo_stroke(cr);
    if (s.ornate) {
      cairo_arc(cr, cx, cy, size * 0.7, 0, 2 * M_PI);
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
    }
  }
  // A gentle sheen on the big pip reads as polish without changing its colour.
  cairo_save(cr);
  setColor(cr, s.suit[suit]);
  fillSuit(cr, suit, cx, cy, size);
  // The pip's outline serves as a clip, so the pale rectangle lightens only the pip itself, down
  // to a tenth of its size above the centre. The restore lifts the clip again.
  suitPath(cr, suit, cx, cy, size);
  cairo_clip(cr);
  cairo_rectangle(cr, cx - size, cy - size, size * 2, size * 0.9);
  setColor(cr, {1, 1, 1}, 0.12);
  cairo_fill(cr);
  cairo_restore(cr);
}

void classicFace(cairo_t* cr, const FrontStyle& s, int rank, int suit) {
  const double cx = 12, top = 6, cap = 17, suitSize = 11.5;
  // Moves the index and the portrait inwards, away from the ornate style's inner frame.
  const double inset = s.ornate ? 2 : 0;
  // The second pass turns the card by half about its centre, so an index at x 12 also appears
  // upside down at x 80.
  for (int turn = 0; turn < 2; ++turn) {
    cairo_save(cr);
    if (turn == 1) {
      cairo_translate(cr, kCardW, kCardH);
      cairo_rotate(cr, M_PI);
    }
    drawIndex(cr, s, rank, suit, cx + inset, top + inset, cap, suitSize, 3.5, 17);
    cairo_restore(cr);
  }
  if (rank == 1) {
    drawAce(cr, s, suit, kCardW / 2.0, kCardH / 2.0, s.ornate ? 40 : 44);
  } else if (rank <= 10) {
    // The pip box is centred on the card at (46, 63). Pips in the lower half are turned to match
    // the upside-down index.
    drawPips(cr, s, rank, suit, 31, 24, 30, 78, 15, true);
  } else {
    // The inset is added to the position and taken twice from the size, so the portrait stays
    // centred at (46, 63).
    drawPortrait(cr, s.court, rank, suit, 22 + inset, 12 + inset, 48 - 2 * inset, 102 - 2 * inset, 3);
  }
}

// This layout has one large index and one large suit symbol along the top, so it reads one way up
// and its pips are not turned.
void bigIndexFace(cairo_t* cr, const FrontStyle& s, int rank, int suit) {
  setColor(cr, s.suit[suit]);
  rankGlyph(cr, s.font, 26, rankText(rank), 16.5, 6, 26);  // clear of the next card in a fan (30 apart)
  cairo_fill(cr);
  fillSuit(cr, suit, 73, 19, 23);
  if (rank == 1) {
    drawAce(cr, s, suit, 46, 83, 50);
  } else if (rank <= 10) {
    drawPips(cr, s, rank, suit, 28, 50, 36, 64, 13, false);
  } else {
    cairo_save(cr);
    // One path serves as both background and clip for the bust. The frame is stroked after the
    // restore, as the clip would cut off the outer half of its line.
    roundRect(cr, 8, 42, 76, 78, 6);
    setColor(cr, s.court.background);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    drawBust(cr, s.court, rank, suit, 10, 44, 72, 76);
    cairo_restore(cr);
    roundRect(cr, 8, 42, 76, 78, 6);
    setColor(cr, s.suit[suit], 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// With a single index at the top left, the ace, pips and emblem sit right of and below the card's
// centre to leave it room.
void minimalFace(cairo_t* cr, const FrontStyle& s, int rank, int suit) {
  drawIndex(cr, s, rank, suit, 14, 7, 19, 12, 4, 22);
  if (rank == 1) {
    drawAce(cr, s, suit, 50, 76, 38);
  } else if (rank <= 10) {
    drawPips(cr, s, rank, suit, 34, 30, 32, 80, 14, false);
  } else {
    drawEmblem(cr, rank, s.suit[suit], s.court.gold, 52, 78, 58);
  }
}

}  // namespace

// Rank must be 1 to 13 and suit 1 to 4, as both index arrays unchecked. The save and restore keep
// state set during the drawing, such as line width and font, from reaching the caller.
void drawFront(cairo_t* cr, int styleNumber, int rank, int suit) {
  const FrontStyle& s = style(styleNumber);
  cairo_save(cr);
  cardBase(cr, s);
  switch (s.layout) {
    case Layout::Classic:
      classicFace(cr, s, rank, suit);
      break;
    case Layout::BigIndex:
      bigIndexFace(cr, s, rank, suit);
      break;
    case Layout::Minimal:
      minimalFace(cr, s, rank, suit);
      break;
  }
  cairo_restore(cr);
}

}  // namespace art
