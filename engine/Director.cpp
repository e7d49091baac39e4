#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/Animation.h"
#include "engine/AudioPlayer.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/TouchDispatcher.h"
#include "engine/View.h"

namespace eng {

Director* Director::getInstance() {
  // Never destroyed: nodes released during static destruction still reach it.
  static Director* instance = new Director();
  return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()) {}

void Director::runWithScene(Scene* scene) {
  if (!scene) {
    log("Director: runWithScene with a null scene");
    return;
  }
  if (running_ || next_) {
    replaceScene(scene);
    return;
  }
  scene->retain();
  // Set before onEnter, so the scene's handlers already find it through getRunningScene().
  running_ = scene;
  running_->onEnter();
  running_->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    log("Director: replaceScene with a null scene");
    return;
  }
  // Asking for the running scene changes nothing unless another is pending; then it displaces that
  // one, and the running scene is exited, cleaned up and entered again.
  if (scene == running_ && !next_) return;
  // Retained first: the same scene may already be pending, and the release below could otherwise
  // free it.
  scene->retain();
  if (next_) next_->release();
  next_ = scene;
}

void Director::destroyScene(Scene*& scene) {
  if (!scene) return;
  Scene* s = scene;
  // The caller's pointer is cleared before the handlers run, so they cannot reach the dying scene
  // through it.
  scene = nullptr;
  if (s->isRunning()) s->onExit();
  s->cleanup();
  s->release();
}

void Director::applyPendingScene() {
  if (!next_) return;
  Scene* incoming = next_;
  // Cleared before any handler runs, so a replaceScene() from onExit or onEnter is queued for the
  // next frame and not overwritten here.
  next_ = nullptr;
  // Touches on the old scene end here.
  touchDispatcher_->cancelAll();
  destroyScene(running_);
  running_ = incoming;
  running_->onEnter();
  running_->onEnterTransitionDidFinish();
}

void Director::setDesignResolution(float width, float height) {
  if (width <= 0 || height <= 0) {
    log("Director: design resolution %gx%g ignored", width, height);
    return;
  }
  design_ = Size(width, height);
}

void Director::setFrameSize(float width, float height) {
  if (width <= 0 || height <= 0) {
    log("Director: frame size %gx%g ignored", width, height);
    return;
  }
  const Size before = getVisibleSize();
  frame_ = Size(width, height);
  const Size after = getVisibleSize();
  if (before == after) return;
  // The screens follow the new shape at once; a scene waiting to take over was built for the old one.
  if (running_ != nullptr) running_->visibleSizeChanged(before, after);
  if (next_ != nullptr) next_->visibleSizeChanged(before, after);
}

// With a design height of 1136 and a frame of 750x1500, the visible width is 1136 * 750 / 1500 =
// 568.
Size Director::getVisibleSize() const { return {design_.height * frame_.width / frame_.height, design_.height}; }

float Director::getFrameScale() const { return frame_.height / design_.height; }

Vec2 Director::convertFrameToDesign(Vec2 framePixel) const {
  const float scale = getFrameScale();
  // Subtracting from the frame height flips y: at scale 0.5 in a frame 568 high, pixel (100, 68)
  // becomes (200, 1000).
  return {framePixel.x / scale, (frame_.height - framePixel.y) / scale};
}

void Director::setAnimationInterval(double seconds) {
  if (seconds <= 0) {
    log("Director: animation interval %g ignored", seconds);
    return;
  }
  interval_ = seconds;
}

void Director::setView(View* view) {
  if (view == view_) return;
  if (view) view->retain();
  if (view_) view_->release();
  view_ = view;
  // Clearing the view keeps the last frame size.
  if (view_) setFrameSize(view_->getFrameSize().width, view_->getFrameSize().height);
}

void Director::mainLoop(float dt) {
  if (!animating_) return;
  ++totalFrames_;
  totalTime_ += dt;
  scheduler_->update(dt);
  actionManager_->update(dt);
  applyPendingScene();
  // Drained last, so objects autoreleased during the frame stay valid until its end; a stopped
  // director does not drain at all.
  AutoreleasePool::current().drain();
}

void Director::reset() {
  // The services start afresh too: no request in flight (it would be handed to the scheduler replaced
  // below), the store closed, the environment's folders and search paths, a fresh silent audio backend.
  HttpClient::getInstance()->shutdown();
  KeyValueStore::getInstance()->close();
  FileUtils::getInstance()->reset();
  AudioPlayer::setInstance(nullptr);
  touchDispatcher_->cancelAll();
  // Scenes go while the scheduler, actions and touch dispatcher still exist, since their teardown
  // may call them.
  destroyScene(next_);
  destroyScene(running_);
  setView(nullptr);
  actionManager_->removeAllActions();
  scheduler_->unscheduleAll();
  touchDispatcher_->removeAllListeners();
  touchDispatcher_->setEnabled(true);
  // Draining may release objects that autorelease others.
  for (int i = 0; i < 8 && AutoreleasePool::current().size() > 0; ++i) AutoreleasePool::current().drain();
  AnimationCache::getInstance().clear();
  SpriteFrameCache::getInstance().removeAll();
  TextureCache::getInstance().clear();
  AutoreleasePool::current().drain();
  // Fresh objects drop queued main-thread functions and paused targets as well.
  scheduler_ = std::make_unique<Scheduler>();
  actionManager_ = std::make_unique<ActionManager>();
  touchDispatcher_ = std::make_unique<TouchDispatcher>();
  design_ = Size(852, 1136);
  frame_ = Size(852, 1136);
  interval_ = 1.0 / 60;
  animating_ = true;
  displayStats_ = false;
  totalFrames_ = 0;
  totalTime_ = 0;
}

}  // namespace eng
