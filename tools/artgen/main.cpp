// artgen: draws every card, back and interface picture of the game and packs them into the four sprite sheets.
//   artgen --out <dir>        writes <dir>/RES/000.plist .. 003.png and <dir>/RES/number_1.png
//   artgen --sample <file>    writes a picture of all card styles
//   artgen --frame <name> <density> <file>   writes one frame on its own (for looking at it)
//   artgen --icon <pixels> <file>             writes the phone app's launcher icon
#include "AppIcon.h"
#include "Draw.h"
#include "Frames.h"
#include "Output.h"
#include "Sheets.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

int usage() {
  std::fprintf(stderr, "usage: artgen --out DIR | --sample FILE | --frame NAME DENSITY FILE | --icon PIXELS FILE\n");
  return 2;
}

int generate(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir + "/RES", ec);
  if (ec) {
    std::fprintf(stderr, "artgen: cannot create %s/RES: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  std::vector<art::Frame> frames = art::allFrames();
  std::vector<art::SheetPlan> plans;
  if (!art::planSheets(frames, &plans)) return 1;
  if (!art::writeSheets(frames, plans, dir)) return 1;
  if (!art::writeDigitAtlas(dir + "/RES/number_1.png")) return 1;
  long long bytes = 0;
  for (size_t s = 0; s < plans.size(); ++s) {
    bytes += 4 * plans[s].packing.area();
    std::printf("artgen: sheet %03zu: %zu frames, %d x %d pixels, density %g\n", s, plans[s].frames.size(),
                plans[s].packing.width, plans[s].packing.height, plans[s].density);
  }
  std::printf("artgen: %.1f MiB of texture\n", bytes / (1024.0 * 1024.0));
  return 0;
}

int oneFrame(const std::string& name, double density, const std::string& file) {
  for (const art::Frame& f : art::allFrames()) {
    if (f.name != name) continue;
    return art::savePng(art::renderFrame(f, density), file) ? 0 : 1;
  }
  std::fprintf(stderr, "artgen: no frame %s\n", name.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  int rc;
  if (argc == 3 && std::strcmp(argv[1], "--out") == 0) {
    rc = generate(argv[2]);
  } else if (argc == 3 && std::strcmp(argv[1], "--sample") == 0) {
    rc = art::writeSample(argv[2]) ? 0 : 1;
  } else if (argc == 4 && std::strcmp(argv[1], "--icon") == 0) {
    rc = art::writeAppIcon(std::atoi(argv[2]), argv[3]) ? 0 : 1;
  } else if (argc == 5 && std::strcmp(argv[1], "--frame") == 0) {
    rc = oneFrame(argv[2], std::atof(argv[3]), argv[4]);
  } else {
    return usage();
  }
  art::shutdownFonts();
  return rc;
}
