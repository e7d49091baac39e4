/*
 * Turns a frame and a box into textured quads for the renderer. A plain stretch is a crop over the
 * full width, and the sliced drawing falls back to that stretch when it cannot cut the frame.
 * Frames or boxes without area are turned away first, which keeps the divisions by the original
 * size valid. Nothing here retains or releases the frame.
 */
#include "engine/ui/FramePainter.h"

#include <algorithm>

#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"

namespace eng::ui {

namespace {

bool drawable(SpriteFrame* frame, Size box) {
  if (!frame || box.width <= 0 || box.height <= 0) return false;
  Size original = frame->getOriginalSize();
  return original.width > 0 && original.height > 0;
}

}  // namespace

void drawFrame(Renderer& renderer, SpriteFrame* frame, const Affine& world, Size box, Color4B tint) {
  drawFrameCropped(renderer, frame, world, box, 0, 1, tint);
}

void drawFrameCropped(Renderer& renderer, SpriteFrame* frame, const Affine& world, Size box, float fromShare,
                      float toShare, Color4B tint) {
  if (!drawable(frame, box)) return;
  const Size original = frame->getOriginalSize();
  const float sx = box.width / original.width, sy = box.height / original.height;
  const Rect trimmed = frame->getTrimmedRectInDesign();
  // The trimmed pixels' quad in the box, then its intersection with the visible band.
  const float qx0 = trimmed.origin.x * sx, qx1 = (trimmed.origin.x + trimmed.size.width) * sx;
  // Shares are measured on the whole box, including margins that were trimmed off the frame. With
  // a box 200 wide, trimmed pixels from 20 to 180 and shares 0 to 0.5, the cut runs from 20 to
  // 100.
  const float cut0 = std::max(qx0, std::clamp(fromShare, 0.0f, 1.0f) * box.width);
  const float cut1 = std::min(qx1, std::clamp(toShare, 0.0f, 1.0f) * box.width);
  // Nothing is left to draw when the band lies wholly in a trimmed margin. This also keeps the
  // divisor qx1 - qx0 below above zero.
  if (cut1 <= cut0 || qx1 <= qx0) return;
  Rect src = frame->getRectInPixels();
  const Affine at = translated(world, cut0, trimmed.origin.y * sy);
  const Size size(cut1 - cut0, trimmed.size.height * sy);
  if (cut0 == qx0 && cut1 == qx1) {
    renderer.drawQuad(frame->getTexture(), src, frame->isRotated(), at, size, tint);
    return;
  }
  // The cut as fractions of the trimmed quad, to take the same part of the source: 20 to 100
  // within 20 to 180 gives 0 to 0.5.
  const float f0 = (cut0 - qx0) / (qx1 - qx0), f1 = (cut1 - qx0) / (qx1 - qx0);
  if (frame->isRotated()) {
    // Stored turned 90 degrees clockwise: the picture's x runs down the texture's y.
    const float h = src.size.height;
    src = Rect(src.origin.x, src.origin.y + f0 * h, src.size.width, (f1 - f0) * h);
  } else {
    const float w = src.size.width;
    src = Rect(src.origin.x + f0 * w, src.origin.y, (f1 - f0) * w, src.size.height);
  }
  renderer.drawQuad(frame->getTexture(), src, frame->isRotated(), at, size, tint);
}

void drawFrameSliced(Renderer& renderer, SpriteFrame* frame, const Affine& world, Size box, SliceInsets insets,
                     Color4B tint) {
  if (!drawable(frame, box)) return;
  const Size original = frame->getOriginalSize();
  const Rect src = frame->getRectInPixels();
  const float density = frame->getPixelDensity();
  const bool trimmed = src.size.width != frame->getOriginalSizeInPixels().width ||
                       src.size.height != frame->getOriginalSizeInPixels().height;
  if (insets.empty() || frame->isRotated() || trimmed) {
    drawFrame(renderer, frame, world, box, tint);
    return;
  }
  // Left is served first and right gets at most what remains, so the middle column is never
  // negative. In a frame 40 wide, insets of 30 and 20 become 30 and 10.
  float l = std::clamp(insets.left, 0.0f, original.width), r = std::clamp(insets.right, 0.0f, original.width - l);
  float b = std::clamp(insets.bottom, 0.0f, original.height);
  float t = std::clamp(insets.top, 0.0f, original.height - b);
  // A box smaller than its borders shrinks the borders alike.
  const float kx = l + r > box.width ? box.width / (l + r) : 1.0f;
  const float ky = b + t > box.height ? box.height / (b + t) : 1.0f;
  const float dx[4] = {0, l * kx, box.width - r * kx, box.width};
  const float dy[4] = {0, b * ky, box.height - t * ky, box.height};
  // Source columns left to right; source rows run top to bottom in the texture, so row 0 is the top.
  const float sx[4] = {0, l * density, (original.width - r) * density, original.width * density};
  // The box's row 0 is its bottom row and takes the lowest texture rows. With height 40, bottom
  // 10, top 5 and density 2 the edges are 80, 60, 10 and 0, so row 0 reads texture rows 60 to 80.
  const float sy[4] = {original.height * density, (original.height - b) * density, t * density, 0};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const float w = dx[col + 1] - dx[col], h = dy[row + 1] - dy[row];
      const float sw = sx[col + 1] - sx[col], sh = sy[row] - sy[row + 1];
      // A zero inset, or borders that fill the box, leaves slices without area.
      if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) continue;
      Rect part(src.origin.x + sx[col], src.origin.y + sy[row + 1], sw, sh);
      renderer.drawQuad(frame->getTexture(), part, false, translated(world, dx[col], dy[row]), Size(w, h), tint);
    }
  }
}

}  // namespace eng::ui
