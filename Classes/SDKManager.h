#pragma once

#include <jni.h>

#include <atomic>
#include <string>

// The game's door to the host activity: static host methods called by name and signature (a method the host
// lacks is skipped silently), and the three native functions the host calls back, possibly from a thread of
// its own. A closed rewarded video only raises a flag there; the reward is granted on the main thread by a
// check that showVideo arms.
class SDKManager {
 public:
  static constexpr const char* kHostActivityClass = "com/solitaire/klondike/AppActivity";
  static constexpr const char* kEngineActivityClass = "com/solitaire/engine/EngineActivity";
  // Scene time between asking for a video and the reward check; the scene clock stands while the video
  // covers the game, so the check runs once the player is back.
  static constexpr float kRewardCheckSeconds = 0.2f;

  static SDKManager* getInstance();
  virtual ~SDKManager() = default;

  // Set by the host's report of a closed rewarded video, cleared once granted.
  virtual bool getVideoShow() const { return videoShow.load(); }
  virtual void setVideoShow(bool v) { videoShow.store(v); }

  void initADS();
  void loadVideo();
  void removeImgView();
  void enableKeyback();
  void disenableKeyback();
  void showVideo();
  void VideoShowEnd();
  void gotoURL(const std::string& link);

 private:
  SDKManager() = default;
  void rewardCheck();
  std::atomic<bool> videoShow{false};
};

// The static native methods of the host activity, under the names the JVM binds them to. Each may be entered
// on any thread; the Java environment and class are not used.
extern "C" {
JNIEXPORT void JNICALL Java_com_solitaire_klondike_AppActivity_VideoShow(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_solitaire_klondike_AppActivity_VideoClose(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_solitaire_klondike_AppActivity_saveData(JNIEnv* env, jclass clazz);
}
