#pragma once

// Glue between the analytics layer and the engine's frame loop.
class MobClickCppDelegate {
 public:
  // Schedules MobClickCpp::mainloop on the engine's scheduler for every frame; installing twice changes nothing.
  static void installMainLoop();
  static bool isMainLoopInstalled();
};
