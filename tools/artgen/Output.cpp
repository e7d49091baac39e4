/*
 * Saves a finished drawing as a PNG file, freeing the surface even when writing fails, so the
 * caller must not touch it afterwards.
 */
#include "Output.h"

#include <cstdio>

namespace art {

bool savePng(cairo_surface_t* surface, const std::string& file) {
  cairo_surface_flush(surface);
  const cairo_status_t st = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (st != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: cannot write %s: %s\n", file.c_str(), cairo_status_to_string(st));
    return false;
  }
  return true;
}

}  // namespace art
