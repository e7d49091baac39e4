/*
 * Registers callbacks under a class path, a method name and a signature, then looks them up and
 * calls them the way game code reaches its host. A lookup fills a MethodInfo, and the call goes
 * through that. The table is shared by the process, so the test empties it before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Host.h"
#include "engine_services/ServicesFixture.h"

namespace host = eng::host;

TEST(Host, RegisteredMethodsAreFoundAndCalledOthersAreNot) {
  host::clearMethods();
  std::vector<std::string> calls;
  // The pointer is null when the call passes no argument, which is recorded as "none".
  host::registerMethod("org/game/AppActivity", "removeImgView", "()V",
                       [&](const std::string* arg) { calls.push_back(arg ? "arg:" + *arg : "none"); });
  host::registerMethod("org/engine/EngineActivity", "gotoURL", "(Ljava/lang/String;)V",
                       [&](const std::string* arg) { calls.push_back(arg ? "arg:" + *arg : "none"); });

  host::MethodInfo info;
  ASSERT_TRUE(host::getStaticMethodInfo(info, "org/game/AppActivity", "removeImgView", "()V"));
  host::callStaticVoidMethod(info);
  ASSERT_TRUE(host::getStaticMethodInfo(info, "org/engine/EngineActivity", "gotoURL", "(Ljava/lang/String;)V"));
  host::callStaticVoidMethod(info, "https://example.org/app");
  EXPECT_EQ(calls, (std::vector<std::string>{"none", "arg:https://example.org/app"}));

  // The class path, the name and the signature must all match.
  struct Miss {
    const char* cls;
    const char* method;
    const char* sig;
  };
  // Each of the first three rows differs from a registered method in one part only; the last has
  // no class at all.
  const Miss misses[] = {{"org/game/AppActivity", "showUnity", "()V"},
                         {"org/game/Other", "removeImgView", "()V"},
                         {"org/game/AppActivity", "removeImgView", "(I)V"},
                         {nullptr, "removeImgView", "()V"}};
  services_test::LogCapture log;
  for (const auto& m : misses) {
    host::MethodInfo missing;
    EXPECT_FALSE(host::getStaticMethodInfo(missing, m.cls, m.method, m.sig)) << m.method << m.sig;
    host::callStaticVoidMethod(missing);
  }
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(log.lines.size(), 4u);  // each call of a method not found says so

  // The callbacks hold references to a local vector, so they must not outlive this test.
  host::clearMethods();
  EXPECT_FALSE(host::getStaticMethodInfo(info, "org/game/AppActivity", "removeImgView", "()V"));
}
