// picturecache: the picture cache shipped with the resources. For each PNG it writes, beside it, the entry
// the game would cache after decoding it (RES/002.png: RES/002.pix, both levels), with the game's own
// decoding and cache code, so that even the first start after an install decodes no PNG.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/PictureCache.h"
#include "engine/sdl/PngPixels.h"

int main(int argc, char** argv) {
  if (argc < 2 || std::strncmp(argv[1], "-", 1) == 0) {
    std::fprintf(stderr, "usage: picturecache PNG...   (writes NAME.pix beside each NAME.png)\n");
    return 2;
  }
  eng::PictureCache shipped{eng::PictureCache::Shipped{.writable = true}};
  for (int i = 1; i < argc; ++i) {
    const std::string png = argv[i];
    eng::PixelImage full;
    if (!eng::sdl::decodePngPixels(png, full)) {
      std::fprintf(stderr, "picturecache: cannot decode %s\n", png.c_str());
      return 1;
    }
    if (!shipped.store(png, full, eng::halvePixels(full))) {
      std::fprintf(stderr, "picturecache: cannot write %s\n", shipped.entryPath(png).c_str());
      return 1;
    }
  }
  return 0;
}
