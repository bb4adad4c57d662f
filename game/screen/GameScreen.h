#pragma once

#include "framework/platform/application/ScreenManager.h"
#include "framework/platform/input/InputController.h"
#include "framework/platform/shell/Shell.h"
#include "game/screen/Menu.h"
#include "game/screen/ScreenEvents.h"
#include "game/screen/ScreenHandler.h"
#include "game/screen/Transitions.h"
#include "game/session/GameSession.h"

#include <span>

// The keys that work a menu whatever the player has bound. Return and Space are "jump"; an arrow is its direction.
enum FixedKeys {
    FIXED_KEYS_NONE,
    FIXED_KEYS_VERTICAL, // all but the Left and Right arrows
    FIXED_KEYS_ALL,
};

// What the game's seven screens share. A screen lists only the handlers that are special to it: unless it has its own,
// key releases and gamepad input go to its controller, so that fixed keys, bound keys and pads all arrive as actions.
//
// No action stays held when its release could go astray: all are let go when the screen is left, when the window goes
// into the background and when a pad is pulled out.
struct GameScreen : Screen {
    GameSession *session; // not owned
    InputController *inputController;
    QuadBuffers buffers;
    GLBitmapFont *font;
    std::span<const ScreenHandler> handlers;
    FixedKeys fixedKeys;
};

// `handlers` must outlive the screen.
bool GameScreen_init(GameScreen *self, GameSession *session, std::span<const ScreenHandler> handlers,
                     FixedKeys fixedKeys);
void GameScreen_dispose(TorvoObject *object);

// Registers the handlers, shows the cursor and asks for a redraw.
void GameScreen_activate(Screen *screen);
void GameScreen_deactivate(Screen *screen);

// Follows one of the screen's transitions. The screen has been deactivated when this returns.
void GameScreen_leave(GameScreen *self, const char *transition);

// Triggers a fixed key's action, and gives any other key to the controller.
bool GameScreen_pressKey(GameScreen *self, unsigned keyCode);

// A menu's whole handling of a key press: repeats are ignored, and Escape calls `escape`.
template <typename Self>
bool menuKeyDown(Self *self, const KeyEvent &event, void (*escape)(Self *)) {
    if (event.isRepeat) {
        return false;
    }
    if (event.keyCode == KEY_CODE_ESCAPE) {
        escape(self);
        return true;
    }
    return GameScreen_pressKey(self, event.keyCode);
}

// The handlers that a screen gets unless it has its own, which may still call them.
bool GameScreen_keyUp(GameScreen *self, const KeyEvent &event);
bool GameScreen_gamepadButtonDown(GameScreen *self, const GamepadButtonEvent &event);
bool GameScreen_gamepadButtonUp(GameScreen *self, const GamepadButtonEvent &event);
bool GameScreen_gamepadAxisMove(GameScreen *self, const GamepadAxisEvent &event);

// `name` is one of Actions.h.
bool isAction(Atom action, const char *name);

// 1 for "down" or "right", -1 for "up" or "left", and 0 for any other action.
int verticalStepOf(Atom action);
int horizontalStepOf(Atom action);

// A plain list's whole handling of an action: it moves `selection`, performs the selected item or goes back.
template <typename Self>
bool menuActionDown(Self *self, Atom action, unsigned itemCount, void (*perform)(Self *, unsigned item),
                    void (*goBack)(Self *)) {
    if (int step = verticalStepOf(action)) {
        self->selection = stepSelection(self->selection, step, itemCount);
        Shell_redisplay();
    } else if (isAction(action, ACTION_JUMP)) {
        perform(self, self->selection);
    } else if (isAction(action, ACTION_ACTION)) {
        goBack(self);
    } else {
        return false;
    }
    return true;
}

// A whole frame of nothing but text. `produce` takes a TextWriter &.
template <typename Producer>
void drawMenu(const GameScreen *self, Producer produce) {
    beginFrame();
    drawText(self->buffers, self->font, produce);
}
