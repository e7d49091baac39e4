#pragma once
// The game's singletons as a fresh process has them. Every fixture that runs the game, or a part of it, starts
// from here (and a relaunch inside a test goes through it too), so nothing one test or one launch left behind
// reaches the next.
#include "AudioEngine.h"
#include "DailyControl.h"
#include "InfoHelper.h"
#include "Statistics.h"
#include "numManager.h"
#include "platform/bridges/AnalyticsRecorder.h"
#include "platform/bridges/MobClickCpp.h"

namespace test_support {

inline void resetGameSingletons() {
  numManager::resetInstance();
  InfoHelper::resetInstance();
  AudioEngine::resetInstance();
  DailyControl::resetInstance();
  Statistics::resetInstance();
  MobClickCpp::reset();
  AnalyticsRecorder::getInstance().clear();
}

}  // namespace test_support
