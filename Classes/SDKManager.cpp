#include "SDKManager.h"

#include "engine/Host.h"

namespace {

void callHost(const char* classPath, const char* method) {
  eng::host::MethodInfo info;
  if (eng::host::getStaticMethodInfo(info, classPath, method, "()V")) eng::host::callStaticVoidMethod(info);
}

}  // namespace

SDKManager* SDKManager::getInstance() {
  static SDKManager* instance = new SDKManager();
  return instance;
}

void SDKManager::initADS() { loadVideo(); }

// Preparing videos is the host's own business; the channel needs nothing from the game at start-up.
void SDKManager::loadVideo() {}

void SDKManager::removeImgView() { callHost(kHostActivityClass, "removeImgView"); }
void SDKManager::enableKeyback() { callHost(kHostActivityClass, "enableKeyback"); }
void SDKManager::disenableKeyback() { callHost(kHostActivityClass, "disenableKeyback"); }

void SDKManager::gotoURL(const std::string& link) {
  eng::host::MethodInfo info;
  if (eng::host::getStaticMethodInfo(info, kEngineActivityClass, "gotoURL", "(Ljava/lang/String;)V"))
    eng::host::callStaticVoidMethod(info, link);
}
