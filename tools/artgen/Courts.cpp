/*
 * Draws the court figures from a rank (11, 12 or 13), a suit and a palette. drawPortrait clips to
 * a rounded frame and calls drawBust twice, the second time turned by half a circle; drawEmblem is
 * a separate, simpler line drawing. Figures are painted from back to front, so the order of the
 * blocks decides what covers what. The shapes share Cairo's current path: a plain fill or stroke
 * empties it, while the preserve variants keep it for the next step.
 */
#include "Courts.h"

#include "Suits.h"

#include <cmath>

namespace art {
namespace {

// Strokes the current path and empties it, so the next shape starts afresh. The colour, width and
// round joins stay set on the context afterwards.
void outline(cairo_t* cr, const CourtInk& ink, double width) {
  setColor(cr, ink.line);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The fill keeps the path so that outline can stroke the same shape. The stroke comes second and
// covers the edge of the fill by half its width.
void fillOutlined(cairo_t* cr, const Rgb& fill, const CourtInk& ink, double width) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  outline(cr, ink, width);
}

// Here base is the y of the crown's lower zigzag line and h rises from it towards smaller y. The
// points share the width w equally, centred on cx.
void crown(cairo_t* cr, const CourtInk& ink, double cx, double base, double w, double h, int points, double lw) {
  double x0 = cx - w / 2;
  cairo_move_to(cr, x0, base);
  for (int i = 0; i < points; ++i) {
    double xp = x0 + w * (i + 0.5) / points;
    double xv = x0 + w * (i + 1.0) / points;
    cairo_line_to(cr, xp, base - h);
    // Inner valleys stop at 45% of the height, but the last one drops to the base to meet the
    // right edge. With w = 60 and 3 points, peaks lie 10, 30 and 50 from the left and inner
    // valleys at 20 and 40.
    cairo_line_to(cr, xv, base - h * (i + 1 == points ? 0.0 : 0.45));
  }
  // The band reaches 22% of h below the base, which gives the jewel something to sit on.
  cairo_line_to(cr, x0 + w, base + h * 0.22);
  cairo_line_to(cr, x0, base + h * 0.22);
  cairo_close_path(cr);
  fillOutlined(cr, ink.gold, ink, lw);
  // The tips get their beads in a second pass, because the crown's outline must be one unbroken
  // path until it is painted.
  for (int i = 0; i < points; ++i) {
    double xp = x0 + w * (i + 0.5) / points;
    cairo_arc(cr, xp, base - h, w * 0.045, 0, 2 * M_PI);
    fillOutlined(cr, ink.white, ink, lw * 0.6);
  }
  cairo_arc(cr, cx, base + h * 0.08, w * 0.07, 0, 2 * M_PI);
  fillOutlined(cr, ink.jewel, ink, lw * 0.6);
}

}  // namespace

// Positions are fractions of w and h after the origin moves to (x, y), so the figure stretches
// with its box. The suit must be 1 to 4, as it indexes the palette arrays directly.
void drawBust(cairo_t* cr, const CourtInk& ink, int rank, int suit, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Line width follows the box but never drops under 0.45, which takes effect below a width of
  // 37.5; a width of 60 gives 0.72.
  const double lw = std::max(0.45, w * 0.012);
  const Rgb& robe = ink.primary[suit];
  const Rgb& band = ink.secondary[suit];
  // Centre and radii of the head ellipse. The hair, face and headgear are placed relative to
  // these, so moving or resizing the head carries them along.
  const double hx = 0.5 * w, hy = 0.42 * h, rx = 0.14 * w, ry = 0.17 * h;

  // Attribute behind the figure: sword (king), staff (jack).
  if (rank == 13) {
    cairo_rectangle(cr, 0.79 * w, 0.06 * h, 0.05 * w, 0.6 * h);
    fillOutlined(cr, ink.steel, ink, lw);
    cairo_rectangle(cr, 0.72 * w, 0.64 * h, 0.19 * w, 0.05 * h);
    fillOutlined(cr, ink.gold, ink, lw);
  } else if (rank == 11) {
    cairo_rectangle(cr, 0.18 * w, 0.1 * h, 0.035 * w, 0.9 * h);
    fillOutlined(cr, ink.hair.darker(0.2), ink, lw);
    cairo_move_to(cr, 0.2 * w, 0.02 * h);
    cairo_curve_to(cr, 0.32 * w, 0.08 * h, 0.32 * w, 0.2 * h, 0.2 * w, 0.26 * h);
    cairo_curve_to(cr, 0.1 * w, 0.2 * h, 0.1 * w, 0.08 * h, 0.2 * w, 0.02 * h);
    fillOutlined(cr, ink.steel, ink, lw);
  }

  // Long hair of the queen falls behind the shoulders.
  if (rank == 12) {
    // The two sides mirror each other about hx. The robe, neck and head are painted later and hide
    // the middle of this shape.
    cairo_move_to(cr, hx - rx * 1.25, hy - ry * 0.4);
    cairo_curve_to(cr, hx - rx * 1.9, hy + ry * 1.4, hx - rx * 1.6, hy + ry * 2.2, hx - rx * 1.9, 0.8 * h);
    cairo_line_to(cr, hx + rx * 1.9, 0.8 * h);
    cairo_curve_to(cr, hx + rx * 1.6, hy + ry * 2.2, hx + rx * 1.9, hy + ry * 1.4, hx + rx * 1.25, hy - ry * 0.4);
    cairo_close_path(cr);
    fillOutlined(cr, ink.hair, ink, lw);
  }

  // Robe: shoulders and a central band with gold trim.
  cairo_move_to(cr, 0.06 * w, h);
  cairo_curve_to(cr, 0.06 * w, 0.78 * h, 0.16 * w, 0.68 * h, 0.38 * w, 0.63 * h);
  cairo_line_to(cr, 0.62 * w, 0.63 * h);
  cairo_curve_to(cr, 0.84 * w, 0.68 * h, 0.94 * w, 0.78 * h, 0.94 * w, h);
  cairo_close_path(cr);
  setColor(cr, robe);
  cairo_fill_preserve(cr);
  // Brocade: a fine lattice in a darker shade of the robe, inside its outline.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Each step adds two 45-degree lines from the same top point, one to each side, and their
  // crossings form diamonds. Starting at -h and ending past w + h lets both slants reach the
  // robe's corners; the clip trims the excess.
  for (double d = -h; d < w + h; d += 0.09 * w) {
    cairo_move_to(cr, d, 0.6 * h);
    cairo_line_to(cr, d + 0.4 * h, h);
    cairo_move_to(cr, d, 0.6 * h);
    cairo_line_to(cr, d - 0.4 * h, h);
  }
  setColor(cr, robe.darker(0.25), 0.7);
  cairo_set_line_width(cr, lw * 0.7);
  cairo_stroke(cr);
  cairo_restore(cr);
  outline(cr, ink, lw);
  cairo_rectangle(cr, 0.41 * w, 0.64 * h, 0.18 * w, 0.36 * h);
  fillOutlined(cr, band, ink, lw);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, 0.5 * w, (0.74 + i * 0.1) * h, 0.025 * w, 0, 2 * M_PI);
    setColor(cr, ink.gold);
    cairo_fill(cr);
  }
  // Sleeve trims.
  for (int side = 0; side < 2; ++side) {
    double sx = side == 0 ? 0.2 * w : 0.8 * w;
    cairo_move_to(cr, sx - 0.06 * w, 0.8 * h);
    cairo_line_to(cr, sx + 0.06 * w, 0.76 * h);
    setColor(cr, ink.gold);
    cairo_set_line_width(cr, lw * 2.2);
    cairo_stroke(cr);
  }

  // Collar.
  if (rank == 12) {
    // Seven discs run from 0.35 to 0.65 of the width. Their spacing of 0.05 is less than their
    // diameter of 0.07, so each overlaps the one before and they read as a ruff.
    for (int i = 0; i < 7; ++i) {
      cairo_arc(cr, (0.35 + i * 0.05) * w, 0.64 * h, 0.035 * w, 0, 2 * M_PI);
      fillOutlined(cr, ink.white, ink, lw * 0.6);
    }
  } else {
    cairo_move_to(cr, 0.34 * w, 0.63 * h);
    cairo_line_to(cr, 0.5 * w, 0.72 * h);
    cairo_line_to(cr, 0.66 * w, 0.63 * h);
    cairo_close_path(cr);
    fillOutlined(cr, rank == 13 ? ink.gold : band.lighter(0.3), ink, lw);
  }

  // Neck and head.
  cairo_rectangle(cr, hx - rx * 0.45, hy + ry * 0.6, rx * 0.9, ry * 0.75);
  // The neck starts inside the head ellipse, whose later fill hides the join.
  fillOutlined(cr, ink.skin.darker(0.08), ink, lw);
  if (rank == 11) {
    // With y down, angles from pi to 2 pi pass over the top of the head. The radius is slightly
    // larger than rx, so a rim of hair remains visible once the face is painted over it.
    cairo_arc(cr, hx, hy - ry * 0.15, rx * 1.12, M_PI * 0.95, M_PI * 2.05);
    cairo_close_path(cr);
    fillOutlined(cr, ink.hair, ink, lw);
  }
  cairo_save(cr);
  cairo_translate(cr, hx, hy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path survives the restore but the uneven scale does not, so the ellipse gets an outline of
  // even thickness.
  cairo_restore(cr);
  fillOutlined(cr, ink.skin, ink, lw);

  // Beard of the king.
  if (rank == 13) {
    // Two curves run down to the chin tip and up again, and a third returns across the face,
    // leaving a crescent that keeps the eyes and nose clear.
    cairo_move_to(cr, hx - rx * 0.95, hy + ry * 0.05);
    cairo_curve_to(cr, hx - rx * 0.9, hy + ry * 1.3, hx - rx * 0.3, hy + ry * 1.7, hx, hy + ry * 1.9);
    cairo_curve_to(cr, hx + rx * 0.3, hy + ry * 1.7, hx + rx * 0.9, hy + ry * 1.3, hx + rx * 0.95, hy + ry * 0.05);
    cairo_curve_to(cr, hx + rx * 0.5, hy + ry * 0.6, hx - rx * 0.5, hy + ry * 0.6, hx - rx * 0.95, hy + ry * 0.05);
    cairo_close_path(cr);
    fillOutlined(cr, ink.beard, ink, lw);
    // The king's mouth line is drawn on top of the beard, which is why the mouth shared by the
    // other ranks is skipped for him.
    cairo_move_to(cr, hx - rx * 0.45, hy + ry * 0.42);
    cairo_curve_to(cr, hx - rx * 0.2, hy + ry * 0.3, hx + rx * 0.2, hy + ry * 0.3, hx + rx * 0.45, hy + ry * 0.42);
    outline(cr, ink, lw * 1.4);
  }

  // Face: eyes, nose, mouth, and rosy cheeks for the queen.
  setColor(cr, ink.line);
  for (int side = -1; side <= 1; side += 2) {
    // The minimum radius keeps the eyes visible when the box is narrow.
    cairo_arc(cr, hx + side * rx * 0.38, hy - ry * 0.12, std::max(0.35, rx * 0.1), 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_move_to(cr, hx, hy - ry * 0.05);
  cairo_line_to(cr, hx - rx * 0.1, hy + ry * 0.22);
  cairo_line_to(cr, hx + rx * 0.05, hy + ry * 0.24);
  outline(cr, ink, lw * 0.8);
  if (rank != 13) {
    cairo_move_to(cr, hx - rx * 0.3, hy + ry * 0.45);
    cairo_curve_to(cr, hx - rx * 0.1, hy + ry * 0.58, hx + rx * 0.1, hy + ry * 0.58, hx + rx * 0.3, hy + ry * 0.45);
    outline(cr, ink, lw);
  }
  if (rank == 12) {
    for (int side = -1; side <= 1; side += 2) {
      cairo_arc(cr, hx + side * rx * 0.55, hy + ry * 0.25, rx * 0.16, 0, 2 * M_PI);
      setColor(cr, ink.jewel, 0.35);
      cairo_fill(cr);
    }
  }

  // Headgear.
  if (rank == 13) {
    // The tips reach 1.75 ry above the head's centre, which is about 0.12 of h, so the tall crown
    // still fits in the box.
    crown(cr, ink, hx, hy - ry * 0.8, rx * 2.4, ry * 0.95, 5, lw);
  } else if (rank == 12) {
    crown(cr, ink, hx, hy - ry * 0.85, rx * 1.8, ry * 0.6, 3, lw);
  } else {
    // A flat cap with a feather.
    cairo_save(cr);
    cairo_translate(cr, hx + rx * 0.1, hy - ry * 0.78);
    cairo_rotate(cr, -0.12);
    cairo_scale(cr, rx * 1.5, ry * 0.42);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    fillOutlined(cr, band, ink, lw);
    // The feather starts at the cap's edge and returns to the same point, forming a closed sliver.
    // Its tip is near (0.86 w, 0.05 h), which is why the jack's suit symbol sits lower.
    cairo_move_to(cr, hx + rx * 0.9, hy - ry * 0.9);
    cairo_curve_to(cr, hx + rx * 1.8, hy - ry * 1.6, hx + rx * 2.4, hy - ry * 1.4, hx + rx * 2.6, hy - ry * 2.2);
    cairo_curve_to(cr, hx + rx * 2.0, hy - ry * 1.9, hx + rx * 1.5, hy - ry * 1.5, hx + rx * 0.9, hy - ry * 0.9);
    fillOutlined(cr, ink.gold, ink, lw * 0.8);
  }

  // The queen holds a rose; the king and jack show a hand on the attribute.
  if (rank == 12) {
    cairo_move_to(cr, 0.26 * w, 0.86 * h);
    cairo_line_to(cr, 0.24 * w, 0.6 * h);
    setColor(cr, hex("#2e7d32"));
    cairo_set_line_width(cr, lw * 1.6);
    cairo_stroke(cr);
    cairo_arc(cr, 0.24 * w, 0.56 * h, 0.07 * w, 0, 2 * M_PI);
    fillOutlined(cr, ink.jewel, ink, lw);
    cairo_arc(cr, 0.24 * w, 0.56 * h, 0.03 * w, 0, 2 * M_PI);
    setColor(cr, ink.jewel.darker(0.35));
    cairo_fill(cr);
    // The hand comes last so that it covers the foot of the stem and seems to hold it.
    cairo_arc(cr, 0.26 * w, 0.86 * h, 0.05 * w, 0, 2 * M_PI);
    fillOutlined(cr, ink.skin, ink, lw);
  } else {
    // The king's value is the middle of the blade, 0.79 + 0.05 / 2; the jack's is close to the
    // middle of the staff.
    double handX = rank == 13 ? 0.815 * w : 0.2 * w;
    cairo_arc(cr, handX, 0.76 * h, 0.055 * w, 0, 2 * M_PI);
    fillOutlined(cr, ink.skin, ink, lw);
  }

  // The suit, on the side away from the attribute (and below the jack's feather).
  double sx = rank == 13 ? 0.17 * w : (rank == 11 ? 0.84 * w : 0.83 * w);
  double sy = rank == 11 ? 0.42 * h : 0.2 * h;
  setColor(cr, ink.suit[suit]);
  fillSuit(cr, suit, sx, sy, std::min(0.2 * w, 0.3 * h));
  cairo_restore(cr);
}

// Each bust gets the full width and half the height. The outer save and restore confine the clip
// to the contents of the frame.
void drawPortrait(cairo_t* cr, const CourtInk& ink, int rank, int suit, double x, double y, double w, double h,
                  double radius) {
  cairo_save(cr);
  roundRect(cr, x, y, w, h, radius);
  setColor(cr, ink.background);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  drawBust(cr, ink, rank, suit, x, y, w, h / 2);
  cairo_save(cr);
  // After the half turn the local origin is the frame's bottom right corner. For a frame at (10,
  // 10) of 60 x 90, local (60, 45) lands on (10, 55), so both busts meet at the middle line.
  cairo_translate(cr, x + w, y + h);
  cairo_rotate(cr, M_PI);
  drawBust(cr, ink, rank, suit, 0, 0, w, h / 2);
  cairo_restore(cr);
  cairo_move_to(cr, x, y + h / 2);
  cairo_line_to(cr, x + w, y + h / 2);
  setColor(cr, ink.line, 0.6);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The clip used up the earlier path, so it is built again. Stroking after the restore keeps the
  // outer half of the frame line, which the clip would cut off.
  roundRect(cr, x, y, w, h, radius);
  setColor(cr, ink.line);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

// Works in a 100-unit square centred on the origin and scales line widths too: a size of 50 halves
// the 3.2 stroke to 1.6. A rank other than 12 or 13 gets the feathered cap.
void drawEmblem(cairo_t* cr, int rank, const Rgb& colour, const Rgb& accent, double cx, double cy, double size) {
  // A line portrait in a ring: shoulders, head, and the headgear that tells the rank.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size / 100.0, size / 100.0);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, 0, 0, 48, 0, 2 * M_PI);
  setColor(cr, accent, 0.12);
  cairo_fill_preserve(cr);
  setColor(cr, colour);
  cairo_stroke(cr);
  cairo_save(cr);
  // The radius is the ring's inner edge, 48 less half the stroke of 3.2. The shoulders run down to
  // y = 56, so the clip hides their flat bottom and keeps them off the ring.
  cairo_arc(cr, 0, 0, 46.4, 0, 2 * M_PI);
  cairo_clip(cr);
  // Shoulders.
  cairo_move_to(cr, -44, 56);
  cairo_curve_to(cr, -44, 30, -26, 22, 0, 22);
  cairo_curve_to(cr, 26, 22, 44, 30, 44, 56);
  cairo_close_path(cr);
  setColor(cr, colour, 0.16);
  cairo_fill_preserve(cr);
  setColor(cr, colour);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, 30);
  cairo_line_to(cr, 0, 50);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Long hair of the queen, behind the head.
  if (rank == 12) {
    cairo_move_to(cr, -13, -10);
    cairo_curve_to(cr, -24, 0, -20, 16, -24, 26);
    cairo_move_to(cr, 13, -10);
    cairo_curve_to(cr, 24, 0, 20, 16, 24, 26);
    setColor(cr, colour);
    cairo_stroke(cr);
  }
  cairo_arc(cr, 0, 2, 14, 0, 2 * M_PI);
  // The nearly opaque white mutes the hair and shoulder lines behind the face. The colour set next
  // stays the source for the eyes.
  setColor(cr, {1, 1, 1}, 0.85);
  cairo_fill_preserve(cr);
  setColor(cr, colour);
  cairo_stroke(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, side * 5, 0, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  if (rank == 13) {
    // Beard and crown.
    cairo_move_to(cr, -14, 3);
    cairo_curve_to(cr, -13, 18, -6, 24, 0, 27);
    cairo_curve_to(cr, 6, 24, 13, 18, 14, 3);
    cairo_curve_to(cr, 8, 10, -8, 10, -14, 3);
    cairo_close_path(cr);
    // A translucent fill lets the lower edge of the face show through the beard.
    setColor(cr, colour, 0.3);
    cairo_fill_preserve(cr);
    setColor(cr, colour);
    cairo_stroke(cr);
    cairo_move_to(cr, -16, -10);
    cairo_line_to(cr, -18, -32);
    cairo_line_to(cr, -8, -20);
    cairo_line_to(cr, 0, -36);
    cairo_line_to(cr, 8, -20);
    cairo_line_to(cr, 18, -32);
    cairo_line_to(cr, 16, -10);
    cairo_close_path(cr);
    setColor(cr, accent);
    cairo_fill_preserve(cr);
    setColor(cr, colour);
    cairo_stroke(cr);
  } else if (rank == 12) {
    // Tiara.
    cairo_move_to(cr, -15, -9);
    cairo_curve_to(cr, -12, -24, 12, -24, 15, -9);
    cairo_curve_to(cr, 6, -14, -6, -14, -15, -9);
    cairo_close_path(cr);
    setColor(cr, accent);
    cairo_fill_preserve(cr);
    setColor(cr, colour);
    cairo_stroke(cr);
    for (int i = -1; i <= 1; ++i) {
      // The middle bead sits 4 units higher to follow the curve of the tiara, and the beads use
      // the outline colour left by the stroke.
      cairo_arc(cr, i * 9, i == 0 ? -25 : -21, 2.6, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    cairo_move_to(cr, -5, 9);
    cairo_curve_to(cr, -2, 12, 2, 12, 5, 9);
    cairo_stroke(cr);
  } else {
    // Cap with a feather.
    cairo_move_to(cr, -17, -6);
    cairo_curve_to(cr, -16, -24, 16, -26, 19, -8);
    cairo_close_path(cr);
    setColor(cr, accent);
    cairo_fill_preserve(cr);
    setColor(cr, colour);
    cairo_stroke(cr);
    cairo_move_to(cr, 8, -20);
    // The inner clip has already been lifted, so the feather can cross the ring: its tip is about
    // 52 units from the centre, against a radius of 48.
    cairo_curve_to(cr, 16, -34, 26, -36, 34, -40);
    cairo_stroke(cr);
    cairo_move_to(cr, -5, 9);
    cairo_curve_to(cr, -2, 12, 2, 12, 5, 9);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace art
