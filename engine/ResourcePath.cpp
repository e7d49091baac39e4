#include "engine/ResourcePath.h"

#include <cstdlib>
#include <filesystem>

namespace eng {

std::string resolveResourcePath(const std::string& file) {
  if (file.empty()) return "";
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) return file;
  if (!file.empty() && file[0] == '/') return "";
  const char* root = std::getenv("SOLITAIRE_RESOURCE_ROOT");
  const std::string base = root && *root ? root : ".";
  for (const char* dir : {"res", "QOB"}) {
    const std::string candidate = base + "/" + dir + "/" + file;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return "";
}

}  // namespace eng
