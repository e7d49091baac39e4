// The game's application for the desktop program. The native callbacks the desktop host calls, as a
// phone's host activity would, are installed by the game's bridge at start-up.
#include "platform/desktop/GameEntry.h"

#include "platform/bridges/DesktopHost.h"

#include "AppDelegate.h"

namespace {

// The game's bridge installs its native callbacks at start-up; they go with the game.
class DesktopGame : public AppDelegate {
 public:
  ~DesktopGame() override { desktop::setGameCallbacks({}); }
};

}  // namespace

std::unique_ptr<eng::Application> createGameApplication() { return std::make_unique<DesktopGame>(); }
