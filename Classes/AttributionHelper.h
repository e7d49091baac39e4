#pragma once

// The game's one use of install attribution: configure it with the build's app token and start it, once, at start-up.
class AttributionHelper {
 public:
  static bool start();
  static const char* appToken();
};
