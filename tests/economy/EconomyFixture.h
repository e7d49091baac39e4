#pragma once

#include "GameSingletons.h"
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "AudioEngine.h"
#include "DateUtils.h"
#include "InfoHelper.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessApp.h"
#include "numManager.h"
#include "platform/bridges/AnalyticsRecorder.h"
#include "platform/bridges/MobClickCpp.h"

// Noon local time on the given day: a clock that stays inside the day whatever the time zone.
inline std::time_t localNoon(int year, int month, int day) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = 12;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// A clean engine and a fresh economy over an empty store, with one running scene and a manual clock.
class EconomyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env_ = std::make_unique<eng::TestEnvironment>();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setWritablePath(env_->writableDir);  // the store follows the writable directory
    if (!env_->resourceRoot.empty()) files->setResourceRoot(env_->resourceRoot);
    files->clearSearchPaths();
    files->addSearchPath("res");
    files->addSearchPath("QOB");
    resetGame();
    eng::setLogHook([this](const std::string& line) { logs.push_back(line); });
    scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
  }

  void TearDown() override {
    eng::setLogHook(nullptr);
    resetGame();
    env_.reset();
  }

  static void resetGame() {
    test_support::resetGameSingletons();
    DateUtils::getInstance()->setFixedTime(0);
  }

  void frame(float dt) { eng::Director::getInstance()->mainLoop(dt); }
  void advance(float seconds, float dt = 1.0f / 60) {
    for (float t = 0; t < seconds - 1e-5f; t += dt) frame(dt);
  }

  bool logged(const std::string& part) const {
    for (const std::string& l : logs)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  // A level table in which level k needs `need[k]` experience (rows not given need 1000) and pays 10 k coins and
  // k diamonds, plus the seventeen stakes with prices 1..4 and experience 10 per tier.
  static std::string tables(const std::vector<int>& need) {
    const int stakes[] = {500,    1500,   4000,   7000,    15000,   30000,   55000,   80000,   150000,
                          300000, 550000, 800000, 1500000, 2500000, 4000000, 7000000, 10000000};
    std::string s = "{\"Level\":{";
    for (int k = 1; k <= 75; ++k) {
      const int n = k < static_cast<int>(need.size()) ? need[static_cast<size_t>(k)] : 1000;
      s += "\"L" + std::to_string(k) + "\":[" + std::to_string(n) + "," + std::to_string(10 * k) + "," +
           std::to_string(k) + ",100,200]" + (k < 75 ? "," : "");
    }
    s += "},\"Bet\":{";
    for (int t = 1; t <= 17; ++t)
      s += "\"B" + std::to_string(t) + "\":[" + std::to_string(stakes[t - 1]) + "," + std::to_string(10 * t) +
           ",1,2,3,4]" + (t < 17 ? "," : "");
    return s + "}}";
  }

  std::vector<std::string> logs;
  eng::Scene* scene = nullptr;

 private:
  std::unique_ptr<eng::TestEnvironment> env_;
};
