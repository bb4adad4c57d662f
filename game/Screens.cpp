/*
 * Builds the game's screens, hands them to one manager and links them by named transitions. The
 * table refers to screens by ScreenIndex, which is also their place in the local array and the
 * order in which the manager receives them, so enum and array must change together. The manager
 * and its screens are disposed of together at the end.
 */
#include "game/Screens.h"

#include "game/editor/LevelEditorScreen.h"
#include "game/gameplay/GameplayScreen.h"
#include "game/menus/AboutScreen.h"
#include "game/menus/ControlsScreen.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/ManageLevelsScreen.h"
#include "game/menus/SettingsScreen.h"

namespace {

// A name counts only together with the screen it starts from: TRANSITION_BACK leads from the
// controls to the settings, but from the settings to the main menu. The settings can be opened
// from the menu and from the game, and so have two ways back.
constexpr struct {
    ScreenIndex from;
    const char *name;
    ScreenIndex to;
} TRANSITIONS[] = {
    {SCREEN_MAIN_MENU, TRANSITION_START_GAME, SCREEN_GAMEPLAY},
    {SCREEN_MAIN_MENU, TRANSITION_SETTINGS, SCREEN_SETTINGS},
    {SCREEN_MAIN_MENU, TRANSITION_MANAGE_LEVELS, SCREEN_MANAGE_LEVELS},
    {SCREEN_MAIN_MENU, TRANSITION_ABOUT, SCREEN_ABOUT},
    {SCREEN_GAMEPLAY, TRANSITION_GAME_OVER, SCREEN_MAIN_MENU},
    {SCREEN_GAMEPLAY, TRANSITION_LEVEL_TEST_ENDED, SCREEN_LEVEL_EDITOR},
    {SCREEN_GAMEPLAY, TRANSITION_SETTINGS, SCREEN_SETTINGS},
    {SCREEN_SETTINGS, TRANSITION_BACK, SCREEN_MAIN_MENU},
    {SCREEN_SETTINGS, TRANSITION_BACK_TO_GAME, SCREEN_GAMEPLAY},
    {SCREEN_SETTINGS, TRANSITION_CONTROLS, SCREEN_CONTROLS},
    {SCREEN_CONTROLS, TRANSITION_BACK, SCREEN_SETTINGS},
    {SCREEN_ABOUT, TRANSITION_BACK, SCREEN_MAIN_MENU},
    {SCREEN_MANAGE_LEVELS, TRANSITION_EDIT_LEVEL, SCREEN_LEVEL_EDITOR},
    {SCREEN_MANAGE_LEVELS, TRANSITION_BACK, SCREEN_MAIN_MENU},
    {SCREEN_LEVEL_EDITOR, TRANSITION_BACK, SCREEN_MANAGE_LEVELS},
    {SCREEN_LEVEL_EDITOR, TRANSITION_TEST_LEVEL, SCREEN_GAMEPLAY},
};

} // namespace

ScreenManager *createScreens(GameSession *session) {
    // The order must be that of ScreenIndex, or the table would link the wrong screens.
    Screen *const screens[SCREEN_COUNT] = {
        MainMenuScreen_create(session), GameplayScreen_create(session), LevelEditorScreen_create(session),
        SettingsScreen_create(session), ControlsScreen_create(session), ManageLevelsScreen_create(session),
        AboutScreen_create(session),
    };
    ScreenManager *manager = ScreenManager_create();
    for (Screen *screen : screens) {
        ScreenManager_addScreen(manager, screen);
    }
    // Runs after the screens have been added, so both ends of a transition are already with the
    // manager.
    for (const auto &[from, name, to] : TRANSITIONS) {
        ScreenManager_addTransition(manager, screens[from], screens[to], name);
    }
    return manager;
}

void disposeScreens(ScreenManager *manager) {
    // The current screen is deactivated while all the screens still exist. There must be one, as
    // the pointer is followed unchecked.
    manager->currentScreen->deactivate(manager->currentScreen);
    for (Screen *screen : std::span(manager->screens, manager->screenCount)) {
        disposeObject(screen);
    }
    // Last, because the loop reads the list of screens from the manager.
    disposeObject(manager);
}
