/*
 * Builds the attribution configuration for the production environment and starts the bridge with
 * it, handing the bridge's result back to the caller.
 */
#include "AttributionHelper.h"

#include "platform/bridges/AttributionBridge.h"

#ifndef SOLITAIRE_ATTRIBUTION_TOKEN
#define SOLITAIRE_ATTRIBUTION_TOKEN "hq7xv3mtk4bn"
#endif

const char* AttributionHelper::appToken() { return SOLITAIRE_ATTRIBUTION_TOKEN; }

bool AttributionHelper::start() {
  AttributionConfig config(appToken(), AttributionConfig::kEnvironmentProduction);
  config.setLogLevel(4);  // warnings and worse
  return AttributionBridge::start(config);
}
