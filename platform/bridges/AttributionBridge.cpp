/*
 * Looks up each host method before calling it, so a missing one is skipped; start still returns
 * true when only the resume method is missing.
 */
#include "AttributionBridge.h"

#include "engine/Host.h"

bool AttributionBridge::start(const AttributionConfig& config) {
  eng::host::MethodInfo create;
  if (!eng::host::getStaticMethodInfo(create, kServiceClass, kCreateMethod, kCreateSignature)) return false;
  eng::host::callStaticVoidMethod(create, config.toHostText());
  onResume();
  return true;
}

void AttributionBridge::onResume() {
  eng::host::MethodInfo resume;
  if (eng::host::getStaticMethodInfo(resume, kServiceClass, kResumeMethod, kResumeSignature))
    eng::host::callStaticVoidMethod(resume);
}
