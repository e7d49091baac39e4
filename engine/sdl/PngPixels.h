#pragma once
// A PNG decoded into the drawing backend's pixels (ARGB8888, no row padding): the one decoding that both
// the game and the build's picture-cache tool use, so that a shipped entry holds exactly what the game
// would decode itself.
#include <string>

#include "engine/PictureCache.h"

namespace eng::sdl {

// False with a log line when the file cannot be decoded or converted.
bool decodePngPixels(const std::string& file, PixelImage& out);

}  // namespace eng::sdl
