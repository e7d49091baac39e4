#pragma once
// The cross-promotion page at the foot of the home screen: a page view of our other games with page
// dots. For now it shows the pages and follows a swipe with its dots; the automatic turning and the
// store links are still to come.
#include <cstdint>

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

 protected:
  ads();

 private:
  int32_t currentPage_ = 0;
  eng::Sprite* points_[4] = {};
  eng::ui::PageView* page_ = nullptr;
};
