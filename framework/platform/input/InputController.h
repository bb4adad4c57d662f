#pragma once

#include "framework/core/object/Atom.h"
#include "framework/core/object/EventDispatcher.h"
#include "framework/core/object/TorvoObject.h"
#include "framework/platform/input/InputMap.h"

#include <cstdarg>

// The names of the controller's events (pass them through Atom_fromString). The event data is the action's atom itself.
inline constexpr char INPUT_CONTROLLER_EVENT_ACTION_DOWN[] = "INPUT_CONTROLLER_EVENT_ACTION_DOWN";
inline constexpr char INPUT_CONTROLLER_EVENT_ACTION_UP[] = "INPUT_CONTROLLER_EVENT_ACTION_UP";

struct InputAction {
    Atom action;
    bool triggered;
};

// Turns keys, buttons and axes into a fixed set of actions, and dispatches an event whenever one changes state.
// A handler may change the map, but must not dispose the controller.
struct InputController : TorvoObject {
    EventDispatcher *eventDispatcher;
    InputMap *inputMap; // not owned; with none, no input maps to anything
    unsigned lastModifiers;
    unsigned actionCount;
    InputAction *actions;

    bool (*triggerAction)(InputController *self, Atom action);
    bool (*releaseAction)(InputController *self, Atom action);
};

// The further arguments are the actions' names, ended by nullptr.
[[gnu::sentinel]] InputController *InputController_create(InputMap *map, ...);
InputController *InputController_vcreate(InputMap *map, va_list actionNames);
[[gnu::sentinel]] bool InputController_init(InputController *self, InputMap *map, ...);
bool InputController_vinit(InputController *self, InputMap *map, va_list actionNames);
void InputController_dispose(TorvoObject *object);

// True for any action of this controller, whether or not its state changed.
bool InputController_triggerAction(InputController *self, Atom action);
bool InputController_releaseAction(InputController *self, Atom action);

// True when the input reached an action of this controller. A change of modifiers always gives false.
bool InputController_keyDown(InputController *self, unsigned keyCode);
bool InputController_keyUp(InputController *self, unsigned keyCode);
bool InputController_keyModifiersChanged(InputController *self, unsigned modifierFlags);
bool InputController_gamepadButtonDown(InputController *self, int vendorID, int productID, unsigned buttonID);
bool InputController_gamepadButtonUp(InputController *self, int vendorID, int productID, unsigned buttonID);
bool InputController_gamepadAxisMoved(InputController *self, int vendorID, int productID, unsigned axisID, float value,
                                      float lastValue);

// Lets go of whatever is held, with an event for each action. For when the real releases will never arrive: the input
// has gone to another screen or window, or a pad was pulled out.
void InputController_releaseAllActions(InputController *self);

// The same without any event.
void InputController_reset(InputController *self);
