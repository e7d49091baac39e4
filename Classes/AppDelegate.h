#pragma once
// The application shell: the engine creates it first and tells it about the app's life. It sets up
// the screen geometry, the resources and the SDKs, loads the player's progress and the sound
// settings, runs the home screen (or the game in progress), and saves or restores state around the background.
#include "engine/Application.h"
#include "GameConstants.h"

namespace eng {
class Scene;
}

class AppDelegate : public eng::Application {
 public:
  AppDelegate() = default;
  ~AppDelegate() override = default;

  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // Resources and SDKs, in the order they depend on each other.
  void init();
  // Asks the host to take its splash image away.
  void removeLogo();
  // What a launch shows: an uncollected result over the home screen, the game in progress, or the home screen.
  eng::Scene* firstScene();
  static constexpr int kPendingResultZ = zorder::kTableDialog;
};
