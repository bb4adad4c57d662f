#pragma once

#include "game/screen/GameScreen.h"

// The title screen: it chooses a level set, starts the game and leads to the other menus.
struct MainMenuScreen : GameScreen {
    unsigned selection;
    GLTexture *splashBackground; // a picture that could not be loaded is null, and is left out
    GLTexture *splashText;
};

MainMenuScreen *MainMenuScreen_create(GameSession *session);
bool MainMenuScreen_init(MainMenuScreen *self, GameSession *session);
void MainMenuScreen_dispose(TorvoObject *object);
void MainMenuScreen_activate(Screen *screen);
void MainMenuScreen_deactivate(Screen *screen);
