// The game's application for the desktop program, and the three native callbacks the desktop host
// calls as a phone's host activity would, possibly from a thread of its own.
#include "platform/desktop/GameEntry.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "platform/bridges/DesktopHost.h"

#include "AppDelegate.h"
#include "AudioEngine.h"
#include "Command.h"
#include "SDKManager.h"

namespace {

// Music and the timed widgets belong to the main thread: the host's calls only queue the work there.
void onMainThread(std::function<void()> work) {
  eng::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(work));
}

class DesktopGame : public AppDelegate {
 public:
  DesktopGame() {
    desktop::GameCallbacks callbacks;
    callbacks.VideoShow = [] { onMainThread([] { AudioEngine::getInstance()->pauseMusic(); }); };
    // Only the flag: the reward check on the main thread grants the reward.
    callbacks.VideoClose = [] { SDKManager::getInstance()->setVideoShow(true); };
    callbacks.saveData = [] { onMainThread([] { Command::getInstance()->saveData(); }); };
    desktop::setGameCallbacks(std::move(callbacks));
  }
  ~DesktopGame() override { desktop::setGameCallbacks({}); }
};

}  // namespace

std::unique_ptr<eng::Application> createGameApplication() { return std::make_unique<DesktopGame>(); }
