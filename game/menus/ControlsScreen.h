#pragma once

#include "game/screen/GameScreen.h"

// Shows what each action is bound to and rebinds it, at once for every screen. Going back saves the bindings.
struct ControlsScreen : GameScreen {
    unsigned selection; // an index into ACTIONS, or one more for DONE
    bool awaitingInput; // the selected action takes the next key, button or axis
};

ControlsScreen *ControlsScreen_create(GameSession *session);
bool ControlsScreen_init(ControlsScreen *self, GameSession *session);
void ControlsScreen_dispose(TorvoObject *object);
void ControlsScreen_activate(Screen *screen);
void ControlsScreen_deactivate(Screen *screen);

constexpr size_t CONTROL_STRING_SIZE = 128;

// Lists the action's keys, then its buttons and axes on the pads that are plugged in. A ControlsScreen must exist.
void getControlString(const GameSession *session, char (&buffer)[CONTROL_STRING_SIZE], unsigned actionIndex);

bool isGamepadConnected(int vendorID, int productID);
