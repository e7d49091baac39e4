// The big soft pictures: felt tables and the home screen. They sit on a sheet of their own at a low density.
#include "Cards.h"
#include "Draw.h"
#include "Frames.h"

#include <cmath>

namespace art {
namespace {

// Every picture here has this 3:2 size, and the helpers paint to it directly instead of taking a
// size, so the frames registered at the end must use the same two numbers.
constexpr int kWide = 1704, kTall = 1136;

// Works from the back forward: flat edge colour, pool of light, weave, then grain. The grain
// changes finished pixels, so it has to follow the drawing it should texture. A fixed seed gives
// the same cloth on each run.
void felt(cairo_t* cr, const Rgb& centre, const Rgb& edge, uint32_t seed) {
  cairo_rectangle(cr, 0, 0, kWide, kTall);
  setColor(cr, edge);
  cairo_fill(cr);
  // A wide oval pool of light over the middle of the table.
  cairo_save(cr);
  // Under this scale the circle becomes an oval 1.35 times as wide as it is high. A bottom corner
  // lies about 912 units from the centre in scaled terms, against a radius of about 966, so the
  // gradient is nearly at the edge colour there.
  cairo_translate(cr, kWide / 2.0, kTall * 0.42);
  cairo_scale(cr, 1.35, 1.0);
  cairo_arc(cr, 0, 0, kTall * 0.85, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, kTall * 0.85);
  cairo_pattern_add_color_stop_rgb(p, 0, centre.lighter(0.06).r, centre.lighter(0.06).g, centre.lighter(0.06).b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, centre.r, centre.g, centre.b);
  cairo_pattern_add_color_stop_rgb(p, 1, edge.r, edge.g, edge.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  // Faint woven diagonals give the cloth a direction.
  for (double d = -kTall; d < kWide; d += 6) {
    // Starting a full height to the left lets the 45 degree lines cover the lower left corner too.
    // They all join one path and are stroked once.
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + kTall, kTall);
  }
  setColor(cr, {1, 1, 1}, 0.018);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_surface_t* target = cairo_get_target(cr);
  addGrain(target, seed, 0.035);
}

void homeBackground(cairo_t* cr) {
  felt(cr, hex("#2f8f5b"), hex("#0c3a24"), 4242);
  // Light rays from the top centre.
  for (int i = 0; i < 9; ++i) {
    // With y down, a quarter turn points straight down. The nine rays are 0.2 radians apart and
    // 0.12 wide, so gaps of 0.08 stay between them.
    double a = M_PI / 2 + (i - 4) * 0.2;
    cairo_move_to(cr, kWide / 2.0, -60);
    cairo_line_to(cr, kWide / 2.0 + 1400 * std::cos(a - 0.06), -60 + 1400 * std::sin(a - 0.06));
    cairo_line_to(cr, kWide / 2.0 + 1400 * std::cos(a + 0.06), -60 + 1400 * std::sin(a + 0.06));
    cairo_close_path(cr);
  }
  // The glow fades to nothing at 1200, before the rays end at 1400, so their cut ends do not show.
  cairo_pattern_t* p = cairo_pattern_create_radial(kWide / 2.0, -60, 0, kWide / 2.0, -60, 1200);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.7, 0.09);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.7, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Big faint card silhouettes scattered around the edges.
  const double cards[][4] = {{180, 260, -0.4, 2.4},   {330, 880, 0.3, 2.0},  {1520, 240, 0.45, 2.3},
                             {1380, 900, -0.25, 2.1}, {660, 1060, 0.1, 1.6}, {1080, 80, -0.15, 1.5}};
  // Each row is centre x, centre y, angle in radians and scale. The path is built under the
  // transform but stroked after the restore, so the outline stays 3 units wide at any scale.
  for (const auto& c : cards) {
    cairo_save(cr);
    cairo_translate(cr, c[0], c[1]);
    cairo_rotate(cr, c[2]);
    cairo_scale(cr, c[3], c[3]);
    roundRect(cr, -kCardW / 2.0, -kCardH / 2.0, kCardW, kCardH, 8);
    cairo_restore(cr);
    setColor(cr, {1, 1, 1}, 0.05);
    cairo_fill_preserve(cr);
    setColor(cr, {1, 1, 1}, 0.08);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // Vignette.
  cairo_rectangle(cr, 0, 0, kWide, kTall);
  cairo_pattern_t* v =
      cairo_pattern_create_radial(kWide / 2.0, kTall / 2.0, kTall * 0.45, kWide / 2.0, kTall / 2.0, kWide * 0.62);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.45);
  cairo_set_source(cr, v);
  cairo_fill(cr);
  cairo_pattern_destroy(v);
}

}  // namespace

void addBackgroundFrames(std::vector<Frame>& out) {
  const int S = kSheetBackgrounds;
  out.push_back({"8-beijing.png", kWide, kTall, S, [](cairo_t* cr) { felt(cr, hex("#2a64a0"), hex("#0b2342"), 101); }});
  out.push_back(
      {"8-beijing2.png", kWide, kTall, S, [](cairo_t* cr) { felt(cr, hex("#2e8a50"), hex("#0b3520"), 202); }});
  out.push_back({"ui/home_bg.png", kWide, kTall, S, homeBackground});
}

}  // namespace art
