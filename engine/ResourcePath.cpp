/*
 * Accepts a path that already names a regular file, and otherwise leaves the search to FileUtils.
 */
#include "engine/ResourcePath.h"

#include <filesystem>

#include "engine/FileUtils.h"

namespace eng {

std::string resolveResourcePath(const std::string& file) {
  if (file.empty()) return "";
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) return file;
  return FileUtils::getInstance()->fullPathForFilename(file);
}

}  // namespace eng
