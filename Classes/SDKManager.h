#pragma once

#include <jni.h>

#include <atomic>
#include <mutex>
#include <string>

// The game's door to the host activity: static host methods called by name and signature (a method the host
// lacks is skipped silently), and the three native functions the host calls back, possibly from a thread of
// its own.
//
// Rewarded videos: each showVideo opens one video. The host's close report (on any thread) is tied to that
// video and its reward is granted on the main thread, exactly once. A report with no video open, a second
// report for the same video, or a report after the video's report window has closed pays nothing.
class SDKManager {
 public:
  static constexpr const char* kHostActivityClass = "com/solitaire/klondike/AppActivity";
  static constexpr const char* kEngineActivityClass = "com/solitaire/engine/EngineActivity";
  // Scene time, counted from showVideo or from the host's report that the video started, within which the
  // close report must arrive; after it the video counts as closed before its end. The scene clock stands
  // while the video covers the game, so the window runs once the player is back.
  static constexpr float kCloseReportSeconds = 5.0f;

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

  // The host's reports, from any thread: the video started; it was watched to its end and earns its reward.
  void onVideoStarted();
  void onVideoClosed();
  // Forgets the video in progress without paying it (a new engine, whose clock no longer holds its window).
  void cancelVideo();

 private:
  SDKManager() = default;
  void grantReward(unsigned serial);  // main thread
  void openWindow(unsigned serial);   // main thread: (re)starts the close-report window
  void closeWindow(unsigned serial);  // main thread: the window ran out
  std::atomic<bool> videoShow{false};

  std::mutex videoMutex_;       // guards the video in progress against the host's threads
  unsigned videoSerial_ = 0;    // the video showVideo started last
  bool videoOpen_ = false;      // it may still be reported closed
  bool videoReported_ = false;  // its close report has arrived; the grant is queued
};

// The static native methods of the host activity, under the names the JVM binds them to. Each may be entered
// on any thread; the Java environment and class are not used.
extern "C" {
JNIEXPORT void JNICALL Java_com_solitaire_klondike_AppActivity_VideoShow(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_solitaire_klondike_AppActivity_VideoClose(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_solitaire_klondike_AppActivity_saveData(JNIEnv* env, jclass clazz);
// Unlike the three above, entered on the engine's thread (the host queues it there), as it answers at once:
// true when the game used the back key (a dialog closed, the leave-game dialog opened).
JNIEXPORT jboolean JNICALL Java_com_solitaire_klondike_AppActivity_backKey(JNIEnv* env, jclass clazz);
}
