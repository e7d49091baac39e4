// Drawing helpers shared by every picture the generator makes. All coordinates are design units, y down.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace art {

struct Rgb {
  double r = 0, g = 0, b = 0;
  Rgb mix(const Rgb& o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
  Rgb lighter(double t) const { return mix({1, 1, 1}, t); }
  Rgb darker(double t) const { return mix({0, 0, 0}, t); }
};

// "#rrggbb" as a colour; the generator's palettes are written this way.
Rgb hex(const char* s);

void setColor(cairo_t* cr, const Rgb& c, double alpha = 1.0);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A star with n points centred on (cx, cy).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
void fillVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, double alpha = 1.0);
void fillRadial(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer,
                double innerAlpha = 1.0, double outerAlpha = 1.0);
// Soft drop shadow of a rounded rectangle, built from a few translucent rings (no blur filter in Cairo).
void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha);

enum class Font { Sans, SansBold, Serif, SerifBold, MonoBold };

// Text as a path, its ink box centred on (cx, cy), so it can be filled, stroked or clipped.
void textPath(cairo_t* cr, Font font, double size, const std::string& text, double cx, double cy);
// Width and height of the ink of a text at a size.
void textInk(Font font, double size, const std::string& text, double* w, double* h);
// Filled text with an outline drawn behind it.
void outlinedText(cairo_t* cr, Font font, double size, const std::string& text, double cx, double cy, const Rgb& fill,
                  const Rgb& outline, double outlineWidth);

// Deterministic noise for textures (felt, paper): the same seed always gives the same grain.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double unit() { return (next() & 0xffffff) / double(0x1000000); }

 private:
  uint32_t state_;
};

// Adds grain of +-amount (0..1) to the opaque pixels of an image surface.
void addGrain(cairo_surface_t* surface, uint32_t seed, double amount);

void shutdownFonts();

}  // namespace art
