#pragma once
// The scene-graph node: a tree of children ordered by local z-order, a geometry (position, anchor,
// content size, scale, rotation), visibility, opacity and tint, actions, schedules and touch listeners.
//
// Node space has its origin at the bottom-left corner of the content box, y up; the anchor point
// (a share of the content size) is the point placed at the node's position in the parent.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class Action;
class Renderer;
class Scene;
class TouchListener;

class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  static Node* create();
  virtual bool init();
  ~Node() override;

  // Tree. A child added under a running node gets onEnter.
  virtual void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, const std::string& name);
  void addChild(Node* child, int localZOrder, int tag);
  void removeFromParent();
  void removeFromParentAndCleanup(bool cleanup);
  // Removal calls onExit, then (with cleanup) cleanup(), then drops the parent's reference.
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren();
  void removeAllChildrenWithCleanup(bool cleanup);
  Node* getParent() const { return parent_; }
  // In drawing order: by local z-order, ties in the order they were added.
  const std::vector<Node*>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  Node* getChildByName(const std::string& name) const;
  // Depth-first search of the whole subtree (not the node itself).
  Node* findChild(const std::string& name) const;
  Node* getChildByTag(int tag) const;
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  // Changing the z-order puts the node last among its new equals.
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }
  // The scene at the root of this node's tree, or null.
  Scene* getScene() const;

  // Geometry.
  virtual void setPosition(Vec2 position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  virtual void setAnchorPoint(Vec2 anchor);
  Vec2 getAnchorPoint() const { return anchor_; }
  Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
  virtual void setContentSize(Size size);
  Size getContentSize() const { return contentSize_; }
  void setScale(float scale) { scaleX_ = scaleY_ = scale; }
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
  }
  void setScaleX(float sx) { scaleX_ = sx; }
  void setScaleY(float sy) { scaleY_ = sy; }
  // The x scale (the two differ only when set separately).
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Degrees, clockwise.
  void setRotation(float degrees) { rotation_ = degrees; }
  float getRotation() const { return rotation_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  // Opacity and colour multiply down the tree when drawn.
  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  virtual uint8_t getOpacity() const { return opacity_; }
  virtual void setColor(Color3B color) { color_ = color; }
  virtual Color3B getColor() const { return color_; }
  // The content box in the parent's space.
  Rect getBoundingBox() const;
  Affine getNodeToParentTransform() const;
  Affine getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
  Affine getNodeToWorldTransform() const;
  Affine getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;

  // Actions and schedules run only while the node is running (part of the running scene).
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;
  // Calls cb every interval seconds (every frame when interval is 0); the same key replaces the old one.
  void schedule(std::function<void(float)> cb, float interval, const std::string& key);
  void schedule(std::function<void(float)> cb, float interval, unsigned repeat, float delay, const std::string& key);
  void scheduleOnce(std::function<void(float)> cb, float delay, const std::string& key);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;
  // Calls update(dt) every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt);

  // Life. Overriders call the base.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish() {}
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Stops actions and schedules of the node and of its whole subtree.
  virtual void cleanup();

  // Drawing: visit draws the subtree (children with negative z first, then the node, then the rest).
  virtual void draw(Renderer& renderer, const Affine& world, uint8_t opacity, Color3B tint);
  void visit(Renderer& renderer, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentTint);

  // Touch: the listener is asked in scene-graph priority (the node drawn on top first).
  // The node keeps the listener; it is removed when the node is destroyed.
  void addTouchListener(TouchListener* listener);
  void removeTouchListener(TouchListener* listener);
  void removeAllTouchListeners();
  bool hasTouchListeners() const { return hasTouchListeners_; }

  // The visible size changed (a resized window, a rotated phone): layouts are laid out again at the new size
  // and the call goes down the tree. Screens that place things by the visible size override it (calling the
  // base first).
  virtual void visibleSizeChanged(Size from, Size to);
  // Set by LayoutLoader::load on the root of a layout: the file and the size it was laid out at.
  void setLayoutSource(const std::string& file, Size size);
  const std::string& getLayoutFile() const { return layoutFile_; }
  Size getLayoutSize() const { return layoutSize_; }

  // Free-form data for the owner of the node.
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

 protected:
  Node() = default;

 private:
  void insertChild(Node* child, int z);
  void detachChild(Node* child, bool cleanup);

  Node* parent_ = nullptr;
  std::vector<Node*> children_;  // each holds a reference
  std::string name_;
  int tag_ = INVALID_TAG;
  int localZOrder_ = 0;
  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  bool running_ = false;
  bool hasTouchListeners_ = false;
  uint8_t opacity_ = 255;
  Color3B color_;
  void* userData_ = nullptr;
  std::string layoutFile_;
  Size layoutSize_;
};

}  // namespace eng
