// The activities of the Android project cannot be compiled with their Android base classes here (the
// JavaCompilesAgainstTheAndroidApi test compiles them against stand-ins): their declarations must still be
// exactly what the game calls, under the class paths the game names.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "SDKManager.h"

namespace {

std::string sourceText(const std::string& path) {
  std::ifstream in(std::string(SOLITAIRE_SOURCE_DIR) + "/" + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(AndroidActivities, DeclareWhatTheGameCallsUnderItsClassPaths) {
  const std::string app = sourceText("android/app/src/main/java/com/solitaire/klondike/AppActivity.java");
  const std::string engine = sourceText("android/app/src/main/java/com/solitaire/engine/EngineActivity.java");
  ASSERT_FALSE(app.empty());
  ASSERT_FALSE(engine.empty());
  EXPECT_EQ(std::string(SDKManager::kHostActivityClass), "com/solitaire/klondike/AppActivity");
  EXPECT_NE(app.find("package com.solitaire.klondike;"), std::string::npos);
  EXPECT_NE(app.find("public class AppActivity extends EngineActivity"), std::string::npos);
  for (const char* declaration : {"public static void removeImgView()", "public static void enableKeyback()",
                                  "public static void disenableKeyback()", "public static void showUnity()",
                                  "public static native void VideoShow()", "public static native void VideoClose()",
                                  "public static native void saveData()", "public static native boolean backKey()",
                                  "public static void onBackKey()"})
    EXPECT_NE(app.find(declaration), std::string::npos) << declaration;
  EXPECT_EQ(std::string(SDKManager::kEngineActivityClass), "com/solitaire/engine/EngineActivity");
  EXPECT_NE(engine.find("package com.solitaire.engine;"), std::string::npos);
  EXPECT_NE(engine.find("public static void gotoURL(final String url)"), std::string::npos);
}

}  // namespace
