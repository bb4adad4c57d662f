#pragma once

#include "game/screen/GameScreen.h"

// In the order in which they stand in the manager's `screens`.
enum ScreenIndex {
    SCREEN_MAIN_MENU,
    SCREEN_GAMEPLAY,
    SCREEN_LEVEL_EDITOR,
    SCREEN_SETTINGS,
    SCREEN_CONTROLS,
    SCREEN_MANAGE_LEVELS,
    SCREEN_ABOUT,
    SCREEN_COUNT,
};

// A manager with every screen of the game and the transitions between them. None is current yet.
ScreenManager *createScreens(GameSession *session);
void disposeScreens(ScreenManager *manager);
