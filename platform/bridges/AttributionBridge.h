#pragma once

#include "AttributionConfig.h"

// Starts the install-attribution service in the host: its static "onCreate" with the configuration, then its
// "onResume". Where the host lacks the service (the desktop), nothing is called.
class AttributionBridge {
 public:
  static constexpr const char* kServiceClass = "com/adjust/sdk/Adjust";
  static constexpr const char* kCreateMethod = "onCreate";
  static constexpr const char* kCreateSignature = "(Lcom/adjust/sdk/AdjustConfig;)V";
  static constexpr const char* kResumeMethod = "onResume";
  static constexpr const char* kResumeSignature = "()V";

  // True when the service was found and started.
  static bool start(const AttributionConfig& config);
  static void onResume();
};
