/*
 * Paints the host's own screens over the game from a State passed in for each frame: video first,
 * then notice, then splash, so that the later ones cover the earlier. The pictures are computed
 * afresh from that state; what lasts between frames is the font path and one label per named text
 * slot, created on first use and released by the destructor. Coordinates are design units with y
 * growing upwards.
 */
#include "platform/bridges/DesktopHostScreens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Renderer.h"

namespace desktop {

namespace {

eng::Affine at(float x, float y, float degrees = 0) {
  const float r = degrees * 3.14159265f / 180.0f;
  // Clockwise, as the engine turns nodes.
  return eng::Affine{std::cos(r), -std::sin(r), std::sin(r), std::cos(r), x, y};
}

eng::Color4B faded(eng::Color4B c, float alpha) {
  // Clamped before the cast, because converting a float outside the byte's range is undefined.
  // Alpha 255 at 0.5 becomes 127.
  c.a = static_cast<uint8_t>(std::clamp(c.a * alpha, 0.0f, 255.0f));
  return c;
}

}  // namespace

DesktopScreens::~DesktopScreens() {
  // Gives back the reference drawText took for each slot; no entry is null, since drawText erases
  // a slot whose label could not be made.
  for (auto& entry : labels_) entry.second->release();
}

void DesktopScreens::draw(eng::Renderer& renderer, eng::Size visible, const State& state) {
  if (state.video) drawVideo(renderer, visible, state);
  if (!state.notice.empty()) drawNotice(renderer, visible, state.notice);
  if (state.splash > 0) drawSplash(renderer, visible, state.splash);
}

// Draws text with the label kept under slot. The size counts only when that label is created, so a
// slot has to be used with one size throughout.
void DesktopScreens::drawText(eng::Renderer& renderer, const std::string& slot, const std::string& text, float size,
                              eng::Vec2 where, eng::Color4B color, uint8_t opacity) {
  // The search is made once, whatever it finds; a system font stands in when the game's own is not
  // there.
  if (!fontLooked_) {
    fontLooked_ = true;
    font_ = eng::FileUtils::getInstance()->fullPathForFilename("RES/text2.ttf");
    if (font_.empty()) font_ = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  }
  eng::Label*& label = labels_[slot];
  if (label == nullptr) {
    label = eng::Label::createWithTTF(text, font_, size);
    if (label == nullptr) {
      // Indexing the map has already added a null entry, which the destructor would dereference.
      // With it gone, the next draw tries again.
      labels_.erase(slot);
      return;
    }
    label->retain();
  }
  if (label->getString() != text) label->setString(text);
  label->setTextColor(color);
  label->setPosition(where);
  label->visit(renderer, eng::Affine::IDENTITY, opacity, eng::Color3B::WHITE);
}

void DesktopScreens::drawSplash(eng::Renderer& renderer, eng::Size visible, float alpha) {
  // Labels fade through this opacity and rectangles through faded(), both from the same alpha, so
  // the splash fades as one.
  const auto opacity = static_cast<uint8_t>(255 * std::clamp(alpha, 0.0f, 1.0f));
  renderer.drawRect(eng::Affine::IDENTITY, visible, faded({14, 82, 50, 255}, alpha), 0);
  const float cx = visible.width / 2, cy = visible.height / 2 + 60;
  // Two cards fanned out, a red one in front.
  const float w = 220, h = 308;
  for (int i = 0; i < 2; ++i) {
    const float turn = i == 0 ? -12.0f : 9.0f;
    // The shift by half the size puts the card's middle at the turning point.
    const eng::Affine card = at(cx + (i == 0 ? -70.0f : 70.0f), cy, turn).multiply(at(-w / 2, -h / 2));
    renderer.drawRect(card, {w, h}, faded({250, 248, 240, 255}, alpha), 22);
    const eng::Color4B ink = i == 0 ? eng::Color4B{30, 30, 36, 255} : eng::Color4B{206, 32, 44, 255};
    // The two shifts by 45 cancel out, so the mark's middle lies at (110, 154), the centre of the
    // card. A 64-unit square turned by 45 degrees shows as a diamond about 90 units across.
    renderer.drawRect(card.multiply(at(w / 2 - 45, h / 2 - 45, 0).multiply(at(45, 45, 45).multiply(at(-32, -32)))),
                      {64, 64}, faded(ink, alpha), 8);
  }
  drawText(renderer, "splash.title", "Solitaire", 96, {cx, cy - 290}, {255, 255, 255, 255}, opacity);
  drawText(renderer, "splash.sub", "Klondike", 40, {cx, cy - 370}, {255, 226, 140, 255}, opacity);
}

void DesktopScreens::drawVideo(eng::Renderer& renderer, eng::Size visible, const State& state) {
  renderer.drawRect(eng::Affine::IDENTITY, visible, {8, 10, 24, 255}, 0);
  // The "film": coloured tiles drifting on a slow wave, so that anyone can see it play.
  const float t = state.videoElapsed;
  static const eng::Color4B kTiles[] = {
      {240, 90, 60, 255}, {250, 200, 60, 255}, {80, 200, 120, 255}, {70, 150, 240, 255}, {190, 100, 230, 255}};
  for (int i = 0; i < 10; ++i) {
    // Each tile has its own speed and starting phase, so they do not move in step. The position
    // depends only on elapsed time, and the film stands still when that does.
    const float phase = t * (0.8f + 0.13f * i) + i * 1.7f;
    const float x = visible.width * (0.1f + 0.08f * i) + 60 * std::sin(phase);
    const float y = visible.height * 0.5f + 220 * std::sin(phase * 0.7f + i);
    const float side = 70 + 30 * std::sin(phase * 1.3f);
    renderer.drawRect(at(x, y, phase * 40).multiply(at(-side / 2, -side / 2)), {side, side}, kTiles[i % 5],
                      side * 0.25f);
  }
  drawText(renderer, "video.title", "Rewarded video", 40, {visible.width / 2, visible.height - 84},
           {255, 255, 255, 255}, 255);

  // Progress along the bottom, and what the player gets.
  const float progress = std::clamp(t / std::max(state.videoSeconds, 0.01f), 0.0f, 1.0f);
  const float barW = visible.width - 120;
  renderer.drawRect(at(60, 120), {barW, 18}, {60, 64, 90, 255}, 9);
  if (progress > 0) renderer.drawRect(at(60, 120), {barW * progress, 18}, {250, 200, 60, 255}, 9);
  char caption[64];
  const float left = state.videoSeconds - t;
  if (left > 0) {
    // Rounded up, so 4.2 seconds reads as 5 and the count never shows 0 while time is left.
    std::snprintf(caption, sizeof caption, "Reward in %d s", static_cast<int>(std::ceil(left)));
  } else {
    std::snprintf(caption, sizeof caption, "Reward earned!");
  }
  drawText(renderer, "video.caption", caption, 36, {visible.width / 2, 190}, {255, 230, 140, 255}, 255);

  const eng::Rect& b = state.closeButton;
  renderer.drawRect(at(b.origin.x, b.origin.y), b.size, {40, 44, 60, 230}, b.size.width / 2);
  const float s = b.size.width * 0.42f;
  // Two bars, 8 units thick and turned opposite ways about the button's middle, cross to form the
  // X.
  for (float turn : {45.0f, -45.0f}) {
    renderer.drawRect(at(b.getMidX(), b.getMidY(), turn).multiply(at(-s / 2, -4)), {s, 8}, {235, 235, 240, 255}, 4);
  }
}

void DesktopScreens::drawNotice(eng::Renderer& renderer, eng::Size visible, const std::string& text) {
  // 640 wide where there is room; below a visible width of 700 it shrinks to leave 30 units on
  // either side.
  const float w = std::min(visible.width - 60, 640.0f), h = 84;
  renderer.drawRect(at((visible.width - w) / 2, 150), {w, h}, {20, 20, 28, 220}, 26);
  drawText(renderer, "notice", text, 32, {visible.width / 2, 150 + h / 2}, {255, 255, 255, 255}, 255);
}

}  // namespace desktop
