#pragma once
// Draws the scene graph through an SDL_Renderer (a window's or a software one on a surface) with
// SDL_RenderGeometry: every sprite is two textured triangles carrying its full transform, tint and opacity.
#include <SDL.h>

#include <map>
#include <string>
#include <utility>

#include "engine/Renderer.h"
#include "engine/Types.h"
#include "engine/sdl/SdlTextCache.h"

namespace eng {
class Node;
class Texture;
}  // namespace eng

namespace eng::sdl {

class SdlRenderer : public Renderer {
 public:
  // Does not own the SDL_Renderer; the textures it makes are destroyed with this object.
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Maps the design-space rectangle (0, 0, visible) with y up onto the whole output.
  void beginFrame(Size visible, int pixelWidth, int pixelHeight);
  // Clears the output and draws a node tree (normally the running scene) with the mapping of beginFrame.
  void clear(Color4B color);
  void drawTree(Node* root);
  // Lets go of text no longer drawn; call after each frame.
  void endFrame();

  void drawQuad(Texture* texture, Rect srcPixels, bool rotated, const Affine& world, Size designSize,
                Color4B tint) override;
  void drawRect(const Affine& world, Size size, Color4B fill, float cornerRadius) override;
  void drawText(const TextRun& run, const Affine& world, Color4B color) override;

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  // Bytes of picture this renderer holds in its textures (4 a pixel, full and half sizes), text aside.
  long long textureBytes() const { return textureBytes_; }

 private:
  struct Levels {
    SDL_Texture* full = nullptr;
    SDL_Texture* half = nullptr;  // made the first time a picture is shown at less than half its size
    bool halfTried = false;
    int width = 0, height = 0, halfWidth = 0, halfHeight = 0;
  };
  Levels* textureFor(Texture* texture);
  SDL_Texture* halfLevel(Texture* texture, Levels& levels);
  SDL_FPoint toPixels(const Affine& world, Vec2 local) const;
  void drawTexturedQuad(SDL_Texture* texture, const SDL_FPoint corners[4], const SDL_FPoint uv[4], SDL_Color color);
  void drawTexturedFan(SDL_Texture* texture, const SDL_FPoint corners[4], const SDL_FPoint uv[4], SDL_Color color);

  SDL_Renderer* renderer_;
  float scaleX_ = 1, scaleY_ = 1;
  float pixelHeight_ = 0;
  // Keyed by the image's path and size: a texture object may be freed and another made at its address.
  std::map<std::pair<std::string, long>, Levels> textures_;
  long long textureBytes_ = 0;
  SdlTextCache text_;  // after textures_: destroyed first
};

}  // namespace eng::sdl
