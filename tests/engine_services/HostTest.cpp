/*
 * Exercises a registry that maps a class path, method name and signature to a C++ function, in the
 * style of JNI static calls. A caller first looks a method up into a MethodInfo and then calls
 * through it; a failed lookup leaves something that can still be called but only logs. Methods
 * come from explicit registration or from an optional resolver whose answers are remembered. The
 * registry is shared by the whole process, so each test clears it before adding its own entries.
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
  host::registerMethod("org/game/AppActivity", "removeImgView", "()V",
                       [&](const std::string* arg) { calls.push_back(arg ? "arg:" + *arg : "none"); });
  host::registerMethod("org/engine/EngineActivity", "gotoURL", "(Ljava/lang/String;)V",
                       [&](const std::string* arg) { calls.push_back(arg ? "arg:" + *arg : "none"); });

  host::MethodInfo info;
  ASSERT_TRUE(host::getStaticMethodInfo(info, "org/game/AppActivity", "removeImgView", "()V"));
  // Called without an argument, the method receives a null pointer, recorded as "none"; the later
  // call with a string records "arg:" and the text.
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
  // Each entry spoils one thing: the method name, the class, the signature, and last a null class
  // path, which must count as not found.
  const Miss misses[] = {{"org/game/AppActivity", "showUnity", "()V"},
                         {"org/game/Other", "removeImgView", "()V"},
                         {"org/game/AppActivity", "removeImgView", "(I)V"},
                         {nullptr, "removeImgView", "()V"}};
  services_test::LogCapture log;
  for (const auto& m : misses) {
    // A new MethodInfo for every miss, since info still holds the method found earlier.
    host::MethodInfo missing;
    EXPECT_FALSE(host::getStaticMethodInfo(missing, m.cls, m.method, m.sig)) << m.method << m.sig;
    host::callStaticVoidMethod(missing);
  }
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(log.lines.size(), 4u);  // each call of a method not found says so

  host::clearMethods();
  EXPECT_FALSE(host::getStaticMethodInfo(info, "org/game/AppActivity", "removeImgView", "()V"));
}

TEST(Host, AResolverIsAskedOncePerMethodAndRegisteredMethodsComeFirst) {
  host::clearMethods();
  std::vector<std::string> asked;
  int called = 0;
  // Knows only showUnity and returns null for anything else. Each question is noted in asked, so
  // repeated lookups can be counted.
  host::setResolver([&](const std::string& cls, const std::string& method, const std::string&) {
    asked.push_back(cls + "." + method);
    return method == "showUnity" ? std::make_shared<const host::Method>([&](const std::string*) { ++called; })
                                 : nullptr;
  });
  host::registerMethod("org/game/AppActivity", "removeImgView", "()V", [](const std::string*) {});
  host::MethodInfo info;
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(host::getStaticMethodInfo(info, "org/game/AppActivity", "showUnity", "()V"));
    host::callStaticVoidMethod(info);
    EXPECT_FALSE(host::getStaticMethodInfo(info, "org/game/AppActivity", "noSuchMethod", "()V"));
    EXPECT_TRUE(host::getStaticMethodInfo(info, "org/game/AppActivity", "removeImgView", "()V"));
  }
  EXPECT_EQ(called, 3);
  // Three rounds make nine lookups but only two questions: the failed answer is remembered like
  // the found one, and the registered removeImgView never gets this far.
  EXPECT_EQ(asked, (std::vector<std::string>{"org/game/AppActivity.showUnity", "org/game/AppActivity.noSuchMethod"}));

  // A cleared registry asks again; without a resolver nothing is found.
  host::clearMethods();
  // clearMethods() forgets the remembered answers but keeps the resolver, so this is the third
  // question.
  EXPECT_TRUE(host::getStaticMethodInfo(info, "org/game/AppActivity", "showUnity", "()V"));
  EXPECT_EQ(asked.size(), 3u);
  // Removing the resolver also drops what it had answered, because showUnity was found just above
  // and must now be missing.
  host::setResolver(nullptr);
  EXPECT_FALSE(host::getStaticMethodInfo(info, "org/game/AppActivity", "showUnity", "()V"));
}
