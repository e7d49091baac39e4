#pragma once
// Finds a resource file for the engine's loaders (textures, frame lists).
#include <string>

namespace eng {

// The full path of file through the resource search paths; an existing absolute or relative
// path is taken as it is; "" when absent.
std::string resolveResourcePath(const std::string& file);

}  // namespace eng
