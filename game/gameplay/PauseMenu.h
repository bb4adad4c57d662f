#pragma once

#include "game/gameplay/GameplayScreen.h"

enum PauseItem : unsigned {
    PAUSE_RESUME,
    PAUSE_SETTINGS,
    PAUSE_RETRY_LEVEL,
    PAUSE_END_GAME,
    PAUSE_ITEM_COUNT,
};

constexpr MenuRows PAUSE_ROWS = {192, LARGE_TEXT, PAUSE_ITEM_COUNT};

// The last two items give up the attempt, so they are disabled once it is over.
unsigned enabledPauseItemCount(const GameplayScreen *screen);

void getPauseMenuVertices(const GameplayScreen *screen, TextWriter &writer);
