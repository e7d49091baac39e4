#include "engine/sdl/SdlPictures.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/sdl/PngPixels.h"

namespace eng::sdl {

namespace {

// A picture decoded from its PNG, kept with its texture. Without a cache the pixels stay for every
// renderer to share; with one they live only until the cache has written them, and are then read
// from there. A failure is kept too, so that a broken image is reported once, not every frame.
struct DecodedPicture : Texture::BackendData {
  bool failed = false;
  std::shared_ptr<PixelImage> kept[PictureCache::kLevels];
  std::weak_ptr<PixelImage> beingCached[PictureCache::kLevels];
};

int decodeCount = 0;

std::unique_ptr<PictureCache>& cacheSlot() {
  static std::unique_ptr<PictureCache> cache;
  return cache;
}

bool shippedOn = true;

PictureCache& shippedPictures() {
  static PictureCache shipped{PictureCache::Shipped{}};
  return shipped;
}

bool decodePng(const std::string& file, PixelImage& out) {
  if (!decodePngPixels(file, out)) return false;
  ++decodeCount;
  return true;
}

SDL_Texture* emptyTexture(SDL_Renderer* renderer, int width, int height, const std::string& name) {
  SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (made == nullptr) {
    log("SdlPictures: cannot make a texture of \"%s\": %s", name.c_str(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  return made;
}

// The texture from one cache's entry, band by band; null when that cache has no sound entry.
SDL_Texture* fromEntry(PictureCache& cache, SDL_Renderer* renderer, Texture* texture, PictureCache::Level level,
                       int& width, int& height) {
  const std::string& file = texture->path();
  PictureCache::Entry entry;
  if (!cache.open(file, entry)) return nullptr;
  // The frames were laid out on the size in the PNG's header: an entry of any other size is not this picture.
  if (entry.width(PictureCache::kFull) != texture->pixelWidth() ||
      entry.height(PictureCache::kFull) != texture->pixelHeight()) {
    log("SdlPictures: the %s picture of \"%s\" has another size than the PNG; not used",
        cache.shipped() ? "shipped" : "cached", file.c_str());
    return nullptr;
  }
  width = entry.width(level);
  height = entry.height(level);
  SDL_Texture* made = emptyTexture(renderer, width, height, file);
  if (made == nullptr) return nullptr;
  bool uploaded = true;
  const bool whole = entry.read(level, [&](int first, int rows, const uint32_t* pixels) {
    const SDL_Rect band{0, first, width, rows};
    if (SDL_UpdateTexture(made, &band, pixels, width * 4) != 0) uploaded = false;
  });
  if (whole && uploaded) return made;
  log("SdlPictures: the %s picture of \"%s\" could not be read; not used", cache.shipped() ? "shipped" : "cached",
      file.c_str());
  SDL_DestroyTexture(made);
  return nullptr;
}

// The texture from the pictures shipped with the resources, else from the player's cache; null when
// neither holds a sound entry of this very PNG.
SDL_Texture* fromCache(SDL_Renderer* renderer, Texture* texture, PictureCache::Level level, int& width, int& height) {
  if (shippedOn) {
    if (SDL_Texture* made = fromEntry(shippedPictures(), renderer, texture, level, width, height)) return made;
  }
  PictureCache* cache = pictureCache();
  return cache != nullptr ? fromEntry(*cache, renderer, texture, level, width, height) : nullptr;
}

}  // namespace

void usePictureCache(const std::string& directory) {
  cacheSlot().reset();
  if (directory.empty()) return;
  // A cache that cannot be written would only make every start decode its pictures twice.
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error || access(directory.c_str(), W_OK) != 0) {
    log("SdlPictures: cannot keep pictures in \"%s\"; every start decodes them", directory.c_str());
    return;
  }
  cacheSlot() = std::make_unique<PictureCache>(directory);
}

PictureCache* pictureCache() { return cacheSlot().get(); }

void useShippedPictures(bool on) { shippedOn = on; }

int imagesDecoded() { return decodeCount; }

SDL_Texture* makePictureTexture(SDL_Renderer* renderer, Texture* texture, PictureCache::Level level, int& width,
                                int& height) {
  const std::string& file = texture->path();  // textures are known by their full path
  PictureCache* cache = pictureCache();
  auto* decoded = dynamic_cast<DecodedPicture*>(texture->getBackendData());
  if (decoded != nullptr && decoded->failed) return nullptr;
  std::shared_ptr<PixelImage> pixels;
  if (decoded != nullptr) {
    pixels = decoded->kept[level] ? decoded->kept[level] : decoded->beingCached[level].lock();
    if (!pixels && decoded->kept[PictureCache::kFull]) {
      pixels = decoded->kept[level] = std::make_shared<PixelImage>(halvePixels(*decoded->kept[PictureCache::kFull]));
    }
  }
  if (!pixels) {
    if (SDL_Texture* cached = fromCache(renderer, texture, level, width, height)) return cached;
    auto made = std::make_unique<DecodedPicture>();
    auto full = std::make_shared<PixelImage>();
    if (!decodePng(file, *full)) {
      made->failed = true;
      texture->setBackendData(std::move(made));
      return nullptr;
    }
    if (cache != nullptr) {
      // The cache gets both levels, and this start reads back from it what it needs later.
      auto half = std::make_shared<PixelImage>(halvePixels(*full));
      made->beingCached[PictureCache::kFull] = full;
      made->beingCached[PictureCache::kHalf] = half;
      pixels = level == PictureCache::kFull ? full : half;
      cache->storeLater(file, std::move(full), std::move(half));
    } else {
      made->kept[PictureCache::kFull] = full;
      pixels =
          level == PictureCache::kFull ? full : made->kept[level] = std::make_shared<PixelImage>(halvePixels(*full));
    }
    texture->setBackendData(std::move(made));
  }
  width = pixels->width;
  height = pixels->height;
  SDL_Texture* made = emptyTexture(renderer, width, height, file);
  if (made != nullptr && SDL_UpdateTexture(made, nullptr, pixels->pixels.data(), width * 4) != 0) {
    log("SdlPictures: cannot fill the texture of \"%s\": %s", file.c_str(), SDL_GetError());
    SDL_DestroyTexture(made);
    return nullptr;
  }
  return made;
}

}  // namespace eng::sdl
