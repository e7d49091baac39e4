/*
 * Gives the picture code its colours, paths, gradient fills, shadows, text and grain on top of
 * Cairo and FreeType. Path helpers only add to the current path and leave filling or stroking to
 * the caller, while the fill helpers use the path up. Text goes through one shared set of font
 * faces, opened on first use and released by shutdownFonts once drawing is over. Grain works on
 * the pixels of a surface, not through a context.
 */
#include "Draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace art {

// Reads up to six hex digits after an optional '#', so "#f2b632" becomes 242, 182 and 50, each
// divided by 255. Text without hex digits leaves v at 0, which is black.
Rgb hex(const char* s) {
  unsigned v = 0;
  std::sscanf(s + (s[0] == '#' ? 1 : 0), "%6x", &v);
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

void setColor(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The radius is capped at half the shorter side, so the corner arcs cannot overlap. Cairo joins
// the arcs with straight lines, which form the sides. The new sub-path stops a stray line from an
// earlier current point.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(cr);
  // Outer and inner corners alternate, starting straight up: five points give ten corners, 36
  // degrees apart.
  for (int i = 0; i < points * 2; ++i) {
    double a = rotation - M_PI / 2 + i * M_PI / points;
    double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Fills the current path and then clears it, so a caller who also wants a border must build the
// path again, as cardBase does.
void fillVertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_new_path(cr);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, const Rgb& inner, const Rgb& outer, double innerAlpha,
                double outerAlpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, innerAlpha);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outerAlpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_new_path(cr);
}

void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double alpha) {
  // Each ring is a whole filled shape, not a band, so the layers add up towards the middle. With
  // alpha 0.3 the outermost rim gets 0.05, and where all six overlap the result is about 0.26.
  const int rings = 6;
  for (int i = rings; i >= 1; --i) {
    double g = spread * i / rings;
    roundRect(cr, x - g, y - g, w + 2 * g, h + 2 * g, r + g);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha / rings);
    cairo_fill(cr);
  }
}

namespace {

// Both arrays are indexed by the numeric value of Font, so a new font needs a larger size here, a
// path in fontFile and a wider loop in shutdownFonts.
struct FontSet {
  FT_Library library = nullptr;
  FT_Face faces[5] = {};
  cairo_font_face_t* cairoFaces[5] = {};
};

FontSet& fonts() {
  static FontSet set;
  return set;
}

const char* fontFile(Font f) {
  switch (f) {
    case Font::Sans:
      return SOLITAIRE_FONT_DIR "/DejaVuSans.ttf";
    case Font::SansBold:
      return SOLITAIRE_FONT_DIR "/DejaVuSans-Bold.ttf";
    case Font::Serif:
      return SOLITAIRE_FONT_DIR "/DejaVuSerif.ttf";
    case Font::SerifBold:
      return SOLITAIRE_FONT_DIR "/DejaVuSerif-Bold.ttf";
    case Font::MonoBold:
      return SOLITAIRE_FONT_DIR "/DejaVuSansMono-Bold.ttf";
  }
  return "";
}

// Opens a font the first time it is asked for and keeps it. A failure ends the program, so callers
// never have to handle a missing face.
cairo_font_face_t* face(Font f) {
  FontSet& set = fonts();
  int i = static_cast<int>(f);
  if (!set.cairoFaces[i]) {
    if (!set.library && FT_Init_FreeType(&set.library) != 0) {
      std::fprintf(stderr, "artgen: FreeType does not start\n");
      std::exit(1);
    }
    if (FT_New_Face(set.library, fontFile(f), 0, &set.faces[i]) != 0) {
      std::fprintf(stderr, "artgen: cannot open font %s (install fonts-dejavu-core)\n", fontFile(f));
      std::exit(1);
    }
    // Cairo does not take ownership of the FreeType face, which must outlive this one. That is why
    // both are stored.
    set.cairoFaces[i] = cairo_ft_font_face_create_for_ft_face(set.faces[i], 0);
  }
  return set.cairoFaces[i];
}

void selectFont(cairo_t* cr, Font font, double size) {
  cairo_set_font_face(cr, face(font));
  cairo_set_font_size(cr, size);
  // Outlines must not depend on the pixel grid: the same picture is drawn at several densities.
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

}  // namespace

// Measures on a throwaway one-pixel surface, as nothing is drawn. The result is the box of the
// visible ink, not the advance width.
void textInk(Font font, double size, const std::string& text, double* w, double* h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  selectFont(cr, font, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  *w = e.width;
  *h = e.height;
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

void textPath(cairo_t* cr, Font font, double size, const std::string& text, double cx, double cy) {
  selectFont(cr, font, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // The bearings lead from the pen position to the ink box. With width 10 and x bearing 1, text
  // centred on 0 starts at -6, and its ink runs from -5 to 5.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_text_path(cr, text.c_str());
}

void outlinedText(cairo_t* cr, Font font, double size, const std::string& text, double cx, double cy, const Rgb& fill,
                  const Rgb& outline, double outlineWidth) {
  // A stroke lies half inside the letter, and the fill then covers that half. Doubling the width
  // leaves outlineWidth visible outside.
  textPath(cr, font, size, text, cx, cy);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, outlineWidth * 2);
  setColor(cr, outline);
  cairo_stroke_preserve(cr);
  setColor(cr, fill);
  cairo_fill(cr);
}

// Expects an image surface with 32-bit ARGB pixels. The flush before and the mark-dirty after keep
// Cairo in step with direct pixel access.
void addGrain(cairo_surface_t* surface, uint32_t seed, double amount) {
  cairo_surface_flush(surface);
  Noise noise(seed);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      int a = p >> 24;
      // Drawn before the transparency test, so a pixel's noise depends on its position and not on
      // how many clear pixels came earlier.
      double n = (noise.unit() - 0.5) * 2 * amount;
      if (a == 0) continue;
      // Scaled by alpha because the channels are premultiplied. At amount 0.035 an opaque pixel
      // shifts by at most 9 levels, equally in all three channels.
      int delta = static_cast<int>(std::lround(n * a));
      auto ch = [&](int shift) {
        int v = static_cast<int>((p >> shift) & 255) + delta;
        v = v < 0 ? 0 : (v > a ? a : v);  // premultiplied: a channel never exceeds alpha
        return static_cast<uint32_t>(v) << shift;
      };
      row[x] = (p & 0xff000000u) | ch(16) | ch(8) | ch(0);
    }
  }
  cairo_surface_mark_dirty(surface);
}

// The order matters: the Cairo faces go first, then Cairo's own caches, which can still refer to
// them, then the FreeType faces and last the library. No Cairo object may be in use at this point.
// The cleared pointers let face() open fonts again later.
void shutdownFonts() {
  FontSet& set = fonts();
  for (int i = 0; i < 5; ++i) {
    if (set.cairoFaces[i]) cairo_font_face_destroy(set.cairoFaces[i]);
    set.cairoFaces[i] = nullptr;
  }
  cairo_debug_reset_static_data();
  for (int i = 0; i < 5; ++i) {
    if (set.faces[i]) FT_Done_Face(set.faces[i]);
    set.faces[i] = nullptr;
  }
  if (set.library) FT_Done_FreeType(set.library);
  set.library = nullptr;
}

}  // namespace art
