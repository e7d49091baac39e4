#pragma once
// The cross-promotion page at the foot of the home screen: a page view of four of our other games with
// page dots. It opens on a page drawn at random and turns by itself every 10 s, wrapping from the last page
// to the first; a page swiped to by hand becomes the current page and gets its full 10 s. Each page's
// button reports its app and opens its store page.
#include <cstdint>
#include <string>

#include "engine/Layer.h"

namespace eng {
class Sprite;
namespace ui {
class PageView;
}
}  // namespace eng

class ads : public eng::Layer {
 public:
  static ads* create();
  bool init() override;
  ~ads() override;

  // Marks dot i (0..3) as the current page; any other value changes nothing.
  void updatePoint(int i);
  int getCurrentPage() const { return currentPage_; }
  // Shows the current page again after the host covered the game.
  void refresh();
  // Opens a store page through the host.
  static void gotoURL(const std::string& url);

  static constexpr float kTurnSeconds = 10.0f;
  static constexpr int kPages = 4;

 protected:
  ads();

 private:
  void startTurning();  // (re)starts the 10 s wait before the next automatic turn
  void turn();
  void openApp(int i);  // i: 0..3

  int32_t currentPage_ = 0;
  eng::Sprite* points_[4] = {};
  eng::ui::PageView* page_ = nullptr;
  bool autoTurning_ = false;  // the page turns by itself, not by a swipe
};
