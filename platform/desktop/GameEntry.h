#pragma once
// The desktop program's way to the game: it makes the application through this function. The game
// defines it; until it does, a small demo scene stands in (DemoApp.cpp, a weak definition).
#include <memory>

#include "engine/Application.h"

std::unique_ptr<eng::Application> createGameApplication();
