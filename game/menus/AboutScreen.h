#pragma once

#include "game/screen/GameScreen.h"

// What the game is and how it is played, with its version and its address.
struct AboutScreen : GameScreen {
    unsigned selection;
};

AboutScreen *AboutScreen_create(GameSession *session);
bool AboutScreen_init(AboutScreen *self, GameSession *session);
void AboutScreen_dispose(TorvoObject *object);
void AboutScreen_activate(Screen *screen);
void AboutScreen_deactivate(Screen *screen);
