#pragma once

// The game's side of the shell. Target.cpp defines WGLTarget_configure and Target_init, and turns all that the window
// and the gamepads report into events for the current screen.

#include "framework/platform/application/ScreenManager.h"
#include "game/session/GameSession.h"

// Null until Target_init has made them. They last as long as the process.
GameSession *Target_session();
ScreenManager *Target_screenManager();

// Undoes Target_init, so that a process can start the game again. The game itself just exits.
void Target_shutdown();
