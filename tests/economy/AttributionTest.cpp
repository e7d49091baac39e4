/*
 * Replaces the methods of the attribution service with recording callbacks in the host's method
 * registry, then checks which calls AttributionHelper::start makes, in what order and with what
 * text. The registry is shared, so each test clears it before and after use.
 */
#include <gtest/gtest.h>

#include "AttributionHelper.h"
#include "engine/Host.h"
#include "platform/bridges/AttributionBridge.h"

TEST(Attribution, StartsTheServiceWithTheBuildsTokenThenResumesIt) {
  eng::host::clearMethods();
  std::vector<std::string> calls;
  eng::host::registerMethod(AttributionBridge::kServiceClass, "onCreate", "(Lcom/adjust/sdk/AdjustConfig;)V",
                            [&](const std::string* arg) { calls.push_back("create " + (arg ? *arg : "-")); });
  // A null argument means none was passed, so the two texts tell a plain resume from one carrying
  // data.
  eng::host::registerMethod(AttributionBridge::kServiceClass, "onResume", "()V",
                            [&](const std::string* arg) { calls.push_back(arg ? "resume with text" : "resume"); });
  EXPECT_TRUE(AttributionHelper::start());
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], std::string("create {\"appToken\":\"") + AttributionHelper::appToken() +
                          "\",\"environment\":\"production\",\"logLevel\":\"WARN\"}");
  EXPECT_EQ(calls[1], "resume");
  // The callbacks hold references to local variables and must be gone before those are.
  eng::host::clearMethods();
}

TEST(Attribution, WithoutTheServiceNothingIsCalled) {
  eng::host::clearMethods();
  bool resumed = false;
  // Only onResume is registered, so start has to give up at the creation step and never reach it.
  eng::host::registerMethod(AttributionBridge::kServiceClass, "onResume", "()V",
                            [&](const std::string*) { resumed = true; });
  EXPECT_FALSE(AttributionHelper::start());
  EXPECT_FALSE(resumed);
  eng::host::clearMethods();

  struct LevelCase {
    int level;
    const char* name;
  };
  // Levels 1 to 6 have names of their own; 0 and 7 lie just outside and fall back to INFO.
  for (const LevelCase& c : {LevelCase{1, "VERBOSE"}, LevelCase{4, "WARN"}, LevelCase{6, "ASSERT"},
                             LevelCase{0, "INFO"}, LevelCase{7, "INFO"}})
    EXPECT_STREQ(AttributionConfig::logLevelName(c.level), c.name);
}
