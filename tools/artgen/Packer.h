// Packs rectangles into one sheet (max-rects, bottom-left rule) and picks the sheet width with the least area.
#pragma once

#include <vector>

namespace art {

struct PackedRect {
  int x = 0, y = 0;  // top-left of the content in the sheet, pixels
};

struct Packing {
  bool ok = false;
  int width = 0, height = 0;
  std::vector<PackedRect> rects;  // same order as the input
  long long area() const { return static_cast<long long>(width) * height; }
};

struct Size2 {
  int w = 0, h = 0;
};

// Every rect keeps `gap` transparent pixels to its neighbours and half of it to the sheet's edge, so linear
// filtering never bleeds one frame into another. Fails when the rects do not fit in maxSide x maxSide.
Packing packSheet(const std::vector<Size2>& sizes, int gap, int maxSide);

}  // namespace art
