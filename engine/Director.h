#pragma once
// Runs the frame loop: the running scene, the scheduler, the actions, touch routing, scene
// replacement, and the mapping of the window to the design resolution (fixed height).
#include <memory>

#include "engine/Types.h"

namespace eng {

class ActionManager;
class Scene;
class Scheduler;
class TouchDispatcher;
class View;

class Director {
 public:
  static Director* getInstance();

  // Starts the first scene at once (onEnter); with a scene already running it replaces it.
  void runWithScene(Scene* scene);
  // Takes effect at the end of the frame; the old scene gets onExit and cleanup and is destroyed.
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return running_; }
  // A scene handed to replaceScene that has not yet taken over.
  bool hasPendingScene() const { return next_ != nullptr; }

  // Fixed height: the visible height is the design height, the width follows the frame's shape.
  void setDesignResolution(float width, float height);
  Size getDesignResolution() const { return design_; }
  void setFrameSize(float width, float height);
  Size getFrameSize() const { return frame_; }
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const { return Vec2(0, 0); }
  Size getWinSize() const { return getVisibleSize(); }
  // Frame pixels per design unit.
  float getFrameScale() const;
  // Window pixels (origin top-left, y down) to design coordinates (origin bottom-left, y up).
  Vec2 convertFrameToDesign(Vec2 framePixel) const;

  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return interval_; }
  // While stopped, mainLoop does nothing.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  void setDisplayStats(bool show) { displayStats_ = show; }
  bool isDisplayStats() const { return displayStats_; }

  void setView(View* view);
  View* getView() const { return view_; }

  Scheduler* getScheduler() { return scheduler_.get(); }
  ActionManager* getActionManager() { return actionManager_.get(); }
  TouchDispatcher* getTouchDispatcher() { return touchDispatcher_.get(); }

  // One frame: main-thread queue and schedules, actions, pending scene change, autorelease pool.
  void mainLoop(float dt);
  unsigned getTotalFrames() const { return totalFrames_; }
  // Game time: the sum of all frame steps.
  double getTotalTime() const { return totalTime_; }

  // For tests: destroys the scenes and every state of the engine's singletons.
  void reset();

 private:
  Director();
  void destroyScene(Scene*& scene);
  void applyPendingScene();

  Scene* running_ = nullptr;  // holds a reference
  Scene* next_ = nullptr;     // holds a reference
  View* view_ = nullptr;      // holds a reference
  Size design_{852, 1136};
  Size frame_{852, 1136};
  double interval_ = 1.0 / 60;
  bool animating_ = true;
  bool displayStats_ = false;
  unsigned totalFrames_ = 0;
  double totalTime_ = 0;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<TouchDispatcher> touchDispatcher_;
};

}  // namespace eng
