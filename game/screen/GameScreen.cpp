/*
 * Gives screens a common base that turns keys and gamepad input into actions. Raw events come from
 * the screen manager's dispatcher and go through the handlers here, or the screen's own, into the
 * input controller; the actions it raises reach the screen from the controller's dispatcher.
 * Handlers are registered from activate to deactivate, so the screen manager must be set by then,
 * and the list given to GameScreen_init must not change in between.
 */
#include "game/screen/GameScreen.h"

#include "game/screen/SharedResources.h"

#include <algorithm>
#include <string_view>

namespace {

// Returns a value so that it can serve as an event handler; GameScreen_deactivate calls it
// directly.
bool releaseAllActions(GameScreen *self) {
    InputController_releaseAllActions(self->inputController);
    return false;
}

// A default gives way when the screen handles the same event itself. Key presses have none: a
// screen that wants them passes them on through GameScreen_pressKey.
constexpr ScreenHandler DEFAULT_HANDLERS[] = {
    on<GameScreen_keyUp>(EVENT_KEY_UP),
    on<GameScreen_gamepadButtonDown>(EVENT_GAMEPAD_BUTTON_DOWN),
    on<GameScreen_gamepadButtonUp>(EVENT_GAMEPAD_BUTTON_UP),
    on<GameScreen_gamepadAxisMove>(EVENT_GAMEPAD_AXIS_MOVE),
};

// These run beside the screen's own.
constexpr ScreenHandler LOST_INPUT_HANDLERS[] = {
    on<releaseAllActions>(EVENT_BACKGROUNDED),
    on<releaseAllActions>(EVENT_GAMEPAD_DETACH),
};

EventDispatcher *dispatcherOf(const GameScreen *self, std::string_view event) {
    const bool fromController =
        event == INPUT_CONTROLLER_EVENT_ACTION_DOWN || event == INPUT_CONTROLLER_EVENT_ACTION_UP;
    return fromController ? self->inputController->eventDispatcher : self->screenManager->eventDispatcher;
}

bool hasOwnHandler(const GameScreen *self, std::string_view event) {
    return std::ranges::find(self->handlers, event, &ScreenHandler::event) != self->handlers.end();
}

// Registers or unregisters all of them, so that the two can never disagree.
void changeHandlers(GameScreen *self, decltype(EventDispatcher_registerForEvent) change) {
    auto apply = [=](const ScreenHandler &handler) {
        change(dispatcherOf(self, handler.event), Atom_fromString(handler.event), handler.callback, self);
    };
    // Not checked against the screen's own handlers, so held actions are let go even when the
    // screen handles the same event.
    std::ranges::for_each(LOST_INPUT_HANDLERS, apply);
    std::ranges::for_each(self->handlers, apply);
    for (const ScreenHandler &handler : DEFAULT_HANDLERS) {
        if (!hasOwnHandler(self, handler.event)) {
            apply(handler);
        }
    }
}

// Null for a key that is not fixed on this screen.
Atom fixedActionOf(const GameScreen *self, unsigned keyCode) {
    constexpr struct {
        KeyCode keyCode;
        const char *action;
        FixedKeys from;
    } KEYS[] = {
        {KEY_CODE_RETURN, ACTION_JUMP, FIXED_KEYS_VERTICAL},     {KEY_CODE_SPACE, ACTION_JUMP, FIXED_KEYS_VERTICAL},
        {KEY_CODE_DOWN_ARROW, ACTION_DOWN, FIXED_KEYS_VERTICAL}, {KEY_CODE_UP_ARROW, ACTION_UP, FIXED_KEYS_VERTICAL},
        {KEY_CODE_RIGHT_ARROW, ACTION_RIGHT, FIXED_KEYS_ALL},    {KEY_CODE_LEFT_ARROW, ACTION_LEFT, FIXED_KEYS_ALL},
    };
    for (const auto &key : KEYS) {
        // Relies on the order of FixedKeys: a screen with FIXED_KEYS_VERTICAL matches the first
        // four keys and leaves the side arrows to the input map, one with FIXED_KEYS_ALL matches
        // all six.
        if (key.keyCode == keyCode && self->fixedKeys >= key.from) {
            return Atom_fromString(key.action);
        }
    }
    return nullptr;
}

} // namespace

// The handlers are kept as a span, so their array must outlive the screen, and so must the
// session, whose resource manager is needed again to release the font.
bool GameScreen_init(GameScreen *self, GameSession *session, std::span<const ScreenHandler> handlers,
                     FixedKeys fixedKeys) {
    Screen_init(self);
    self->dispose = GameScreen_dispose;
    self->activate = GameScreen_activate;
    self->deactivate = GameScreen_deactivate;
    self->session = session;
    self->inputController = InputController_create(session->inputMap, ACTION_LEFT, ACTION_RIGHT, ACTION_DOWN, ACTION_UP,
                                                   ACTION_JUMP, ACTION_ACTION, ACTION_PAUSE, nullptr);
    self->buffers = QuadBuffers_generate();
    self->font = FONT.reference(session->resourceManager);
    self->handlers = handlers;
    self->fixedKeys = fixedKeys;
    return true;
}

// Undoes GameScreen_init, with the base last, since the lines before it still use the screen's
// fields.
void GameScreen_dispose(TorvoObject *object) {
    auto *self = static_cast<GameScreen *>(object);
    QuadBuffers_delete(self->buffers);
    FONT.release(self->session->resourceManager);
    disposeObject(self->inputController);
    Screen_dispose(self);
}

void GameScreen_activate(Screen *screen) {
    auto *self = static_cast<GameScreen *>(screen);
    // A key with two actions may have left the screen by the first and then triggered the second.
    InputController_reset(self->inputController);
    changeHandlers(self, EventDispatcher_registerForEvent);
    Shell_redisplay();
    Shell_setCursorVisible(true);
}

void GameScreen_deactivate(Screen *screen) {
    auto *self = static_cast<GameScreen *>(screen);
    // Done while the handlers are still registered, so that the screen can hear the actions end.
    releaseAllActions(self);
    changeHandlers(self, EventDispatcher_unregisterForEvent);
}

void GameScreen_leave(GameScreen *self, const char *transition) {
    ScreenManager_transition(self->screenManager, transition);
}

// A fixed key triggers its action directly, whatever the input map binds it to; other keys go
// through the map.
bool GameScreen_pressKey(GameScreen *self, unsigned keyCode) {
    if (Atom action = fixedActionOf(self, keyCode)) {
        return InputController_triggerAction(self->inputController, action);
    }
    return InputController_keyDown(self->inputController, keyCode);
}

// Asks fixedActionOf as GameScreen_pressKey does, so a key is released by the same route as it was
// pressed; this needs fixedKeys to stay the same while it is held.
bool GameScreen_keyUp(GameScreen *self, const KeyEvent &event) {
    if (Atom action = fixedActionOf(self, event.keyCode)) {
        return InputController_releaseAction(self->inputController, action);
    }
    return InputController_keyUp(self->inputController, event.keyCode);
}

// The controller is told only vendor and product, so two gamepads of one model count as the same.
bool GameScreen_gamepadButtonDown(GameScreen *self, const GamepadButtonEvent &event) {
    return InputController_gamepadButtonDown(self->inputController, event.device->vendorID, event.device->productID,
                                             event.buttonID);
}

bool GameScreen_gamepadButtonUp(GameScreen *self, const GamepadButtonEvent &event) {
    return InputController_gamepadButtonUp(self->inputController, event.device->vendorID, event.device->productID,
                                           event.buttonID);
}

bool GameScreen_gamepadAxisMove(GameScreen *self, const GamepadAxisEvent &event) {
    return InputController_gamepadAxisMoved(self->inputController, event.device->vendorID, event.device->productID,
                                            event.axisID, event.value, event.lastValue);
}

bool isAction(Atom action, const char *name) {
    // Comparing the atoms themselves is enough, as equal strings give the same atom.
    return action == Atom_fromString(name);
}

// The difference of two bools: 1 for down, -1 for up, 0 for any other action.
int verticalStepOf(Atom action) {
    return isAction(action, ACTION_DOWN) - isAction(action, ACTION_UP);
}

// Likewise 1 for right and -1 for left.
int horizontalStepOf(Atom action) {
    return isAction(action, ACTION_RIGHT) - isAction(action, ACTION_LEFT);
}
