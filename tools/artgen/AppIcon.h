// The launcher icon of the phone app, drawn from the game's own card art.
#pragma once

#include <string>

namespace art {

// A square icon of `pixels` by `pixels`, written as a PNG.
bool writeAppIcon(int pixels, const std::string& file);

}  // namespace art
