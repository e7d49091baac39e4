#pragma once
// The pixels behind a texture, made into SDL textures: read from the pictures shipped with the
// resources (made by the build beside each PNG) or from the player's picture cache when one holds the
// picture of this very PNG, else decoded from the PNG (and then cached for the next start). With the
// cache on, nothing of a picture stays in memory once it is uploaded (and cached); without it, the
// decoded pixels stay with the texture so that every renderer shares one decoding.
#include <SDL.h>

#include <string>

#include "engine/PictureCache.h"

namespace eng {
class Texture;
}  // namespace eng

namespace eng::sdl {

// Turns the picture cache on in that directory ("" turns it off, the default). Waits for the writes
// of the cache it replaces.
void usePictureCache(const std::string& directory);
PictureCache* pictureCache();

// Whether the entries shipped beside the PNGs are read (on by default); off, a start finds only the
// player's cache, as a build without them would.
void useShippedPictures(bool on);

// How many PNG files have been decoded in this process (each once while its texture lives, whatever
// the number of renderers).
int imagesDecoded();

// A texture on renderer of the picture's level, its pixel size in width and height; null + log when
// the picture cannot be read.
SDL_Texture* makePictureTexture(SDL_Renderer* renderer, Texture* texture, PictureCache::Level level, int& width,
                                int& height);

}  // namespace eng::sdl
