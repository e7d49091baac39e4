// Chooses each sheet's pixel density within the texture budget, renders the frames and writes the frame lists.
#pragma once

#include "Frames.h"
#include "Packer.h"

#include <string>
#include <vector>

namespace art {

constexpr int kMaxSheetSide = 4096;
constexpr long long kTextureBudgetBytes = 64LL * 1024 * 1024;  // all four sheets, RGBA
constexpr int kFrameGap = 2;

struct SheetPlan {
  double density = 1;
  std::vector<size_t> frames;  // indices into the frame list
  Packing packing;
};

// Densities are tried from the highest down, the card sheets first, then the interface, then the backgrounds.
bool planSheets(const std::vector<Frame>& frames, std::vector<SheetPlan>* plans);

// A frame rendered on its own transparent surface at a density (pixels per design unit).
cairo_surface_t* renderFrame(const Frame& frame, double density);

// Writes RES/00N.png and RES/00N.plist under `resDir`. Returns false (with a message) on an I/O error.
bool writeSheets(const std::vector<Frame>& frames, const std::vector<SheetPlan>& plans, const std::string& resDir);

}  // namespace art
