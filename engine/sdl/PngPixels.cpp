/*
 * Loads an image file with SDL_image and fills the caller's PixelImage with ARGB8888 pixels, one
 * 32-bit value each, rows packed without gaps. Indexed images pass through a temporary converted
 * surface, while others are converted straight into the output buffer. Both branches leave their
 * result in one status, so the loaded surface is freed once, before failure is logged.
 */
#include "engine/sdl/PngPixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Log.h"

namespace eng::sdl {

bool decodePngPixels(const std::string& file, PixelImage& out) {
  SDL_Surface* image = IMG_Load(file.c_str());
  if (image == nullptr) {
    log("SdlPictures: cannot decode \"%s\": %s", file.c_str(), IMG_GetError());
    return false;
  }
  out.width = image->w;
  out.height = image->h;
  out.pixels.resize(static_cast<size_t>(image->w) * static_cast<size_t>(image->h));
  // Stays -1 when the palette conversion yields no surface, so that case is reported below as
  // well.
  int converted = -1;
  if (SDL_ISPIXELFORMAT_INDEXED(image->format->format)) {
    // Palettes need a surface conversion; straight pixels are converted in one pass.
    if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0)) {
      for (int y = 0; y < argb->h; ++y) {
        std::memcpy(&out.pixels[static_cast<size_t>(y) * static_cast<size_t>(argb->w)],
                    static_cast<const Uint8*>(argb->pixels) + static_cast<size_t>(y) * static_cast<size_t>(argb->pitch),
                    static_cast<size_t>(argb->w) * 4);
      }
      SDL_FreeSurface(argb);
      converted = 0;
    }
  } else {
    converted = SDL_ConvertPixels(image->w, image->h, image->format->format, image->pixels, image->pitch,
                                  SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), image->w * 4);
  }
  SDL_FreeSurface(image);
  if (converted != 0) {
    log("SdlPictures: cannot convert \"%s\": %s", file.c_str(), SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace eng::sdl
