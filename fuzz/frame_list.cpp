// Sprite-sheet frame lists (XML property lists): with the texture given, and with the texture the list names.
#include "FuzzSupport.h"
#include "engine/AutoreleasePool.h"
#include "engine/SpriteFrameCache.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string list = fuzz::text(data, size);
  // The length picks the way in: the sheet's own texture, or the one the list names.
  const std::string texture =
      size & 1 ? eng::FileUtils::getInstance()->fullPathForFilename("RES/000.png") : std::string();
  eng::SpriteFrameCache& cache = eng::SpriteFrameCache::getInstance();
  cache.addSpriteFramesWithContent(list, texture, "fuzz.plist");
  for (const std::string& name : cache.frameNames()) (void)cache.getSpriteFrameByName(name);
  cache.removeAll();
  eng::AutoreleasePool::current().drain();
  return 0;
}
