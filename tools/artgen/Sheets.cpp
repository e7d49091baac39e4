/*
 * Turns the frame list into one PNG and one plist per sheet. planSheets groups frame indices by
 * sheet, packs each group at its candidate densities and keeps the first combination that fits the
 * byte budget. writeSheets takes the resulting plans, has renderFrame draw each frame at its
 * sheet's density, copies the picture to its packed place and records the rectangle. Both steps
 * need the same, unchanged frame list, since a plan holds only indices into it.
 */
#include "Sheets.h"

#include "Output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace art {
namespace {

// Each list must run from high to low, because planSheets stops at the first combination that
// fits.
const std::vector<double> kCardDensities = {2.5, 2, 1.5, 1};
const std::vector<double> kInterfaceDensities = {2.5, 2, 1.5, 1};
const std::vector<double> kBackgroundDensities = {1, 0.75, 0.5};

bool whole(double v) { return std::fabs(v - std::round(v)) < 1e-9; }

// Packs one sheet's frames at one density; rects come back in the order of `members`. A single
// frame with a fractional size rules the density out for the whole sheet: 110 x 2.5 = 275 passes,
// 55 x 2.5 = 137.5 does not.
Packing packAt(const std::vector<Frame>& frames, const std::vector<size_t>& members, double density) {
  std::vector<Size2> sizes;
  for (size_t i : members) {
    double w = frames[i].width * density, h = frames[i].height * density;
    if (!whole(w) || !whole(h)) return {};  // a frame must map to whole pixels, or its design size drifts
    sizes.push_back({static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))});
  }
  return packSheet(sizes, kFrameGap, kMaxSheetSide);
}

std::string sheetName(int sheet) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", sheet);
  return buf;
}

// Enough for element text, the only place names are written; quotes would also need escaping
// inside an attribute.
std::string escapeXml(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// Default stream formatting drops trailing zeros, so 2.5 gives "2.5" and 1 gives "1".
std::string formatDensity(double d) {
  std::ostringstream os;
  os << d;
  return os.str();
}

}  // namespace

// Returns true at the first fit. When nothing fits, `plans` keeps its old contents.
bool planSheets(const std::vector<Frame>& frames, std::vector<SheetPlan>* plans) {
  std::vector<std::vector<size_t>> members(kSheetCount);
  // The sheet number is used as an index unchecked, so it must lie in 0 .. kSheetCount - 1.
  for (size_t i = 0; i < frames.size(); ++i) members[static_cast<size_t>(frames[i].sheet)].push_back(i);

  auto packAll = [&](int sheet, const std::vector<double>& densities) {
    std::vector<Packing> out;
    for (double d : densities) out.push_back(packAt(frames, members[static_cast<size_t>(sheet)], d));
    return out;
  };
  std::vector<Packing> fronts1 = packAll(kSheetFronts1, kCardDensities);
  std::vector<Packing> fronts2 = packAll(kSheetFronts2, kCardDensities);
  std::vector<Packing> ui = packAll(kSheetInterface, kInterfaceDensities);
  std::vector<Packing> bg = packAll(kSheetBackgrounds, kBackgroundDensities);

  // The innermost loop varies fastest, so the backgrounds lose density first, then the interface,
  // and the cards last. Both card sheets share index c and so have the same density.
  for (size_t c = 0; c < kCardDensities.size(); ++c) {
    if (!fronts1[c].ok || !fronts2[c].ok) continue;
    for (size_t u = 0; u < kInterfaceDensities.size(); ++u) {
      if (!ui[u].ok) continue;
      for (size_t b = 0; b < kBackgroundDensities.size(); ++b) {
        if (!bg[b].ok) continue;
        // Four bytes per pixel. One full 4096 x 4096 sheet takes 67108864 bytes, which is the
        // whole budget; a total equal to the budget still passes.
        long long bytes = 4 * (fronts1[c].area() + fronts2[c].area() + ui[u].area() + bg[b].area());
        if (bytes > kTextureBudgetBytes) continue;
        plans->assign(kSheetCount, {});
        // Both arrays are indexed by sheet number, so their order must match the kSheet constants.
        const double densities[kSheetCount] = {kCardDensities[c], kCardDensities[c], kInterfaceDensities[u],
                                               kBackgroundDensities[b]};
        const Packing* packings[kSheetCount] = {&fronts1[c], &fronts2[c], &ui[u], &bg[b]};
        for (int s = 0; s < kSheetCount; ++s) {
          (*plans)[static_cast<size_t>(s)] = {densities[s], members[static_cast<size_t>(s)], *packings[s]};
        }
        return true;
      }
    }
  }
  std::fprintf(stderr, "artgen: the frames do not fit the texture budget at any density\n");
  return false;
}

// The caller owns the returned surface. The size is rounded as in packAt, so the picture matches
// its packed rectangle, and the scale lets draw functions work in design units.
cairo_surface_t* renderFrame(const Frame& frame, double density) {
  int w = static_cast<int>(std::lround(frame.width * density));
  int h = static_cast<int>(std::lround(frame.height * density));
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, density, density);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  frame.draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

// `plans` needs kSheetCount entries in sheet order. A failure stops the loop, and sheets written
// before it stay on disk.
bool writeSheets(const std::vector<Frame>& frames, const std::vector<SheetPlan>& plans, const std::string& resDir) {
  for (int s = 0; s < kSheetCount; ++s) {
    const SheetPlan& plan = plans[static_cast<size_t>(s)];
    const std::string base = resDir + "/RES/" + sheetName(s);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, plan.packing.width, plan.packing.height);
    cairo_t* cr = cairo_create(sheet);
    // SOURCE copies colour and alpha as they are instead of blending them with the sheet.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    std::map<std::string, std::string> entries;  // sorted by name: the file never depends on drawing order
    for (size_t k = 0; k < plan.frames.size(); ++k) {
      const Frame& f = frames[plan.frames[k]];
      const PackedRect& r = plan.packing.rects[k];
      cairo_surface_t* pic = renderFrame(f, plan.density);
      int w = cairo_image_surface_get_width(pic), h = cairo_image_surface_get_height(pic);
      cairo_set_source_surface(cr, pic, r.x, r.y);
      // The rectangle limits the copy to this frame; painting without it under SOURCE would clear
      // the rest of the sheet.
      cairo_rectangle(cr, r.x, r.y, w, h);
      cairo_fill(cr);
      cairo_surface_destroy(pic);
      std::ostringstream e;
      // Pictures are neither trimmed nor rotated, so the offset is zero and the source size equals
      // the frame size, all in sheet pixels.
      e << "    <key>" << escapeXml(f.name) << "</key>\n    <dict>\n"
        << "      <key>frame</key><string>{{" << r.x << "," << r.y << "},{" << w << "," << h << "}}</string>\n"
        << "      <key>offset</key><string>{0,0}</string>\n"
        << "      <key>rotated</key><false/>\n"
        << "      <key>sourceColorRect</key><string>{{0,0},{" << w << "," << h << "}}</string>\n"
        << "      <key>sourceSize</key><string>{" << w << "," << h << "}</string>\n"
        << "    </dict>\n";
      // Names must be unique within a sheet: a repeated one replaces the earlier entry.
      entries[f.name] = e.str();
    }
    cairo_destroy(cr);
    // savePng also destroys the sheet, so it must not be used after this.
    if (!savePng(sheet, base + ".png")) return false;
    std::ofstream out(base + ".plist", std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  "
           "<dict>\n";
    for (const auto& [name, text] : entries) out << text;
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key><integer>2</integer>\n"
        << "    <key>pixelDensity</key><real>" << formatDensity(plan.density) << "</real>\n"
        << "    <key>size</key><string>{" << plan.packing.width << "," << plan.packing.height << "}</string>\n"
        << "    <key>textureFileName</key><string>" << sheetName(s) << ".png</string>\n"
        << "  </dict>\n</dict>\n</plist>\n";
    if (!out) {
      std::fprintf(stderr, "artgen: cannot write %s.plist\n", base.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace art
