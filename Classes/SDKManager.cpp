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
#include "Command.h"
#include "DataManager.h"
#include "InfoHelper.h"

#ifndef __ANDROID__
#include "platform/bridges/DesktopHost.h"
#endif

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
  onMainThread([] { AudioEngine::getInstance()->pauseMusic(); });
}

// Only the flag: the reward check on the main thread grants the reward.
JNIEXPORT void JNICALL Java_com_solitaire_klondike_AppActivity_VideoClose(JNIEnv*, jclass) {
  SDKManager::getInstance()->setVideoShow(true);
}

JNIEXPORT void JNICALL Java_com_solitaire_klondike_AppActivity_saveData(JNIEnv*, jclass) {
  onMainThread([] { Command::getInstance()->saveData(); });
}

}  // extern "C"

SDKManager* SDKManager::getInstance() {
  static SDKManager* instance = new SDKManager();
  return instance;
}

void SDKManager::initADS() {
#ifndef __ANDROID__
  // The desktop host plays the phone host's part and calls the same three functions.
  desktop::GameCallbacks callbacks;
  callbacks.VideoShow = [] { Java_com_solitaire_klondike_AppActivity_VideoShow(nullptr, nullptr); };
  callbacks.VideoClose = [] { Java_com_solitaire_klondike_AppActivity_VideoClose(nullptr, nullptr); };
  callbacks.saveData = [] { Java_com_solitaire_klondike_AppActivity_saveData(nullptr, nullptr); };
  desktop::setGameCallbacks(std::move(callbacks));
#endif
  loadVideo();
}

// Preparing videos is the host's own business; the channel needs nothing from the game at start-up.
void SDKManager::loadVideo() {}

void SDKManager::removeImgView() { callHost(kHostActivityClass, "removeImgView"); }
void SDKManager::enableKeyback() { callHost(kHostActivityClass, "enableKeyback"); }
void SDKManager::disenableKeyback() { callHost(kHostActivityClass, "disenableKeyback"); }

void SDKManager::showVideo() {
  callHost(kHostActivityClass, "showUnity");
  InfoHelper::getInstance()->adsVedio(AdsStatus::request, VedioSource::unity);
  eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
  if (scene == nullptr) {
    eng::log("SDKManager: no scene is running to hold the video's reward check");
    return;
  }
  eng::Node* timer = eng::Node::create();
  scene->addChild(timer);
  timer->runAction(eng::Sequence::create(eng::DelayTime::create(kRewardCheckSeconds),
                                         eng::CallFunc::create([this, timer] {
                                           rewardCheck();
                                           timer->removeFromParent();
                                         }),
                                         nullptr));
}

void SDKManager::rewardCheck() {
  if (!getVideoShow()) return;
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
