/*
 * Stands in for the real renderer: a test hands it to a widget's draw() and then reads the
 * recorded calls, in drawing order, from public vectors. Nothing is cleared between draws, so a
 * recorder used again keeps the earlier calls at the lower indexes.
 */
#pragma once
// A renderer that records what the nodes ask it to draw.
#include <vector>

#include "engine/Renderer.h"

class Recorder : public eng::Renderer {
 public:
  struct Quad {
    eng::Rect src;
    eng::Affine world;
    eng::Size size;
    eng::Color4B tint;
  };
  // The texture is not kept; frames are told apart by `src`.
  void drawQuad(eng::Texture*, eng::Rect src, bool, const eng::Affine& world, eng::Size size,
                eng::Color4B tint) override {
    quads.push_back({src, world, size, tint});
  }
  void drawRect(const eng::Affine& world, eng::Size size, eng::Color4B fill, float radius) override {
    rects.push_back({world, size, fill, radius});
  }
  void drawText(const eng::TextRun& run, const eng::Affine&, eng::Color4B color) override {
    texts.push_back(run);
    textColors.push_back(color);
  }
  struct RectCall {
    eng::Affine world;
    eng::Size size;
    eng::Color4B fill;
    float radius;
  };
  std::vector<Quad> quads;
  std::vector<RectCall> rects;
  std::vector<eng::TextRun> texts;
  std::vector<eng::Color4B> textColors;
};
