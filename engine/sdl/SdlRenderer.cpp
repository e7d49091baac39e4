#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/sdl/SdlPictures.h"

namespace eng::sdl {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

SDL_Color toSdl(Color4B c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  for (auto& entry : textures_) {
    if (entry.second.full != nullptr) SDL_DestroyTexture(entry.second.full);
    if (entry.second.half != nullptr) SDL_DestroyTexture(entry.second.half);
  }
}

void SdlRenderer::beginFrame(Size visible, int pixelWidth, int pixelHeight) {
  scaleX_ = visible.width > 0 ? static_cast<float>(pixelWidth) / visible.width : 1.0f;
  scaleY_ = visible.height > 0 ? static_cast<float>(pixelHeight) / visible.height : 1.0f;
  pixelHeight_ = static_cast<float>(pixelHeight);
}

void SdlRenderer::clear(Color4B color) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::drawTree(Node* root) {
  if (root == nullptr) return;
  root->visit(*this, Affine::IDENTITY, 255, Color3B::WHITE);
}

SDL_FPoint SdlRenderer::toPixels(const Affine& world, Vec2 local) const {
  const Vec2 p = world.apply(local);
  return SDL_FPoint{p.x * scaleX_, pixelHeight_ - p.y * scaleY_};
}

SdlRenderer::Levels* SdlRenderer::textureFor(Texture* texture) {
  const auto key =
      std::make_pair(texture->path(), static_cast<long>(texture->pixelWidth()) * 65536L + texture->pixelHeight());
  auto found = textures_.find(key);
  if (found != textures_.end()) return found->second.full != nullptr ? &found->second : nullptr;

  Levels& levels = textures_[key];  // a failure is remembered, so it is reported once
  levels.full = makePictureTexture(renderer_, texture, PictureCache::kFull, levels.width, levels.height);
  if (levels.full == nullptr) return nullptr;
  textureBytes_ += 4LL * levels.width * levels.height;
  return &levels;
}

SDL_Texture* SdlRenderer::halfLevel(Texture* texture, Levels& levels) {
  if (!levels.halfTried) {
    levels.halfTried = true;
    levels.half = makePictureTexture(renderer_, texture, PictureCache::kHalf, levels.halfWidth, levels.halfHeight);
    if (levels.half != nullptr) textureBytes_ += 4LL * levels.halfWidth * levels.halfHeight;
  }
  return levels.half;
}

void SdlRenderer::drawTexturedQuad(SDL_Texture* texture, const SDL_FPoint corners[4], const SDL_FPoint uv[4],
                                   SDL_Color color) {
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{corners[i], color, uv[i]};
  // Split along the bottom-right to top-left diagonal: SDL's software renderer turns the pair into one
  // scaled copy, and with the other diagonal it sampled the lower triangle of large pictures from the
  // wrong texels.
  static const int kIndices[6] = {0, 1, 3, 1, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void SdlRenderer::drawTexturedFan(SDL_Texture* texture, const SDL_FPoint corners[4], const SDL_FPoint uv[4],
                                  SDL_Color color) {
  SDL_Vertex v[5];
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{corners[i], color, uv[i]};
  v[4] = SDL_Vertex{{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2},
                    color,
                    {(uv[0].x + uv[2].x) / 2, (uv[0].y + uv[2].y) / 2}};
  static const int kIndices[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
  SDL_RenderGeometry(renderer_, texture, v, 5, kIndices, 12);
}

void SdlRenderer::drawQuad(Texture* texture, Rect src, bool rotated, const Affine& world, Size designSize,
                           Color4B tint) {
  if (texture == nullptr || tint.a == 0 || designSize.width <= 0 || designSize.height <= 0) return;
  Levels* levels = textureFor(texture);
  if (levels == nullptr || levels->width <= 0 || levels->height <= 0) return;

  // Corners bottom-left, bottom-right, top-right, top-left of the node's box (y up).
  const SDL_FPoint corners[4] = {toPixels(world, {0, 0}), toPixels(world, {designSize.width, 0}),
                                 toPixels(world, {designSize.width, designSize.height}),
                                 toPixels(world, {0, designSize.height})};
  // Linear filtering reads 2 x 2 texels: a picture shown at less than half its pixels would shimmer,
  // so it is drawn from a copy at half the size (no further: sheets keep 2 pixels between frames).
  const auto edge = [](SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); };
  const float acrossX = edge(corners[0], corners[1]), acrossY = edge(corners[0], corners[3]);
  const float texelsX = rotated ? src.size.height : src.size.width,
              texelsY = rotated ? src.size.width : src.size.height;
  const float ratio = std::min(acrossX > 0 ? texelsX / acrossX : 1e9f, acrossY > 0 ? texelsY / acrossY : 1e9f);
  SDL_Texture* sdlTexture = levels->full;
  float texW = static_cast<float>(levels->width), texH = static_cast<float>(levels->height);
  if (ratio >= 2.0f) {
    if (SDL_Texture* half = halfLevel(texture, *levels)) {
      sdlTexture = half;
      texW = 2.0f * static_cast<float>(levels->halfWidth);
      texH = 2.0f * static_cast<float>(levels->halfHeight);
    }
  }
  const float u0 = src.origin.x / texW, v0 = src.origin.y / texH;
  const float u1 = (src.origin.x + src.size.width) / texW, v1 = (src.origin.y + src.size.height) / texH;
  SDL_FPoint uv[4];
  if (!rotated) {
    uv[0] = {u0, v1};
    uv[1] = {u1, v1};
    uv[2] = {u1, v0};
    uv[3] = {u0, v0};
  } else {
    // A rotated frame is stored turned a quarter clockwise (src is the region as stored, so it is the
    // frame's height wide): the frame's left edge lies along the region's top.
    uv[0] = {u0, v0};
    uv[1] = {u0, v1};
    uv[2] = {u1, v1};
    uv[3] = {u1, v0};
  }
  // SDL's software renderer takes two triangles that make an upright rectangle for a plain copy and
  // loses a quarter turn or a mirror on the way; a fan around the centre always keeps the mapping.
  // An upright unmirrored quad goes through SDL_RenderCopyF itself: as two triangles the software
  // renderer sampled the wrong texels for large pictures (a 640 x 880 panel, a stretched backdrop).
  const bool plain = !rotated && world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0;
  if (plain) {
    const float k = sdlTexture == levels->full ? 1.0f : 0.5f;  // the half level has half the pixels
    const int x0 = static_cast<int>(std::lround(src.origin.x * k));
    const int y0 = static_cast<int>(std::lround(src.origin.y * k));
    const SDL_Rect from{x0, y0, static_cast<int>(std::lround((src.origin.x + src.size.width) * k)) - x0,
                        static_cast<int>(std::lround((src.origin.y + src.size.height) * k)) - y0};
    // corners[3] is the top-left on screen, corners[1] the bottom-right.
    const SDL_FRect to{corners[3].x, corners[3].y, corners[1].x - corners[3].x, corners[1].y - corners[3].y};
    SDL_SetTextureColorMod(sdlTexture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sdlTexture, tint.a);
    SDL_RenderCopyF(renderer_, sdlTexture, &from, &to);
  } else {
    drawTexturedFan(sdlTexture, corners, uv, toSdl(tint));
  }
}

void SdlRenderer::drawRect(const Affine& world, Size size, Color4B fill, float cornerRadius) {
  if (fill.a == 0 || size.width <= 0 || size.height <= 0) return;
  const SDL_Color color = toSdl(fill);
  const float radius = std::min({cornerRadius, size.width * 0.5f, size.height * 0.5f});
  if (radius <= 0) {
    const SDL_FPoint corners[4] = {toPixels(world, {0, 0}), toPixels(world, {size.width, 0}),
                                   toPixels(world, {size.width, size.height}), toPixels(world, {0, size.height})};
    const SDL_FPoint uv[4] = {};
    drawTexturedQuad(nullptr, corners, uv, color);
    return;
  }

  // The outline of the rounded box, counter-clockwise from the bottom-right corner's arc, as a fan.
  const Vec2 pixelRadius = world.applyVector({radius, radius});
  const float onScreen = std::max(std::fabs(pixelRadius.x * scaleX_), std::fabs(pixelRadius.y * scaleY_));
  const int steps = std::clamp(static_cast<int>(onScreen / 2.0f), 3, 16);
  const Vec2 centres[4] = {{size.width - radius, radius},
                           {size.width - radius, size.height - radius},
                           {radius, size.height - radius},
                           {radius, radius}};
  std::vector<Vec2> outline;
  outline.reserve(4 * (steps + 1));
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -kPi / 2 + corner * kPi / 2;
    for (int i = 0; i <= steps; ++i) {
      const float angle = start + (kPi / 2) * i / steps;
      outline.push_back({centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
    }
  }

  // A one-pixel fringe fading to nothing around the outline keeps the curves from looking jagged.
  const SDL_FPoint centre = toPixels(world, {size.width / 2, size.height / 2});
  const int n = static_cast<int>(outline.size());
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(2 * n + 1);
  std::vector<int> indices;
  indices.reserve(9 * n);
  vertices.push_back(SDL_Vertex{centre, color, {0, 0}});
  SDL_Color clear = color;
  clear.a = 0;
  for (int i = 0; i < n; ++i) {
    const SDL_FPoint p = toPixels(world, outline[i]);
    float dx = p.x - centre.x, dy = p.y - centre.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0) {
      dx /= length;
      dy /= length;
    }
    vertices.push_back(SDL_Vertex{SDL_FPoint{p.x - dx * 0.5f, p.y - dy * 0.5f}, color, {0, 0}});
    vertices.push_back(SDL_Vertex{SDL_FPoint{p.x + dx * 0.5f, p.y + dy * 0.5f}, clear, {0, 0}});
  }
  for (int i = 0; i < n; ++i) {
    const int inner = 1 + 2 * i, outer = inner + 1;
    const int nextInner = 1 + 2 * ((i + 1) % n), nextOuter = nextInner + 1;
    indices.insert(indices.end(), {0, inner, nextInner, inner, outer, nextOuter, inner, nextOuter, nextInner});
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlRenderer::drawText(const TextRun& run, const Affine& world, Color4B color) {
  if (color.a == 0) return;
  // Rasterise at the size the text covers on screen, so that it stays sharp when scaled up.
  const Vec2 up = world.applyVector({0, 1});
  const float onScreen = run.fontSize * std::sqrt(up.x * up.x + up.y * up.y) * scaleY_;
  if (onScreen < 1.0f) return;
  const SdlTextCache::Entry* entry = text_.get(run, static_cast<int>(std::lround(onScreen)));
  if (entry == nullptr) return;
  // The textures hang from the top of the label's box.
  const float w = entry->width / entry->pixelsPerUnit, h = entry->height / entry->pixelsPerUnit;
  const float x0 = -entry->offsetX, y1 = run.box.height, y0 = y1 - h;
  const SDL_FPoint corners[4] = {toPixels(world, {x0, y0}), toPixels(world, {x0 + w, y0}),
                                 toPixels(world, {x0 + w, y1}), toPixels(world, {x0, y1})};
  static const SDL_FPoint kWhole[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  if (entry->outline != nullptr && run.outlineColor.a > 0) {
    const auto alpha = static_cast<uint8_t>((run.outlineColor.a * color.a + 127) / 255);
    drawTexturedQuad(entry->outline, corners, kWhole,
                     SDL_Color{run.outlineColor.r, run.outlineColor.g, run.outlineColor.b, alpha});
  }
  drawTexturedQuad(entry->fill, corners, kWhole, toSdl(color));
}

void SdlRenderer::endFrame() { text_.endFrame(); }

}  // namespace eng::sdl
