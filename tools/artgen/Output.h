// Files the generator writes beside the sheets.
#pragma once

#include <string>

#include <cairo.h>

namespace art {

// Writes the surface as a PNG and destroys it; a failure is reported on stderr and returns false.
bool savePng(cairo_surface_t* surface, const std::string& file);

// "RES/number_1.png": the digits 0 to 9, 12 x 19 pixels each.
bool writeDigitAtlas(const std::string& file);
// A picture of every front style (one suit, ace to king) and every back, for people to look at.
bool writeSample(const std::string& file);

}  // namespace art
