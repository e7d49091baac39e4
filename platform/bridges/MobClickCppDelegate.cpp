/*
 * Feeds the analytics session clock from the engine's scheduler: installing registers a callback
 * that repeats forever and passes its frame time to MobClickCpp::mainloop.
 */
#include "MobClickCppDelegate.h"

#include "MobClickCpp.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {
// Installing and asking both look the callback up by this key together with the address of
// g_mainLoopTarget.
const char* const kMainLoopKey = "analytics.mainloop";
// The scheduler keys callbacks by target; this object stands for the analytics layer.
int g_mainLoopTarget = 0;
}  // namespace

void MobClickCppDelegate::installMainLoop() {
  eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
  if (scheduler->isScheduled(kMainLoopKey, &g_mainLoopTarget)) return;
  scheduler->schedule([](float dt) { MobClickCpp::mainloop(dt); }, &g_mainLoopTarget, 0.0f,
                      eng::Scheduler::kRepeatForever, 0.0f, kMainLoopKey);
}

bool MobClickCppDelegate::isMainLoopInstalled() {
  return eng::Director::getInstance()->getScheduler()->isScheduled(kMainLoopKey, &g_mainLoopTarget);
}
