/*
 * Plays the phone's part around the game on the desktop: host methods the game calls change flags
 * and timers here, update() runs the timers down once a frame, and draw() hands their state to
 * DesktopScreens. A video spans two threads. The main thread keeps its clock and decides how it
 * ends, while a thread started by showUnity() makes the calls into the game and then waits for
 * that outcome, passed through threadOutcome_ under videoMutex_. Ending a video joins that thread,
 * so the game's video callbacks must not wait for the main thread.
 */
#include "platform/bridges/DesktopHost.h"

#include <dlfcn.h>
#include <jni.h>

#include <algorithm>

#include "engine/Host.h"
#include "engine/Log.h"
#include "platform/bridges/DesktopHostLinks.h"
#include "platform/bridges/DesktopHostScreens.h"

namespace desktop {

namespace {

std::mutex callbacksMutex;
GameCallbacks installedCallbacks;

// One filled callback is enough: a set with only backKey replaces the game's own functions as a
// whole, and its empty members are not filled in from them.
bool anySet(const GameCallbacks& c) { return c.VideoShow || c.VideoClose || c.saveData || c.backKey; }

// The game's native functions, found in the program by their JNI names as a phone's JVM binds the host
// activity's native methods (the program exports its symbols). One the program lacks stays empty.
GameCallbacks boundByName() {
  using Native = void (*)(JNIEnv*, jclass);
  using NativeAnswer = jboolean (*)(JNIEnv*, jclass);
  auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
  GameCallbacks bound;
  // The functions are called with a null environment and class, so they can use neither.
  if (auto* f = reinterpret_cast<Native>(find("Java_com_solitaire_klondike_AppActivity_VideoShow")))
    bound.VideoShow = [f] { f(nullptr, nullptr); };
  if (auto* f = reinterpret_cast<Native>(find("Java_com_solitaire_klondike_AppActivity_VideoClose")))
    bound.VideoClose = [f] { f(nullptr, nullptr); };
  if (auto* f = reinterpret_cast<Native>(find("Java_com_solitaire_klondike_AppActivity_saveData")))
    bound.saveData = [f] { f(nullptr, nullptr); };
  if (auto* f = reinterpret_cast<NativeAnswer>(find("Java_com_solitaire_klondike_AppActivity_backKey")))
    bound.backKey = [f] { return f(nullptr, nullptr) == JNI_TRUE; };
  if (!anySet(bound)) eng::log("DesktopHost: the program exports none of the game's native callbacks");
  return bound;
}

// Hands out a copy, so the callbacks run after the lock is released and may themselves call
// setGameCallbacks. The lookup by name happens once, on the first call that finds nothing
// installed.
GameCallbacks currentCallbacks() {
  std::lock_guard<std::mutex> lock(callbacksMutex);
  if (anySet(installedCallbacks)) return installedCallbacks;
  static const GameCallbacks bound = boundByName();
  return bound;
}

constexpr float kCloseButtonSize = 96;
constexpr float kCloseButtonMargin = 36;
constexpr float kSplashFadeSeconds = 0.25f;

}  // namespace

// Passing an empty set brings back the functions found by name. A video already playing keeps the
// copy it started with.
void setGameCallbacks(GameCallbacks callbacks) {
  std::lock_guard<std::mutex> lock(callbacksMutex);
  installedCallbacks = std::move(callbacks);
}

DesktopHost::DesktopHost(Program program)
    : program_(std::move(program)), screens_(std::make_unique<DesktopScreens>()) {}

DesktopHost::~DesktopHost() {
  // The thread uses this object's mutex and outcome, so it must be joined before the members go;
  // destroying a joinable std::thread would also terminate the program.
  endVideoThread();
  if (installed_) eng::host::clearMethods();
}

// The registered lambdas hold this, which is why the destructor clears them.
void DesktopHost::install() {
  using eng::host::registerMethod;
  registerMethod(kHostActivityClass, "removeImgView", "()V", [this](const std::string*) { removeImgView(); });
  registerMethod(kHostActivityClass, "enableKeyback", "()V", [this](const std::string*) { enableKeyback(); });
  registerMethod(kHostActivityClass, "disenableKeyback", "()V", [this](const std::string*) { disenableKeyback(); });
  registerMethod(kHostActivityClass, "showUnity", "()V", [this](const std::string*) { showUnity(); });
  registerMethod(kEngineActivityClass, "gotoURL", "(Ljava/lang/String;)V", [this](const std::string* url) {
    if (url == nullptr) {
      eng::log("DesktopHost: gotoURL called without a link");
      return;
    }
    gotoURL(*url);
  });
  installed_ = true;
}

void DesktopHost::update(float dt) {
  // A negative step would lengthen the timers below instead of running them down.
  dt = std::max(dt, 0.0f);
  if (splashFade_ > 0) splashFade_ = std::max(0.0f, splashFade_ - dt);
  if (quitConfirmLeft_ > 0) quitConfirmLeft_ = std::max(0.0f, quitConfirmLeft_ - dt);
  if (noticeLeft_ > 0) {
    noticeLeft_ = std::max(0.0f, noticeLeft_ - dt);
    // The clamp above yields exactly 0 at the end, so this comparison is met in the frame the
    // notice runs out.
    if (noticeLeft_ == 0) notice_.clear();
  }
  if (!video_.active) return;
  if (!video_.backgroundEntered) {
    // Like a phone's video screen, the video sends the game to the background: its clock holds still.
    video_.backgroundEntered = true;
    if (program_.enterBackground) program_.enterBackground();
    // The frame that enters the background adds nothing to elapsed; the video's time starts with
    // the next one.
    return;
  }
  video_.elapsed += dt;
  // Closes by itself after 5 + 1 = 6 seconds. From 5 seconds on the close button also counts as
  // watched.
  if (video_.elapsed >= kVideoSeconds + kVideoEndHoldSeconds) finishVideo(Outcome::Watched);
}

void DesktopHost::draw(eng::Renderer& renderer, eng::Size visible) {
  // Kept so that a release is tested against the same close button rectangle that was drawn.
  visible_ = visible;
  DesktopScreens::State state;
  // Full while the splash is up, then the share of the fade still left: 0.125 of 0.25 seconds
  // gives 0.5.
  state.splash = splashShown_ ? 1.0f : splashFade_ / kSplashFadeSeconds;
  state.video = video_.active;
  state.videoElapsed = video_.elapsed;
  state.videoSeconds = kVideoSeconds;
  state.closeButton = videoCloseButton(visible);
  state.notice = notice_;
  screens_->draw(renderer, visible, state);
}

bool DesktopHost::pointerPressed(eng::Vec2 design) {
  (void)design;
  return pointerBlocked();
}

bool DesktopHost::pointerReleased(eng::Vec2 design) {
  if (!video_.active) return splashShown_;
  // The close button lies in the top-right corner whatever the window's width.
  if (videoCloseButton(visible_).containsPoint(design)) {
    finishVideo(video_.elapsed >= kVideoSeconds ? Outcome::Watched : Outcome::ClosedEarly);
  }
  // Releases beside the button are taken too, so none reaches the game under the video.
  return true;
}

bool DesktopHost::pointerBlocked() const { return splashShown_ || video_.active; }

bool DesktopHost::backKey() {
  if (splashShown_ || video_.active) return true;  // a phone's splash and video screens swallow it
  // The game closes its dialogs first; only what it leaves reaches the host's own handling.
  if (GameCallbacks game = currentCallbacks(); game.backKey && game.backKey()) {
    // A key press the game used breaks the pair: quitting needs two fresh presses after it.
    quitConfirmLeft_ = 0;
    return true;
  }
  // The flag governs only the host's quit handling; the game has already been offered the key.
  if (!backKeyEnabled_) return false;
  if (quitConfirmLeft_ > 0) {
    quitConfirmLeft_ = 0;
    if (program_.quit) program_.quit();
    return true;
  }
  quitConfirmLeft_ = kQuitConfirmSeconds;
  // Notice and quit window get the same length, so the text shows for as long as a second press
  // would quit.
  showNotice("Press Esc again to quit", kQuitConfirmSeconds);
  return true;
}

bool DesktopHost::isSplashShown() const { return splashShown_; }

float DesktopHost::videoSecondsLeft() const {
  return video_.active ? std::max(0.0f, kVideoSeconds - video_.elapsed) : 0.0f;
}

// Measured from the right and top edges, with y growing upwards: at 852 x 1136 the origin is (720,
// 1004) and the button is 96 units square.
eng::Rect DesktopHost::videoCloseButton(eng::Size visible) const {
  eng::Rect r;
  r.origin = eng::Vec2{visible.width - kCloseButtonMargin - kCloseButtonSize,
                       visible.height - kCloseButtonMargin - kCloseButtonSize};
  r.size = eng::Size{kCloseButtonSize, kCloseButtonSize};
  return r;
}

void DesktopHost::removeImgView() {
  // Without this check a repeated call would start the fade over. Input is free again at once,
  // while the image still fades.
  if (!splashShown_) return;
  splashShown_ = false;
  splashFade_ = kSplashFadeSeconds;
}

void DesktopHost::enableKeyback() { backKeyEnabled_ = true; }

void DesktopHost::disenableKeyback() {
  backKeyEnabled_ = false;
  quitConfirmLeft_ = 0;
}

void DesktopHost::showUnity() {
  if (video_.active) {
    eng::log("DesktopHost: showUnity while a video is playing; ignored");
    return;
  }
  endVideoThread();
  video_ = Video{};
  video_.active = true;
  {
    std::lock_guard<std::mutex> lock(videoMutex_);
    // Must be reset before the thread starts, or it would find the last video's outcome and finish
    // immediately.
    threadOutcome_ = Outcome::None;
  }
  // The video network of a phone reports from a thread of its own; so does ours.
  videoThread_ = std::thread([this, callbacks = currentCallbacks()] {
    if (callbacks.VideoShow) callbacks.VideoShow();
    // The player may never come back from a video: the game keeps its timed rewards first.
    if (callbacks.saveData) callbacks.saveData();
    Outcome outcome = Outcome::None;
    {
      std::unique_lock<std::mutex> lock(videoMutex_);
      // The condition is checked before sleeping, so an outcome set while VideoShow or saveData is
      // still running is not missed.
      videoDone_.wait(lock, [this] { return threadOutcome_ != Outcome::None; });
      outcome = threadOutcome_;
    }
    if (outcome == Outcome::Watched && callbacks.VideoClose) callbacks.VideoClose();
  });
}

void DesktopHost::gotoURL(const std::string& url) {
  if (program_.openLink) {
    if (isOpenableLink(url)) {
      program_.openLink(url);
    } else {
      eng::log("DesktopHost: refused to open link \"%s\" (only http and https links open)", url.c_str());
    }
    return;
  }
  openLinkInBrowser(url);
}

void DesktopHost::finishVideo(Outcome outcome) {
  // Read before video_ is reset below. A video closed before its first update never entered the
  // background and must not report a return from it.
  const bool wasInBackground = video_.backgroundEntered;
  {
    std::lock_guard<std::mutex> lock(videoMutex_);
    threadOutcome_ = outcome;
  }
  videoDone_.notify_all();
  // The thread has only the close report left to make: wait for it so that the game hears of the reward
  // before its clock starts again.
  if (videoThread_.joinable()) videoThread_.join();
  video_ = Video{};
  if (outcome == Outcome::ClosedEarly) showNotice("Video closed early: no reward", 2.0f);
  if (wasInBackground && program_.enterForeground) program_.enterForeground();
}

void DesktopHost::endVideoThread() {
  if (!videoThread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(videoMutex_);
    // An outcome already decided stands; only an undecided video counts as closed early, which
    // earns no VideoClose call.
    if (threadOutcome_ == Outcome::None) threadOutcome_ = Outcome::ClosedEarly;
  }
  videoDone_.notify_all();
  videoThread_.join();
  video_ = Video{};
}

void DesktopHost::showNotice(const std::string& text, float seconds) {
  notice_ = text;
  noticeLeft_ = seconds;
}

}  // namespace desktop
