/*
 * Arranges rectangles on one sheet without overlap and keeps the layout with the smallest area.
 * packSheet sorts the indices, largest first, then has packAtWidth place them in that order for a
 * range of widths, each with a fresh MaxRects. The free list in MaxRects is the state carried from
 * one placement to the next. Positions are stored under the caller's original index, so the
 * sorting does not show in the result.
 */
#include "Packer.h"

#include <algorithm>
#include <numeric>

namespace art {
namespace {

struct Box {
  int x, y, w, h;
};

bool contains(const Box& a, const Box& b) {
  return b.x >= a.x && b.y >= a.y && b.x + b.w <= a.x + a.w && b.y + b.h <= a.y + a.h;
}

// Max-rects with a fixed width and unbounded height: free space is kept as maximal rectangles.
class MaxRects {
 public:
  MaxRects(int width, int height) { free_.push_back({0, 0, width, height}); }

  bool insert(int w, int h, int* outX, int* outY) {
    int bestTop = -1, bestX = 0, bestY = 0;
    for (const Box& f : free_) {
      if (w > f.w || h > f.h) continue;
      int top = f.y + h;
      // bestTop holds the bottom edge the box would have, so the highest fit wins and the leftmost
      // breaks a tie.
      if (bestTop < 0 || top < bestTop || (top == bestTop && f.x < bestX)) {
        bestTop = top;
        bestX = f.x;
        bestY = f.y;
      }
    }
    if (bestTop < 0) return false;
    Box used{bestX, bestY, w, h};
    std::vector<Box> next;
    next.reserve(free_.size() + 4);
    for (const Box& f : free_) {
      if (used.x >= f.x + f.w || used.x + used.w <= f.x || used.y >= f.y + f.h || used.y + used.h <= f.y) {
        next.push_back(f);
        continue;
      }
      // The leftovers may overlap: 30 x 20 taken from the corner of 100 x 100 leaves 70 x 100 on
      // the right and 100 x 80 below.
      if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
      if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
      if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
      if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
    }
    free_.clear();
    for (size_t i = 0; i < next.size(); ++i) {
      bool inside = false;
      // Of two identical boxes the earlier survives; without the index test each would remove the
      // other and the space would be lost.
      for (size_t j = 0; j < next.size() && !inside; ++j)
        if (i != j && contains(next[j], next[i]) && (!contains(next[i], next[j]) || j < i)) inside = true;
      if (!inside) free_.push_back(next[i]);
    }
    *outX = bestX;
    *outY = bestY;
    return true;
  }

 private:
  std::vector<Box> free_;
};

Packing packAtWidth(const std::vector<Size2>& sizes, const std::vector<size_t>& order, int gap, int width,
                    int maxSide) {
  Packing p;
  p.rects.resize(sizes.size());
  MaxRects bins(width, maxSide);
  int usedW = 0, usedH = 0;
  for (size_t i : order) {
    int x, y;
    // The gap is part of the box, half of it before the picture: with a gap of 4, a width of 10
    // takes 14 and starts 2 in.
    if (!bins.insert(sizes[i].w + gap, sizes[i].h + gap, &x, &y)) return p;
    p.rects[i] = {x + gap / 2, y + gap / 2};
    usedW = std::max(usedW, x + sizes[i].w + gap);
    usedH = std::max(usedH, y + sizes[i].h + gap);
  }
  p.ok = true;
  p.width = usedW;
  p.height = usedH;
  return p;
}

}  // namespace

Packing packSheet(const std::vector<Size2>& sizes, int gap, int maxSide) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Tall ones first, then wide ones; the index breaks ties so the result never depends on the sort.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
    if (sizes[a].w != sizes[b].w) return sizes[a].w > sizes[b].w;
    return a < b;
  });
  int widest = 0;
  long long area = 0;
  for (const Size2& s : sizes) {
    widest = std::max(widest, s.w + gap);
    area += static_cast<long long>(s.w + gap) * (s.h + gap);
  }
  Packing best;
  if (widest > maxSide) return best;
  // Try sheet widths from a little under a square to three times that; keep the smallest area.
  int start = widest;
  while (static_cast<long long>(start) * start < area / 2 && start < maxSide) start += 16;
  int last = std::min(maxSide, start * 3);
  for (int w = start; w <= last; w += 32) {
    Packing p = packAtWidth(sizes, order, gap, w, maxSide);
    if (p.ok && (!best.ok || p.area() < best.area())) best = p;
  }
  // Steps of 32 can miss maxSide, so the full width gets a last try.
  if (!best.ok) {
    Packing p = packAtWidth(sizes, order, gap, maxSide, maxSide);
    if (p.ok) best = p;
  }
  return best;
}

}  // namespace art
