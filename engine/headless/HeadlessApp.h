#pragma once
// Runs the game with a manual clock and no window: frames of 1/60 s, touches injected in design
// coordinates through the real dispatcher, nodes found by name. Every test runs on it.
#include <string>

#include "engine/Types.h"

namespace eng {

class Application;
class Node;
class View;

class HeadlessApp {
 public:
  static constexpr float kFrameStep = 1.0f / 60;

  // Sets the frame size and calls applicationDidFinishLaunching.
  explicit HeadlessApp(Application& app, int frameWidth = 852, int frameHeight = 1136);
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;
  ~HeadlessApp();

  bool launched() const { return launched_; }
  // Runs whole frames until at least `seconds` of game time have passed.
  void advance(float seconds);
  void step();
  void steps(int frames);

  // A press and a release at the same point (no frame in between).
  void tap(Vec2 design);
  void press(Vec2 design);
  void moveTo(Vec2 design);
  void release(Vec2 design);
  void cancel();
  // Press at from, `steps` moves along the line with one frame after each, release at to.
  void drag(Vec2 from, Vec2 to, int steps = 8);

  // A resized window or a rotated phone: the new frame size in pixels.
  void resize(int frameWidth, int frameHeight);

  // Background stops the frame loop as a phone would; the game's handlers decide the rest.
  void enterBackground();
  void enterForeground();

  // "a/b/c": each name looked up depth-first below the previous one, from the running scene.
  Node* find(const std::string& path) const;
  // Renders the running scene with the offscreen renderer (false when none is registered).
  bool renderPng(const std::string& file) const;

  Application& app() { return app_; }

 private:
  Application& app_;
  View* view_ = nullptr;
  bool launched_ = false;
  bool pressed_ = false;
  Vec2 last_;
  float carry_ = 0;  // time asked for but not yet run as a frame
};

// A clean engine for one test: the headless text measurer, a fresh temporary writable directory (removed afterwards),
// the resource root from $SOLITAIRE_RESOURCE_ROOT, and before and after: the director reset (which resets the services:
// store closed, file utilities' defaults, a fresh null audio player) and no host methods.
struct TestEnvironment {
  TestEnvironment();
  ~TestEnvironment();
  TestEnvironment(const TestEnvironment&) = delete;
  TestEnvironment& operator=(const TestEnvironment&) = delete;
  std::string writableDir;  // ends with '/'
  std::string resourceRoot;
};

}  // namespace eng
