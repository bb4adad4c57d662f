#pragma once

#include "game/screen/GameScreen.h"

enum ManageLevelsItem : unsigned {
    MANAGE_LEVELS_NEW,
    MANAGE_LEVELS_EDIT,
    MANAGE_LEVELS_DELETE,
    MANAGE_LEVELS_RENAME,
    MANAGE_LEVELS_DUPLICATE,
    MANAGE_LEVELS_IMPORT,
    MANAGE_LEVELS_EXPORT,
    MANAGE_LEVELS_DONE,
    MANAGE_LEVELS_ITEM_COUNT,
};

// The list of level sets beside what can be done with them. Most items first have the player choose a set, and only
// within that choice is a title typed or a delete confirmed.
struct ManageLevelsScreen : GameScreen {
    unsigned menuSelection;
    unsigned setSelection; // the session's levelSetCount stands for CANCEL
    bool deleteAnswerYes;
    bool choosingSet;
    bool renaming;
    bool confirmingDelete;
    char message[256]; // the error line
    char titleBuffer[LEVEL_SET_TITLE_LENGTH_MAX + 1];
};

ManageLevelsScreen *ManageLevelsScreen_create(GameSession *session);
bool ManageLevelsScreen_init(ManageLevelsScreen *self, GameSession *session);
void ManageLevelsScreen_dispose(TorvoObject *object);
void ManageLevelsScreen_activate(Screen *screen);
void ManageLevelsScreen_deactivate(Screen *screen);
