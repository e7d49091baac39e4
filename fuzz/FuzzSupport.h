#pragma once
// What every fuzz target shares: the engine's log kept quiet, a private data folder (on a memory file system
// where there is one, so the store's durable writes cost little), and the built resources.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace fuzz {

inline std::string text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Once per process, before the first input.
inline void setUp() {
  eng::setLogHook([](const std::string&) {});
  if (!std::getenv("SOLITAIRE_RESOURCE_ROOT")) setenv("SOLITAIRE_RESOURCE_ROOT", SOLITAIRE_BUILD_DIR, 1);
  std::string base =
      std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
  std::string dir = base + "/solitaire-fuzz-" + std::to_string(getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  setenv("SOLITAIRE_DATA_DIR", dir.c_str(), 1);
  eng::FileUtils::getInstance()->reset();
  static struct Cleanup {
    std::string dir;
    ~Cleanup() {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    }
  } cleanup{dir};
}

}  // namespace fuzz
