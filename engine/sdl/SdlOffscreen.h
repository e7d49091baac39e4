#pragma once
// Offscreen pictures of a scene, drawn by SDL's software renderer on a surface: no window or display
// is needed, so tests and people can look at any state of the game.
#include <SDL.h>

#include <string>

#include "engine/Types.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace eng::sdl {

// Draws a node tree (normally a scene) as it would look in a frame of width x height pixels under the
// fixed-height design mapping. The caller frees the surface; null on failure (logged).
SDL_Surface* renderToSurface(Node* root, int width, int height);

// Writes that picture as a PNG; false with a log line on failure.
bool renderScenePng(Scene* scene, Size frameSize, const std::string& file);

// Lets go of the software renderer kept between pictures (and of its textures).
void releaseOffscreenCanvas();
// Bytes of the textures the kept software renderer holds (0 when there is none).
long long offscreenTextureBytes();

// Makes renderScenePng the engine's offscreen renderer (what HeadlessApp::renderPng uses).
void installOffscreenRenderer();

// The visible design size of a frame of that many pixels (the design height, the width following the frame).
Size visibleSizeForFrame(int width, int height);

}  // namespace eng::sdl
