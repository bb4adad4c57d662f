#pragma once

#include "game/screen/GameScreen.h"

// Switches the preferences, each at once, and leads to the controls. Going back saves them.
struct SettingsScreen : GameScreen {
    unsigned selection;
};

SettingsScreen *SettingsScreen_create(GameSession *session);
bool SettingsScreen_init(SettingsScreen *self, GameSession *session);
void SettingsScreen_dispose(TorvoObject *object);
void SettingsScreen_activate(Screen *screen);
void SettingsScreen_deactivate(Screen *screen);

// Whether the settings were opened over a test play of unsaved levels. A request to quit then walks back to the editor.
bool settingsCoverUnsavedLevels(const GameSession *session);
