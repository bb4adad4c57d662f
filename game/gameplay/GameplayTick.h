#pragma once

// How a game goes from one GameplayState to the next. The rules within a level are the model's.

#include "game/gameplay/GameplayScreen.h"

// How long the view scrolls from a finished level to the next.
constexpr int LEVEL_TRANSITION_TICKS = 43;

// One tick; `context` is the GameplayScreen. It may leave the screen, which disposes the view and the run loop.
void run(void *context);

// Begins an attempt at the level at `levelIndex`. The new player takes over the hearts and the score of the old one.
void initLevel(GameplayScreen *screen);

// Costs a heart, or leaves the screen at once when this is a test play.
void killPlayer(GameplayScreen *screen);
