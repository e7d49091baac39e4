/*
 * Registers the card faces, the backs and their thumbnails as frames, and joins the frame lists of
 * all groups into one. Nothing is painted while the lists are built: each frame carries a closure
 * that holds its style, rank, suit or back by value and draws when it is called. The thumbnails
 * reuse the full card drawings, scaled down slightly over a shadow.
 */
#include "Cards.h"
#include "Draw.h"
#include "Frames.h"

#include <cmath>

namespace art {

// Names are built from the numbers, as style_rank_suit: the ace of suit 1 in style 0 is
// "0_1_1.png". The icon writer looks frames up by these names, so a changed pattern breaks it.
// Styles 0 to 2 fill one sheet and 3 to 5 the other, 156 faces each.
void addCardFrames(std::vector<Frame>& out) {
  for (int style = 0; style < kFrontStyles; ++style)
    for (int rank = 1; rank <= 13; ++rank)
      for (int suit = 1; suit <= 4; ++suit)
        out.push_back({std::to_string(style) + "_" + std::to_string(rank) + "_" + std::to_string(suit) + ".png", kCardW,
                       kCardH, style < 3 ? kSheetFronts1 : kSheetFronts2,
                       [=](cairo_t* cr) { drawFront(cr, style, rank, suit); }});
  for (int back = 0; back < kBacks; ++back)
    out.push_back({"back_" + std::to_string(back) + ".png", kCardW, kCardH, kSheetInterface,
                   [=](cairo_t* cr) { drawBack(cr, back); }});
}

namespace {

// At scale 0.96 a card takes about 88 by 121 units, which leaves some 8 units at each side for the
// shadow.
constexpr int kThumbW = 104, kThumbH = 140;

// A card drawn tilted about its centre at (cx, cy), with a soft shadow under it.
void tiltedCard(cairo_t* cr, double cx, double cy, double scale, double degrees,
                const std::function<void(cairo_t*)>& card) {
  // Cairo applies the last transform first: the card's middle moves to the origin, then it is
  // scaled, turned and placed. Another order would turn it about its corner.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * M_PI / 180);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -kCardW / 2.0, -kCardH / 2.0);
  softShadow(cr, 1.5, 3, kCardW - 3, kCardH - 3, 8, 3.5, 0.3);
  card(cr);
  cairo_restore(cr);
}

}  // namespace

void addThumbnailFrames(std::vector<Frame>& out) {
  for (int style = 0; style < kFrontStyles; ++style)
    out.push_back({"0-z" + std::to_string(style) + ".png", kThumbW, kThumbH, kSheetInterface, [=](cairo_t* cr) {
                     // One upright king, as the backs show one card: the carousel reads as a clean fan.
                     tiltedCard(cr, kThumbW / 2.0, kThumbH / 2.0 - 1, 0.96, 0,
                                [=](cairo_t* c) { drawFront(c, style, 13, 2); });
                   }});
  for (int back = 0; back < kBacks; ++back)
    out.push_back({"0-b" + std::to_string(back) + ".png", kThumbW, kThumbH, kSheetInterface, [=](cairo_t* cr) {
                     tiltedCard(cr, kThumbW / 2.0, kThumbH / 2.0 - 1, 0.96, 0, [=](cairo_t* c) { drawBack(c, back); });
                   }});
}

std::vector<Frame> allFrames() {
  std::vector<Frame> frames;
  addCardFrames(frames);
  addThumbnailFrames(frames);
  addGameFrames(frames);
  addKitFrames(frames);
  addBackgroundFrames(frames);
  addRecordFrames(frames);
  addHowtoFrames(frames);
  return frames;
}

}  // namespace art
