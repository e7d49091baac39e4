/*
 * Gets a picture's pixel size from the first 24 bytes of its PNG file and keeps the resulting
 * textures in a map keyed by full path. A lookup first resolves the file name to a full path, so
 * different names that resolve to the same path share one texture. New textures are autoreleased,
 * and the cache takes its own reference to those it stores.
 */
#include "engine/Texture.h"

#include <fstream>

#include "engine/Log.h"
#include "engine/FileUtils.h"

namespace eng {

bool readPngSize(const std::string& fullPath, int& width, int& height) {
  std::ifstream in(fullPath, std::ios::binary);
  unsigned char h[24];
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[i] != kSignature[i]) return false;
  // The first chunk must be IHDR: length (4), type (4), then width and height, big-endian.
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
  auto be32 = [&](int at) {
    return (static_cast<unsigned>(h[at]) << 24) | (static_cast<unsigned>(h[at + 1]) << 16) |
           (static_cast<unsigned>(h[at + 2]) << 8) | static_cast<unsigned>(h[at + 3]);
  };
  // Width fills bytes 16 to 19 and height bytes 20 to 23, so 24 bytes are enough; bytes 0, 0, 1, 0
  // give 256.
  const unsigned w = be32(16), hh = be32(20);
  // Sides of 1 to 32768 pass, so the casts to int below can't overflow. The outputs are written
  // only on success.
  if (w == 0 || hh == 0 || w > 1u << 15 || hh > 1u << 15) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(hh);
  return true;
}

Texture* Texture::createWithFile(const std::string& fullPath) {
  int w = 0, h = 0;
  if (!readPngSize(fullPath, w, h)) {
    log("Texture: \"%s\" is not a readable PNG", fullPath.c_str());
    return nullptr;
  }
  auto* t = new Texture();
  t->path_ = fullPath;
  t->width_ = w;
  t->height_ = h;
  t->autorelease();
  return t;
}

Texture* Texture::createWithSize(const std::string& name, int pixelWidth, int pixelHeight) {
  auto* t = new Texture();
  t->path_ = name;
  t->width_ = pixelWidth;
  t->height_ = pixelHeight;
  t->autorelease();
  return t;
}

Texture::~Texture() = default;

TextureCache& TextureCache::getInstance() {
  static TextureCache* cache = new TextureCache();
  return *cache;
}

TextureCache::~TextureCache() { clear(); }

Texture* TextureCache::addImage(const std::string& file) {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(file);
  if (full.empty()) {
    log("TextureCache: image \"%s\" not found", file.c_str());
    return nullptr;
  }
  auto it = textures_.find(full);
  if (it != textures_.end()) return it->second;
  Texture* t = Texture::createWithFile(full);
  if (!t) return nullptr;
  // This is the map's own reference; without it the autorelease would leave a dangling pointer in
  // the map.
  t->retain();
  textures_[full] = t;
  return t;
}

Texture* TextureCache::getTextureForKey(const std::string& file) const {
  auto it = textures_.find(FileUtils::getInstance()->fullPathForFilename(file));
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::clear() {
  std::unordered_map<std::string, Texture*> old;
  // Empties the map before the first release, so no entry ever points to a texture already let go.
  old.swap(textures_);
  for (auto& [path, t] : old) t->release();
}

}  // namespace eng
