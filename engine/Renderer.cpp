/*
 * Keeps the registered offscreen function, null until one is set, and starts a scene's drawing
 * walk with the identity transform, full opacity and white tint.
 */
#include "engine/Renderer.h"

#include "engine/Scene.h"

namespace eng {
namespace {
OffscreenRenderFn& offscreenFn() {
  static OffscreenRenderFn fn = nullptr;
  return fn;
}
}  // namespace

Renderer::~Renderer() = default;

void setOffscreenRenderFn(OffscreenRenderFn fn) { offscreenFn() = fn; }
OffscreenRenderFn getOffscreenRenderFn() { return offscreenFn(); }

void renderScene(Scene* scene, Renderer& renderer) {
  if (scene) scene->visit(renderer, Affine::IDENTITY, 255, Color3B::WHITE);
}

}  // namespace eng
