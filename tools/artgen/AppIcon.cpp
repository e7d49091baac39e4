// The app's launcher icon: two of the game's own cards, a back and the ace of spades, fanned on the felt.
#include "AppIcon.h"

#include <cmath>

#include "Draw.h"
#include "Frames.h"
#include "Output.h"
#include "Sheets.h"

namespace art {

namespace {

const Frame* findFrame(const std::vector<Frame>& frames, const std::string& name) {
  for (const Frame& f : frames) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

// One card, centred at (cx, cy) of the icon and turned by `degrees`, with a soft shadow under it.
void paintCard(cairo_t* cr, const Frame& card, double density, double cx, double cy, double degrees) {
  const double w = card.width * density, h = card.height * density;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, degrees * M_PI / 180.0);
  softShadow(cr, -w / 2, -h / 2 + h * 0.03, w, h, w * 0.08, w * 0.08, 0.35);
  cairo_surface_t* picture = renderFrame(card, density);
  cairo_set_source_surface(cr, picture, -w / 2, -h / 2);
  cairo_paint(cr);
  cairo_surface_destroy(picture);
  cairo_restore(cr);
}

}  // namespace

bool writeAppIcon(int pixels, const std::string& file) {
  const std::vector<Frame> frames = allFrames();
  const Frame* back = findFrame(frames, "back_0.png");
  const Frame* ace = findFrame(frames, "0_1_1.png");
  if (back == nullptr || ace == nullptr || pixels < 16) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels);
  cairo_t* cr = cairo_create(surface);
  const double s = pixels;
  // The launcher's own mask may round it further; this shape reads as an app on every launcher.
  roundRect(cr, 0, 0, s, s, s * 0.2);
  cairo_clip(cr);
  cairo_pattern_t* felt = cairo_pattern_create_radial(s * 0.5, s * 0.42, 0, s * 0.5, s * 0.42, s * 0.75);
  const Rgb centre = hex("#3aa56a"), edge = hex("#0c3a24");
  cairo_pattern_add_color_stop_rgb(felt, 0, centre.r, centre.g, centre.b);
  cairo_pattern_add_color_stop_rgb(felt, 1, edge.r, edge.g, edge.b);
  cairo_set_source(cr, felt);
  cairo_paint(cr);
  cairo_pattern_destroy(felt);
  const double density = s * 0.6 / ace->height;
  paintCard(cr, *back, density, s * 0.40, s * 0.52, -14);
  paintCard(cr, *ace, density, s * 0.58, s * 0.50, 10);
  cairo_destroy(cr);
  return savePng(surface, file);
}

}  // namespace art
