#pragma once

// The foot of the sidebar: the choice of level, and what can be done with the level and the set.

#include "game/screen/Menu.h"
#include "game/screen/ScreenEvents.h"

struct LevelEditorScreen;

enum LevelEditorMenuItem : uint32_t {
    LEVEL_EDITOR_MENU_LEVEL,
    LEVEL_EDITOR_MENU_ADD_LEVEL,
    LEVEL_EDITOR_MENU_DELETE_LEVEL,
    LEVEL_EDITOR_MENU_TEST_LEVEL,
    LEVEL_EDITOR_MENU_SAVE,
    LEVEL_EDITOR_MENU_REVERT,
    LEVEL_EDITOR_MENU_DONE,
    LEVEL_EDITOR_MENU_ITEM_COUNT,
};

constexpr MenuRows LEVEL_MENU_ROWS = {358, SMALL_TEXT, LEVEL_EDITOR_MENU_ITEM_COUNT};

// Highlights an enabled item and performs it, which may leave the screen.
void menuAction(LevelEditorScreen *self, unsigned item);
// The same for any item, if it can be chosen just now.
void chooseMenuItem(LevelEditorScreen *self, unsigned item);
// Closes a question without an answer, or else does what DONE does.
void menuBack(LevelEditorScreen *self);

// `step` is 1 or -1. The level changes only while its row is highlighted.
void stepLevel(LevelEditorScreen *self, int step);
void stepMenuSelection(LevelEditorScreen *self, int step);
// Moves the highlight off an item that has become disabled.
void revalidateMenu(LevelEditorScreen *self);

void pressLevelMenu(LevelEditorScreen *self, const MouseEvent &event);

// The menu, and the warnings above it.
void getMenuItemVertices(const LevelEditorScreen *self, TextWriter &writer);
