/*
 * Places all pages from one shared offset, which dragging, scrolling and jumping change. A swipe
 * passes through beginDrag, dragTo and endDrag, whether it comes from this widget's own touches or
 * from a caller; endDrag then picks a page, starts the scroll and reports the change. The current
 * index names the chosen page, so it can be ahead of the picture while a scroll runs.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/Touch.h"

namespace eng::ui {

namespace {
const char* const kScrollKey = "PageView.scroll";
// A swipe turns the page when the finger travels this share of the width (at most kSwipeMax units).
constexpr float kSwipeShare = 0.15f;
constexpr float kSwipeMax = 60;
}  // namespace

PageView* PageView::create() {
  auto* pv = new PageView();
  if (!pv->init()) {
    delete pv;
    return nullptr;
  }
  pv->autorelease();
  return pv;
}

bool PageView::init() {
  if (!Widget::init()) return false;
  setAnchorPoint(Vec2(0, 0));
  setTouchEnabled(true);
  return true;
}

void PageView::addPage(Widget* page) {
  // A page added twice would take two slots in the row, so repeats are ignored, as is null.
  if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
  pages_.push_back(page);
  addChild(page);
  layoutPages();
}

void PageView::removeAllPages() {
  for (Widget* page : pages_) removeChild(page, true);
  pages_.clear();
  current_ = 0;
  stopScroll();
  offset_ = 0;
}

long PageView::clampIndex(long index) const {
  // Without pages the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (pages_.empty()) return 0;
  return std::clamp(index, 0L, static_cast<long>(pages_.size()) - 1);
}

void PageView::setContentSize(Size size) {
  Widget::setContentSize(size);
  offset_ = current_ * size.width;
  layoutPages();
}

void PageView::layoutPages() {
  const float width = getContentSize().width;
  for (size_t i = 0; i < pages_.size(); ++i) {
    Widget* page = pages_[i];
    const Vec2 anchor = page->getAnchorPointInPoints();
    // A position refers to the page's anchor, so adding the anchor puts the page's left edge at i
    // * width - offset_ whatever its anchor is.
    page->setPosition(i * width - offset_ + anchor.x, anchor.y);
  }
}

void PageView::setOffset(float offset) {
  offset_ = offset;
  layoutPages();
}

void PageView::changePage(long index) {
  if (index == current_) return;
  current_ = index;
  if (!eventCallback_) return;
  // The listener may drop the last other reference to this view or install another listener; the
  // extra reference and the copied callback keep both alive during the call.
  retain();
  EventCallback cb = eventCallback_;
  cb(this, EventType::TURNING);
  release();
}

void PageView::stopScroll() {
  if (scrolling_) unschedule(kScrollKey);
  scrolling_ = false;
}

void PageView::startScroll(float target) {
  stopScroll();
  if (!isRunning() || offset_ == target) {
    setOffset(target);
    return;
  }
  scrolling_ = true;
  scrollFrom_ = offset_;
  scrollTo_ = target;
  scrollElapsed_ = 0;
  schedule(
      [this](float dt) {
        scrollElapsed_ += dt;
        const float t = std::min(1.0f, scrollElapsed_ / kScrollSeconds);
        // The tolerance ends the scroll when the summed frame times fall just short of the full
        // duration.
        if (scrollElapsed_ + Action::kTimeTolerance >= kScrollSeconds) {
          stopScroll();
          setOffset(scrollTo_);  // ends exactly on the page
          return;
        }
        // Fast at first, then slowing down: half the time covers 0.75 of the way.
        const float eased = 1 - (1 - t) * (1 - t);
        setOffset(scrollFrom_ + (scrollTo_ - scrollFrom_) * eased);
      },
      0, kScrollKey);
}

void PageView::scrollToPage(long index) {
  index = clampIndex(index);
  // The scroll starts before the event, so a listener that asks for another page replaces this
  // scroll instead of being overridden by it.
  startScroll(index * getContentSize().width);
  changePage(index);
}

void PageView::setCurrentPageIndex(long index) {
  stopScroll();
  current_ = clampIndex(index);
  setOffset(current_ * getContentSize().width);
}

void PageView::beginDrag(Vec2 startWorld) {
  stopScroll();
  dragging_ = true;
  dragStartX_ = convertToNodeSpace(startWorld).x;
  dragStartOffset_ = offset_;
}

void PageView::dragTo(Vec2 world) {
  if (!dragging_ || pages_.empty()) return;
  const float dx = convertToNodeSpace(world).x - dragStartX_;
  const float last = (pages_.size() - 1) * getContentSize().width;
  // A finger moving left makes dx negative and raises the offset; the clamp stops the row at its
  // first and last page.
  setOffset(std::clamp(dragStartOffset_ - dx, 0.0f, last));
}

void PageView::endDrag(Vec2 world) {
  if (!dragging_) return;
  dragTo(world);
  dragging_ = false;
  const float width = getContentSize().width;
  if (pages_.empty() || width <= 0) return;
  const float dx = convertToNodeSpace(world).x - dragStartX_;
  const float threshold = std::min(width * kSwipeShare, kSwipeMax);
  // The nearest page wins; a shorter swipe counts only if that is still the current page. With
  // width 1000 the threshold is min(150, 60) = 60: from page 0, a drag of 100 to the left rounds
  // to page 0 but turns to page 1, while one of 600 already rounds to page 1 and gets no extra
  // step.
  long target = clampIndex(std::lround(offset_ / width));
  if (target == current_ && dx < -threshold) target = clampIndex(current_ + 1);
  if (target == current_ && dx > threshold) target = clampIndex(current_ - 1);
  startScroll(target * width);
  changePage(target);
}

bool PageView::onTouchBegan(Touch* touch, Event*) {
  if (!isEnabled() || !isTouchEnabled() || pages_.empty() || !hitTest(touch->getLocation())) return false;
  beginDrag(touch->getLocation());
  return true;
}

void PageView::onTouchMoved(Touch* touch, Event*) { dragTo(touch->getLocation()); }

void PageView::onTouchEnded(Touch* touch, Event*) { endDrag(touch->getLocation()); }

// A cancelled touch settles like a lifted finger, so the row does not stay between two pages.
void PageView::onTouchCancelled(Touch* touch, Event*) { endDrag(touch->getLocation()); }

}  // namespace eng::ui
