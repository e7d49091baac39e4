#pragma once
// What the desktop host draws over the game: the splash image, the simulated rewarded video with its
// countdown and close button, and short notices. Drawn straight through the renderer, made of shapes
// and labels, so that no picture file is needed.
#include <map>
#include <string>

#include "engine/Types.h"

namespace eng {
class Label;
class Renderer;
}  // namespace eng

namespace desktop {

class DesktopScreens {
 public:
  struct State {
    float splash = 0;  // 1 shown, 0 gone, between while it fades
    bool video = false;
    float videoElapsed = 0;
    float videoSeconds = 5;
    eng::Rect closeButton;
    std::string notice;
  };

  DesktopScreens() = default;
  ~DesktopScreens();
  DesktopScreens(const DesktopScreens&) = delete;
  DesktopScreens& operator=(const DesktopScreens&) = delete;

  void draw(eng::Renderer& renderer, eng::Size visible, const State& state);

 private:
  void drawSplash(eng::Renderer& renderer, eng::Size visible, float alpha);
  void drawVideo(eng::Renderer& renderer, eng::Size visible, const State& state);
  void drawNotice(eng::Renderer& renderer, eng::Size visible, const std::string& text);
  // Draws a text centred at `at`; labels are made once per slot and kept.
  void drawText(eng::Renderer& renderer, const std::string& slot, const std::string& text, float size, eng::Vec2 at,
                eng::Color4B color, uint8_t opacity);

  std::map<std::string, eng::Label*> labels_;  // each holds a reference
  std::string font_;
  bool fontLooked_ = false;
};

}  // namespace desktop
