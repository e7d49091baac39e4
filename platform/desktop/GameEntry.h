#pragma once
// The desktop program's way to the game: it makes the application through this function
// (GameEntry.cpp), which also wires the host's native callbacks to the game.
#include <memory>

#include "engine/Application.h"

std::unique_ptr<eng::Application> createGameApplication();
