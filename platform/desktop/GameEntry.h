#pragma once
// The desktop program's way to the game: it makes the application through this function
// (GameEntry.cpp).
#include <memory>

#include "engine/Application.h"

std::unique_ptr<eng::Application> createGameApplication();
