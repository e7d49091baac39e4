// The game's application for the desktop program. The desktop host finds the game's native callbacks by
// their JNI names, as a phone's host activity would.
#include "platform/desktop/GameEntry.h"

#include "AppDelegate.h"

std::unique_ptr<eng::Application> createGameApplication() { return std::make_unique<AppDelegate>(); }
