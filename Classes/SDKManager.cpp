#include "SDKManager.h"

#include <cstdlib>
#include <functional>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include "AudioEngine.h"
#include "BackKey.h"
#include "Command.h"
#include "DataManager.h"
#include "InfoHelper.h"

namespace {

void callHost(const char* classPath, const char* method) {
  eng::host::MethodInfo info;
  if (eng::host::getStaticMethodInfo(info, classPath, method, "()V")) eng::host::callStaticVoidMethod(info);
}

// Music and the timed widgets belong to the main thread: a host thread only queues the work there.
void onMainThread(std::function<void()> work) {
  eng::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(work));
}

int drawBetween(int low, int high) { return low + static_cast<int>(lrand48() % (high - low + 1)); }

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_solitaire_klondike_AppActivity_VideoShow(JNIEnv*, jclass) {
  SDKManager::getInstance()->onVideoStarted();
}

JNIEXPORT void JNICALL Java_com_solitaire_klondike_AppActivity_VideoClose(JNIEnv*, jclass) {
  SDKManager::getInstance()->onVideoClosed();
}

JNIEXPORT void JNICALL Java_com_solitaire_klondike_AppActivity_saveData(JNIEnv*, jclass) {
  onMainThread([] { Command::getInstance()->saveData(); });
}

// The back key, asked on the engine's thread before the host acts on it itself: true when the game used it
// (a dialog closed, the leave-game dialog opened), false to leave it to the host.
JNIEXPORT jboolean JNICALL Java_com_solitaire_klondike_AppActivity_backKey(JNIEnv*, jclass) {
  return BackKey::handle() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"

SDKManager* SDKManager::getInstance() {
  static SDKManager* instance = new SDKManager();
  return instance;
}

// Every host, the phone's or the desktop's, reaches the game only through the exported native functions
// above and is reached only through eng::host: nothing to wire here.
void SDKManager::initADS() { loadVideo(); }

// Preparing videos is the host's own business; the channel needs nothing from the game at start-up.
void SDKManager::loadVideo() {}

void SDKManager::removeImgView() { callHost(kHostActivityClass, "removeImgView"); }
void SDKManager::enableKeyback() { callHost(kHostActivityClass, "enableKeyback"); }
void SDKManager::disenableKeyback() { callHost(kHostActivityClass, "disenableKeyback"); }

void SDKManager::showVideo() {
  unsigned serial = 0;
  {
    std::lock_guard<std::mutex> lock(videoMutex_);
    // A video that was never reported is over once another is asked for; its late report pays nothing.
    serial = ++videoSerial_;
    videoOpen_ = true;
    videoReported_ = false;
  }
  callHost(kHostActivityClass, "showUnity");
  InfoHelper::getInstance()->adsVedio(AdsStatus::request, VedioSource::unity);
  openWindow(serial);
}

void SDKManager::onVideoStarted() {
  unsigned serial = 0;
  {
    std::lock_guard<std::mutex> lock(videoMutex_);
    serial = videoSerial_;
  }
  onMainThread([this, serial] {
    AudioEngine::getInstance()->pauseMusic();
    openWindow(serial);  // a video slow to start still has the whole window after it starts
  });
}

void SDKManager::onVideoClosed() {
  unsigned serial = 0;
  {
    std::lock_guard<std::mutex> lock(videoMutex_);
    if (!videoOpen_ || videoReported_) {
      eng::log("SDKManager: a video close report with no video awaiting one; no reward");
      return;
    }
    videoReported_ = true;
    serial = videoSerial_;
  }
  setVideoShow(true);
  onMainThread([this, serial] { grantReward(serial); });
}

void SDKManager::cancelVideo() {
  std::lock_guard<std::mutex> lock(videoMutex_);
  ++videoSerial_;
  videoOpen_ = false;
  videoReported_ = false;
  videoShow.store(false);
}

void SDKManager::openWindow(unsigned serial) {
  {
    std::lock_guard<std::mutex> lock(videoMutex_);
    if (serial != videoSerial_ || !videoOpen_ || videoReported_) return;
  }
  eng::Director::getInstance()->getScheduler()->schedule([this, serial](float) { closeWindow(serial); }, this, 0, 0,
                                                         kCloseReportSeconds, "videoCloseReport");
}

void SDKManager::closeWindow(unsigned serial) {
  std::lock_guard<std::mutex> lock(videoMutex_);
  if (serial != videoSerial_ || !videoOpen_ || videoReported_) return;
  videoOpen_ = false;
  eng::log("SDKManager: the video ended with no close report; no reward");
}

void SDKManager::grantReward(unsigned serial) {
  {
    std::lock_guard<std::mutex> lock(videoMutex_);
    if (serial != videoSerial_ || !videoOpen_ || !videoReported_) return;  // superseded or cancelled
    videoOpen_ = false;
  }
  eng::Director::getInstance()->getScheduler()->unschedule("videoCloseReport", this);
  VideoShowEnd();
  setVideoShow(false);
}

void SDKManager::VideoShowEnd() {
  AudioEngine::getInstance()->resumeMusic();
  // The countdown reaches 0 every 6 to 9 videos: that video pays the big reward.
  const bool big = DataManager::getInstance()->getVideoBigRewardnum() == 0;
  Command::getInstance()->videoShowEnd(big ? drawBetween(100, 150) : drawBetween(20, 30));
  InfoHelper::getInstance()->adsVedio(AdsStatus::show, VedioSource::unity);
}

void SDKManager::gotoURL(const std::string& link) {
  eng::host::MethodInfo info;
  if (eng::host::getStaticMethodInfo(info, kEngineActivityClass, "gotoURL", "(Ljava/lang/String;)V"))
    eng::host::callStaticVoidMethod(info, link);
}
