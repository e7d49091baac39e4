#include "AttributionHelper.h"

#include "platform/bridges/AttributionBridge.h"

// SOLITAIRE_ATTRIBUTION_TOKEN is a build setting (CMakeLists.txt).
const char* AttributionHelper::appToken() { return SOLITAIRE_ATTRIBUTION_TOKEN; }

bool AttributionHelper::start() {
  AttributionConfig config(appToken(), AttributionConfig::kEnvironmentProduction);
  config.setLogLevel(4);  // warnings and worse
  return AttributionBridge::start(config);
}
