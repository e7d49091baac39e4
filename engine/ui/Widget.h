#pragma once
// The base of the interface widgets: a node that can be touched (one touch at a time), with click and
// touch-event callbacks, an enabled state (a disabled widget lets touches through) and a bright state
// (a dimmed widget looks disabled but still works while enabled).
#include <functional>
#include <string>

#include "engine/Node.h"

namespace eng {
class Event;
class Touch;
class TouchListener;
}  // namespace eng

namespace eng::ui {

class PageView;

class Widget : public Node {
 public:
  enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
  using ClickCallback = std::function<void(Ref*)>;
  using TouchCallback = std::function<void(Ref*, TouchEventType)>;

  static Widget* create();
  bool init() override;
  ~Widget() override;

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const;
  // One callback of each sort: a new one replaces the old. A click is a touch that began and ended on the
  // widget; the touch callback hears the touch's every phase first.
  void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }
  void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
  bool hasClickEventListener() const { return static_cast<bool>(clickCallback_); }
  // Clicks as a finished tap would (the back key presses a dialog's close button this way); nothing happens
  // while the widget is disabled or cannot be touched.
  void performClick();
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  // True while a touch that began on the widget is down on it.
  bool isHighlighted() const { return highlighted_; }
  // A world point inside the widget's touch area.
  bool hitTest(Vec2 world) const;
  // The touch area in the widget's own space: its content box (a button adds what is drawn on it).
  virtual Rect getTouchArea() const;

 protected:
  Widget() = default;
  // Visual hooks for subclasses.
  virtual void onStateChanged() {}
  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  void fireTouchEvent(TouchEventType type);
  void fireClick();
  TouchListener* listener_ = nullptr;  // holds a reference

 private:
  PageView* enclosingPageView() const;
  // Ends a swipe this widget handed to its page view; false when it handed none.
  bool endHandedSwipe(Touch* touch);
  bool touchEnabled_ = false;
  bool enabled_ = true;
  bool bright_ = true;
  bool highlighted_ = false;
  bool pressed_ = false;
  PageView* handedTo_ = nullptr;  // the page view that took over the current touch as a swipe
  ClickCallback clickCallback_;
  TouchCallback touchCallback_;
};

// The first node named `name` in root's subtree, root itself included (depth-first).
Node* findWidget(Node* root, const std::string& name);

// The box, in `node`'s own space, around what it and its visible descendants draw: sprites with a picture,
// widgets, texts, panels with a fill or a picture (a plain node or an empty panel adds nothing but its
// children). A zero-size rectangle when nothing is drawn.
Rect visiblePictureBounds(const Node* node);
// Where a press on `node` counts: its content box together with everything it visibly draws.
Rect pressArea(const Node* node);

}  // namespace eng::ui
