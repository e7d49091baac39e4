// Particle files (property lists), then a second of the effect they describe.
#include "FuzzSupport.h"
#include "engine/AutoreleasePool.h"
#include "engine/ParticleSystem.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::ParticleConfig config;
  if (!eng::ParticleSystem::parseConfig(fuzz::text(data, size), "fuzz.plist", config)) return 0;
  if (eng::ParticleSystem* p = eng::ParticleSystem::createWithConfig(config)) {
    for (int frame = 0; frame < 60; ++frame) p->update(1.0f / 60);
  }
  eng::AutoreleasePool::current().drain();
  return 0;
}
