#pragma once
// What nodes ask a backend to draw. The SDL2 backend implements it for the window and for
// offscreen images; Node::visit walks the scene and calls it.
#include <string>

#include "engine/Types.h"

namespace eng {

class Scene;
class Texture;

// A block of text laid out by a label: the renderer draws it into the box (0, 0, box) of `world`.
struct TextRun {
  std::string text;
  std::string fontFile;  // full path
  float fontSize = 20;   // design units
  Color4B outlineColor{0, 0, 0, 0};
  int outlineWidth = 0;
  TextHAlignment alignment = TextHAlignment::LEFT;
  float maxLineWidth = 0;  // 0: no wrapping
  Size box;                // the label's content size
};

class Renderer {
 public:
  virtual ~Renderer();
  // srcPixels: the frame's rectangle in the texture; rotated: stored turned 90 degrees clockwise.
  // The quad covers (0, 0, designSize) in the space of `world`.
  virtual void drawQuad(Texture* texture, Rect srcPixels, bool rotated, const Affine& world, Size designSize,
                        Color4B tint) = 0;
  virtual void drawRect(const Affine& world, Size size, Color4B fill, float cornerRadius) = 0;
  virtual void drawText(const TextRun& run, const Affine& world, Color4B color) = 0;
};

// Renders a scene at a frame size into a PNG file; the SDL2 backend registers one.
using OffscreenRenderFn = bool (*)(Scene* scene, Size frameSize, const std::string& file);
void setOffscreenRenderFn(OffscreenRenderFn fn);
OffscreenRenderFn getOffscreenRenderFn();

// Draws the running scene through a renderer (what the backends call once per frame).
void renderScene(Scene* scene, Renderer& renderer);

}  // namespace eng
