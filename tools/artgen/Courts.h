// The court cards' pictures: a bust for each of jack, queen and king, and line emblems for the minimal style.
#pragma once

#include "Draw.h"

namespace art {

struct CourtInk {
  Rgb line;  // outlines
  Rgb skin, hair, beard, gold, jewel, steel, white;
  Rgb primary[5];    // robe colour by suit (index 1..4)
  Rgb secondary[5];  // band and trim colour by suit
  Rgb suit[5];       // suit symbol colour
  Rgb background;    // inside the portrait frame
};

// Upper-half bust standing on the bottom edge of the box (x, y, w, h).
void drawBust(cairo_t* cr, const CourtInk& ink, int rank, int suit, double x, double y, double w, double h);
// Double-headed portrait in a frame, as on a traditional card.
void drawPortrait(cairo_t* cr, const CourtInk& ink, int rank, int suit, double x, double y, double w, double h,
                  double radius);
// A line portrait for the minimal style: crowned and bearded king, queen with a tiara, jack with a feathered cap.
void drawEmblem(cairo_t* cr, int rank, const Rgb& colour, const Rgb& accent, double cx, double cy, double size);

}  // namespace art
