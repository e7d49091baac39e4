/*
 * Drives an application by hand: the constructor launches it on a View, step() and its relatives
 * run frames of fixed length, and the press, move and release calls feed the director's touch
 * dispatcher. Only one finger is modelled, and pressed_ and last_ remember whether it is down and
 * where. The director is a singleton shared by all of this, so both HeadlessApp and
 * TestEnvironment reset it when they end. A TestEnvironment made first gives the application a
 * fresh writable directory before it launches.
 */
#include "engine/headless/HeadlessApp.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "engine/View.h"
#include "engine/text/TtfTextMeasurer.h"

namespace eng {
namespace {
constexpr int kTouchId = 0;
}  // namespace

// The measurer and the view are in place before the launch, so the application can make labels and
// use the view while it builds its first scene. The application is held by reference and must
// outlive this object. A failed launch is only logged; launched() tells the caller.
HeadlessApp::HeadlessApp(Application& app, int frameWidth, int frameHeight) : app_(app) {
  text::installTextMeasurer();
  view_ = View::create("Solitaire", Size(static_cast<float>(frameWidth), static_cast<float>(frameHeight)));
  view_->retain();
  Director::getInstance()->setView(view_);
  app_.initGLContextAttrs();
  launched_ = app_.applicationDidFinishLaunching();
  if (!launched_) log("HeadlessApp: applicationDidFinishLaunching failed");
}

HeadlessApp::~HeadlessApp() {
  // The scene goes before the application that built it.
  Director::getInstance()->reset();
  // Balances the retain in the constructor; the view thus lives until the director has been reset.
  view_->release();
}

void HeadlessApp::resize(int frameWidth, int frameHeight) {
  view_->setFrameSize(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
}

void HeadlessApp::step() { Director::getInstance()->mainLoop(kFrameStep); }

void HeadlessApp::steps(int frames) {
  for (int i = 0; i < frames; ++i) step();
}

void HeadlessApp::advance(float seconds) {
  if (seconds <= 0) return;
  // Rounds up to whole frames, less a thousandth of a frame so that float noise does not add one:
  // 0.5 s is about 30 frames and runs 30, not 31, while 0.51 s is 30.6 and runs 31.
  steps(static_cast<int>(std::ceil(seconds / kFrameStep - 1e-3f)));
}

void HeadlessApp::press(Vec2 design) {
  // The one touch id must end before it begins again, so a finger still down is lifted where it
  // last was.
  if (pressed_) release(last_);
  pressed_ = true;
  last_ = design;
  Director::getInstance()->getTouchDispatcher()->touchesBegan(kTouchId, design);
}

void HeadlessApp::moveTo(Vec2 design) {
  if (!pressed_) return;
  last_ = design;
  Director::getInstance()->getTouchDispatcher()->touchesMoved(kTouchId, design);
}

void HeadlessApp::release(Vec2 design) {
  if (!pressed_) return;
  // Cleared before the dispatch, so a listener that calls release() or cancel() in turn finds no
  // finger down.
  pressed_ = false;
  last_ = design;
  Director::getInstance()->getTouchDispatcher()->touchesEnded(kTouchId, design);
}

void HeadlessApp::cancel() {
  if (!pressed_) return;
  pressed_ = false;
  Director::getInstance()->getTouchDispatcher()->touchesCancelled(kTouchId, last_);
}

void HeadlessApp::tap(Vec2 design) {
  press(design);
  release(design);
}

void HeadlessApp::drag(Vec2 from, Vec2 to, int steps) {
  press(from);
  step();
  // Zero or negative steps count as one, so the finger always reaches the end point. With 4 steps
  // from x = 0 to x = 80 it moves to 20, 40, 60 and 80, and five frames run, counting the one
  // after the press.
  const int n = std::max(1, steps);
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    moveTo(from + (to - from) * t);
    step();
  }
  release(to);
}

void HeadlessApp::enterBackground() {
  // cancel() also clears pressed_, which cancelAll() cannot do; cancelAll() then takes touches
  // that did not come from this object. Both precede the application's handler, so it runs with
  // the touches already cancelled.
  cancel();
  Director::getInstance()->getTouchDispatcher()->cancelAll();
  app_.applicationDidEnterBackground();
}

void HeadlessApp::enterForeground() { app_.applicationWillEnterForeground(); }

Node* HeadlessApp::find(const std::string& path) const {
  Node* node = Director::getInstance()->getRunningScene();
  std::stringstream parts(path);
  std::string name;
  while (node && std::getline(parts, name, '/')) {
    // Empty parts are skipped: "/a//b" finds the same node as "a/b", and an empty path gives the
    // running scene itself. The loop stops with null at the first name not found.
    if (name.empty()) continue;
    node = node->findChild(name);
  }
  return node;
}

bool HeadlessApp::renderPng(const std::string& file) const {
  OffscreenRenderFn fn = getOffscreenRenderFn();
  if (!fn) {
    log("HeadlessApp: no offscreen renderer registered; \"%s\" not written", file.c_str());
    return false;
  }
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene) {
    log("HeadlessApp: no running scene to render");
    return false;
  }
  return fn(scene, Director::getInstance()->getFrameSize(), file);
}

namespace {
// Everything a test may have changed in the engine's singletons, back to a clean start (the director's
// reset covers the services too; host methods are the desktop host's registry).
void resetEngine() {
  Director::getInstance()->reset();
  host::clearMethods();
}
}  // namespace

TestEnvironment::TestEnvironment() {
  // Must come before the writable path is set below, since the reset puts the file utilities back
  // to their defaults.
  resetEngine();
  text::installTextMeasurer();  // labels made before any HeadlessApp measure as in a running game
  std::string base = "/tmp";
  if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp) base = tmp;
  std::string pattern = base + "/solitaire-test-XXXXXX";
  // mkdtemp replaces the six X characters inside the string's own buffer, so the pattern has to be
  // a modifiable string.
  if (char* made = mkdtemp(pattern.data())) {
    writableDir = std::string(made) + "/";
  } else {
    log("TestEnvironment: cannot create a temporary directory under %s", base.c_str());
    writableDir = base + "/";
  }
  // Also in the environment, for anything that reads it directly (a child process).
  setenv("SOLITAIRE_DATA_DIR", writableDir.c_str(), 1);
  // A program a test starts keeps its picture cache in here too, never in the user's cache.
  setenv("SOLITAIRE_CACHE_DIR", (writableDir + "cache").c_str(), 1);
  FileUtils::getInstance()->setWritablePath(writableDir);
  resourceRoot = FileUtils::getInstance()->getResourceRoot();
}

TestEnvironment::~TestEnvironment() {
  // The engine is reset while the directory still exists, so that services can close their files
  // in it.
  resetEngine();
  std::error_code ec;
  // Only a directory with the test prefix is deleted: after a failed mkdtemp, writableDir may be a
  // shared place such as "/tmp/". The error code keeps a file system error from throwing out of
  // the destructor.
  if (writableDir.find("/solitaire-test-") != std::string::npos) std::filesystem::remove_all(writableDir, ec);
}

}  // namespace eng
