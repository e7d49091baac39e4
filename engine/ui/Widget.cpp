/*
 * Turns raw touches into presses, clicks and page swipes, and works out how large an area a node's
 * pictures cover. Each widget owns a touch listener that forwards to its virtual handlers. A press
 * that begins inside the touch area ends as a click, as a cancel, or as a sideways drag handed to
 * the enclosing page view, which then gets the rest of that touch. The bounds helpers at the end
 * walk the visible subtree, so that a press area can include pictures outside the content box.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"

namespace eng::ui {

namespace {
// Finger travel (design units) after which a press inside a page view becomes a swipe of the page view.
constexpr float kSwipeSlop = 12;
}  // namespace

Widget* Widget::create() {
  auto* w = new Widget();
  if (!w->init()) {
    delete w;
    return nullptr;
  }
  w->autorelease();
  return w;
}

bool Widget::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  listener_ = TouchListener::create();
  listener_->retain();
  listener_->setSwallowTouches(true);
  // Picks up a setTouchEnabled call made before init, when there was no listener to tell.
  listener_->setEnabled(touchEnabled_);
  listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  addTouchListener(listener_);
  return true;
}

Widget::~Widget() {
  if (listener_) listener_->release();
}

void Widget::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (listener_) listener_->setEnabled(enabled);
}

void Widget::setSwallowTouches(bool swallow) {
  if (listener_) listener_->setSwallowTouches(swallow);
}

bool Widget::isSwallowTouches() const { return listener_ && listener_->isSwallowTouches(); }

void Widget::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // pressed_ stays set, so releasing the finger while the widget is disabled still reports
  // CANCELED to the touch callback, without a click.
  if (!enabled) highlighted_ = false;
  onStateChanged();
}

void Widget::setBright(bool bright) {
  if (bright_ == bright) return;
  bright_ = bright;
  onStateChanged();
}

Rect Widget::getTouchArea() const {
  const Size size = getContentSize();
  return Rect(0, 0, size.width, size.height);
}

bool Widget::hitTest(Vec2 world) const { return getTouchArea().containsPoint(convertToNodeSpace(world)); }

PageView* Widget::enclosingPageView() const {
  // Starts at the parent, so a page view never finds itself, only one that it is nested in.
  for (Node* n = getParent(); n; n = n->getParent()) {
    if (auto* pv = dynamic_cast<PageView*>(n)) return pv;
  }
  return nullptr;
}

void Widget::fireTouchEvent(TouchEventType type) {
  if (!touchCallback_) return;
  // The callback may close the dialog that holds this widget: stay alive until it returns.
  retain();
  // Calls a copy, since the callback may replace touchCallback_ and so destroy the function that
  // is still running.
  TouchCallback cb = touchCallback_;
  cb(this, type);
  release();
}

void Widget::fireClick() {
  if (!clickCallback_) return;
  retain();
  ClickCallback cb = clickCallback_;
  cb(this);
  release();
}

void Widget::performClick() {
  if (enabled_ && touchEnabled_) fireClick();
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  if (!enabled_ || !touchEnabled_ || !hitTest(touch->getLocation())) return false;
  pressed_ = true;
  highlighted_ = true;
  handedTo_ = nullptr;
  onStateChanged();
  fireTouchEvent(TouchEventType::BEGAN);
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  if (handedTo_) {
    // handedTo_ holds no reference. Comparing it with the current ancestors first means a page
    // view that is gone, or no longer holds this widget, is not called.
    if (enclosingPageView() == handedTo_) handedTo_->dragTo(touch->getLocation());
    return;
  }
  if (!pressed_) return;
  PageView* pv = enclosingPageView();
  // Only sideways travel from the starting point counts, and it must exceed the slop: from x =
  // 100, 112 is still a press and 113 is a swipe.
  if (pv && pv->isTouchEnabled() && std::fabs(touch->getLocation().x - touch->getStartLocation().x) > kSwipeSlop) {
    // A sideways drag that started on a page's button turns the page instead of pressing the button.
    pressed_ = highlighted_ = false;
    onStateChanged();
    handedTo_ = pv;
    // The drag begins at the touch's start, not at the current point, so the travel spent on
    // passing the slop still moves the pages.
    pv->beginDrag(touch->getStartLocation());
    pv->dragTo(touch->getLocation());
    fireTouchEvent(TouchEventType::CANCELED);
    return;
  }
  const bool inside = hitTest(touch->getLocation());
  // Sliding off the widget drops the highlight and sliding back restores it; the press itself goes
  // on either way.
  if (inside != highlighted_) {
    highlighted_ = inside;
    onStateChanged();
  }
  fireTouchEvent(TouchEventType::MOVED);
}

bool Widget::endHandedSwipe(Touch* touch) {
  if (!handedTo_) return false;
  PageView* pv = handedTo_;
  handedTo_ = nullptr;
  if (enclosingPageView() == pv) pv->endDrag(touch->getLocation());
  // True even when the page view no longer holds this widget: the press was already cancelled at
  // the handover, so the callers must not report it again.
  return true;
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  if (endHandedSwipe(touch)) return;
  if (!pressed_) return;
  const bool click = enabled_ && hitTest(touch->getLocation());
  pressed_ = highlighted_ = false;
  onStateChanged();
  // fireTouchEvent lets go of its own reference before returning, so this one keeps the widget
  // alive from the touch callback through to fireClick.
  retain();
  fireTouchEvent(click ? TouchEventType::ENDED : TouchEventType::CANCELED);
  if (click) fireClick();
  release();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
  if (endHandedSwipe(touch)) return;
  if (!pressed_) return;
  pressed_ = highlighted_ = false;
  onStateChanged();
  fireTouchEvent(TouchEventType::CANCELED);
}

Node* findWidget(Node* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->getName() == name) return root;
  return root->findChild(name);
}

namespace {

bool drawsPicture(const Node* node) {
  if (auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite->getSpriteFrame() != nullptr;
  // Panel has to be tested before the general Widget case, which would count an empty panel as a
  // picture.
  if (auto* panel = dynamic_cast<const Panel*>(node))
    return panel->hasBackGroundColor() || panel->getBackGroundImage() != nullptr;
  return dynamic_cast<const Widget*>(node) != nullptr || dynamic_cast<const Label*>(node) != nullptr;
}

struct Bounds {
  bool empty = true;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  void add(Vec2 p) {
    // The first point sets the box. Merging it into the initial zeros would wrongly stretch the
    // box to the origin.
    if (empty) {
      minX = maxX = p.x;
      minY = maxY = p.y;
      empty = false;
      return;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
};

// Adds node's pictures, mapped by `toRoot` (node space to the root's space).
void addPictures(const Node* node, const Affine& toRoot, Bounds& out) {
  const Size size = node->getContentSize();
  if (size.width > 0 && size.height > 0 && drawsPicture(node)) {
    // All four corners are needed, because under a rotation any of them can become the outermost
    // one.
    for (Vec2 corner : {Vec2(0, 0), Vec2(size.width, 0), Vec2(0, size.height), Vec2(size.width, size.height)})
      out.add(toRoot.apply(corner));
  }
  for (const Node* child : node->getChildren()) {
    // A hidden child leaves out its whole subtree. The visibility of the starting node itself is
    // not checked.
    if (child->isVisible()) addPictures(child, toRoot.multiply(child->getNodeToParentTransform()), out);
  }
}

}  // namespace

Rect visiblePictureBounds(const Node* node) {
  Bounds b;
  // Starting from the identity leaves out the node's own position, scale and rotation, so the
  // result is in its own space.
  if (node != nullptr) addPictures(node, Affine::IDENTITY, b);
  if (b.empty) return Rect();
  return Rect(b.minX, b.minY, b.maxX - b.minX, b.maxY - b.minY);
}

Rect pressArea(const Node* node) {
  const Size size = node->getContentSize();
  const Rect pictures = visiblePictureBounds(node);
  if (pictures.size.width <= 0 && pictures.size.height <= 0) return Rect(0, 0, size.width, size.height);
  // Joins the content box with the pictures: a 100 x 40 button with a caption reaching down to y =
  // -20 gives a rectangle from (0, -20), 100 wide and 60 high.
  const float minX = std::min(0.0f, pictures.getMinX()), minY = std::min(0.0f, pictures.getMinY());
  const float maxX = std::max(size.width, pictures.getMaxX()), maxY = std::max(size.height, pictures.getMaxY());
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace eng::ui
