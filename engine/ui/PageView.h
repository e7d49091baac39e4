#pragma once
// Pages side by side, one page-view width apart, of which one is shown. A sideways swipe (also one that
// starts on a button of a page) turns to the next or previous page with a short scroll; so does
// scrollToPage. The turning event fires as soon as the current page changes, before the scroll ends.
// Anchored at its bottom-left corner by default. Pages are not clipped: give the page view the width of
// the screen, or keep neighbouring pages hidden behind something.
#include <functional>
#include <vector>

#include "engine/ui/Widget.h"

namespace eng::ui {

class PageView : public Widget {
 public:
  enum class EventType { TURNING };
  using EventCallback = std::function<void(Ref*, EventType)>;
  static constexpr float kScrollSeconds = 0.3f;

  static PageView* create();
  bool init() override;

  void addPage(Widget* page);
  void removeAllPages();
  std::vector<Widget*>& getPages() { return pages_; }
  long getCurrentPageIndex() const { return current_; }
  // Scrolls there in kScrollSeconds (at once while the page view is not in the running scene).
  // Out-of-range indexes are clamped.
  void scrollToPage(long index);
  // Jumps there without an event.
  void setCurrentPageIndex(long index);
  // One callback: a new one replaces the old.
  void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }
  bool isScrolling() const { return scrolling_; }
  // How far the pages have moved left, in design units (page i is shown at offset i * width).
  float getScrollOffset() const { return offset_; }
  void setContentSize(Size size) override;

  // A swipe, in world coordinates; widgets inside the page view hand their sideways drags over here.
  void beginDrag(Vec2 startWorld);
  void dragTo(Vec2 world);
  void endDrag(Vec2 world);

 protected:
  PageView() = default;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

 private:
  long clampIndex(long index) const;
  void layoutPages();
  void setOffset(float offset);
  void startScroll(float target);
  void stopScroll();
  void changePage(long index);

  std::vector<Widget*> pages_;  // children of the page view
  long current_ = 0;
  float offset_ = 0;
  bool dragging_ = false;
  float dragStartX_ = 0, dragStartOffset_ = 0;
  bool scrolling_ = false;
  float scrollFrom_ = 0, scrollTo_ = 0, scrollElapsed_ = 0;
  EventCallback eventCallback_;
};

}  // namespace eng::ui
