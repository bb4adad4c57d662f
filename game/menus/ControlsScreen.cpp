/*
 * Lists the keys, buttons and axes bound to each action and lets the player replace them. Choosing
 * an action row sets awaitingInput, and the next key press, button press or axis move then goes to
 * one of the rebind functions instead of the menu. Those change the session's input map directly,
 * while goBack is what saves it. The text is built again from the map on each draw, so a change
 * needs no more than a redisplay. The file-wide actionIDs, filled by ControlsScreen_init, turn a
 * row number into the action it stands for.
 */
#include "game/menus/ControlsScreen.h"

#include "framework/core/utilities/SafeStrings.h"
#include "game/menus/KeyNames.h"
#include "game/menus/SettingsScreen.h"
#include "game/screen/FittedText.h"
#include "game/session/DefaultBindings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr unsigned ACTION_COUNT = std::size(ACTIONS);
// DONE comes right after the actions, so a selection below this value is also a valid index into
// actionIDs and LABELS.
constexpr unsigned CONTROLS_DONE = ACTION_COUNT;

// In the order of ACTIONS, since a row number indexes both.
constexpr const char *LABELS[ACTION_COUNT] = {"Left: ", "Right: ", "Down: ", "Up: ", "Jump: ", "Action: ", "Pause: "};
// Must stay the widest of LABELS in the menu font, because the width of the label column is
// measured from it alone.
constexpr char WIDEST_LABEL[] = "Action: ";
constexpr MenuRows ACTION_ROWS = {182, LARGE_TEXT, ACTION_COUNT};
constexpr MenuRows DONE_ROW = largeRowsEndingAt(LAST_MENU_ITEM_Y, 1);

Atom actionIDs[ACTION_COUNT]; // the atoms of ACTIONS

// The format's first "%s" takes the separator.
template <typename... Arguments>
void appendEntry(char (&buffer)[CONTROL_STRING_SIZE], const char *format, Arguments... arguments) {
    // Writing starts on the old terminator: "Left Arrow" has length 10, so adding "A" there gives
    // "Left Arrow, A". In a full buffer the length is 127, which leaves one byte, enough for the
    // terminator.
    const size_t length = strlen(buffer);
    snprintf_safe(buffer + length, sizeof(buffer) - length, format, length > 0 ? ", " : "", arguments...);
}

void appendGamepadEntries(char (&buffer)[CONTROL_STRING_SIZE], const InputGamepadMap &gamepad, Atom action) {
    for (const InputButtonBinding &binding : std::span(gamepad.buttonBindings, gamepad.buttonBindingCount)) {
        if (binding.action == action) {
            appendEntry(buffer, "%sButton %u", binding.buttonID);
        }
    }
    for (const InputAxisBinding &binding : std::span(gamepad.axisBindings, gamepad.axisBindingCount)) {
        if (binding.action == action) {
            // The sign of the threshold tells which half of the axis is bound, as rebindAxis
            // stores it: a negative one on axis 1 is listed as "Axis 1 -".
            appendEntry(buffer, "%sAxis %u %s", binding.axisID, binding.triggerThreshold < 0 ? "-" : "+");
        }
    }
}

// The key that climbs may also be the one that works a switch.
bool mayShareKey(Atom first, Atom second) {
    // Tested both ways round, so the answer is the same whichever of the two actions is being
    // rebound. Two climbing actions may not share a key with each other.
    return (verticalStepOf(first) != 0 && isAction(second, ACTION_ACTION)) ||
           (verticalStepOf(second) != 0 && isAction(first, ACTION_ACTION));
}

// Leaves the action with this one key and takes the key from the others, except where mayShareKey
// allows both. If Up and Action share a key and Jump is given it, both of them lose it, and either
// may end up with no key.
void rebindKey(InputMap *map, Atom action, unsigned keyCode) {
    for (Atom other : actionIDs) {
        if (!mayShareKey(action, other)) {
            InputMap_unbindKey(map, other, keyCode);
        }
    }
    InputMap_unbindAllKeysForAction(map, action);
    InputMap_bindKey(map, action, keyCode);
}

// Clears buttons and axes together, so a new button also replaces an old axis. Bindings for pads
// with other IDs are left alone.
void unbindOnDevice(InputMap *map, Atom action, const GamepadDevice &device) {
    InputMap_unbindAllButtonsOnDeviceForAction(map, device.vendorID, device.productID, action);
    InputMap_unbindAllAxesOnDeviceForAction(map, device.vendorID, device.productID, action);
}

// Unlike a key, a button has no sharing exception: it is taken from every action on this pad
// before it is bound.
void rebindButton(InputMap *map, Atom action, const GamepadDevice &device, unsigned buttonID) {
    unbindOnDevice(map, action, device);
    InputMap_unbindAllActionsForButton(map, device.vendorID, device.productID, buttonID);
    InputMap_bindButton(map, action, device.vendorID, device.productID, buttonID);
}

// Binds one half of the axis, chosen by the sign of the value. At -0.9 the negative half is freed
// and bound, and both thresholds are made negative; an action on the positive half keeps it, so
// Left and Right can use one stick axis.
void rebindAxis(InputMap *map, Atom action, const GamepadDevice &device, unsigned axisID, float value) {
    unbindOnDevice(map, action, device);
    InputMap_unbindAllActionsForAxis(map, device.vendorID, device.productID, axisID, value > 0);
    InputMap_bindAxis(map, action, device.vendorID, device.productID, axisID,
                      std::copysign(AXIS_TRIGGER_THRESHOLD, value), std::copysign(AXIS_RELEASE_THRESHOLD, value));
}

void endWaiting(ControlsScreen *self) {
    self->awaitingInput = false;
    Shell_redisplay();
}

// Rebinding has already changed the map in memory; this is where it is saved, before the screen is
// left.
void goBack(ControlsScreen *self) {
    GameSession_saveControlBindings(self->session);
    GameScreen_leave(self, TRANSITION_BACK);
}

// Also runs when a row is pressed during a wait, which moves the wait to that row, or ends it if
// the row is DONE.
void menuAction(ControlsScreen *self, unsigned row) {
    self->selection = row;
    self->awaitingInput = row != CONTROLS_DONE;
    if (!self->awaitingInput) {
        goBack(self);
        return;
    }
    // What is held now may be let go during the wait, or lose its binding before that.
    InputController_releaseAllActions(self->inputController);
    Shell_redisplay();
}

bool mouseDown(ControlsScreen *self, const MouseEvent &event) {
    if (std::optional<unsigned> row = ACTION_ROWS.rowAt(event.y)) {
        menuAction(self, *row);
    } else if (event.y > DONE_ROW.top && DONE_ROW.rowAt(event.y)) {
        menuAction(self, CONTROLS_DONE);
    }
    return false;
}

bool keyDown(ControlsScreen *self, const KeyEvent &event) {
    // A repeat comes from a key already held down, perhaps the very one that chose the row, so it
    // must not be taken as the new binding.
    if (!self->awaitingInput || event.isRepeat) {
        return menuKeyDown(self, event, goBack);
    }
    // Escape ends the wait and leaves the binding as it was, so it cannot be bound from here.
    if (event.keyCode != KEY_CODE_ESCAPE) {
        rebindKey(self->session->inputMap, actionIDs[self->selection], event.keyCode);
    }
    endWaiting(self);
    return true;
}

// During a wait the press is not passed to GameScreen_gamepadButtonDown, so it is bound and does
// not work the menu as well.
bool gamepadButtonDown(ControlsScreen *self, const GamepadButtonEvent &event) {
    if (!self->awaitingInput) {
        return GameScreen_gamepadButtonDown(self, event);
    }
    rebindButton(self->session->inputMap, actionIDs[self->selection], *event.device, event.buttonID);
    endWaiting(self);
    return true;
}

bool gamepadAxisMove(ControlsScreen *self, const GamepadAxisEvent &event) {
    if (!self->awaitingInput) {
        return GameScreen_gamepadAxisMove(self, event);
    }
    // A trigger rests at one end of its axis, so only a move out of the middle counts.
    const bool leftMiddle =
        std::abs(event.lastValue) < AXIS_TRIGGER_THRESHOLD && std::abs(event.value) > AXIS_TRIGGER_THRESHOLD;
    // Both ends are tested: a trigger creeping from -1 to -0.99 does not count, nor does a single
    // jump from -1 to 1. A stick pushed from 0 past the threshold does.
    if (leftMiddle) {
        rebindAxis(self->session->inputMap, actionIDs[self->selection], *event.device, event.axisID, event.value);
        endWaiting(self);
    }
    return leftMiddle;
}

// Only the pads that are plugged in have their bindings listed.
bool gamepadAttach(ControlsScreen *) {
    Shell_redisplay();
    return true;
}

// Plugging in and unplugging both need just a redraw, because getControlString asks which pads are
// connected each time it runs.
constexpr auto gamepadDetach = gamepadAttach;

bool actionDown(ControlsScreen *self, Atom action) {
    // The count takes in the DONE row after the last action.
    return menuActionDown(self, action, CONTROLS_DONE + 1, menuAction, goBack);
}

// Goes back just as DONE does, so the bindings are saved on this path too, and returns true to
// mark the event as handled.
bool confirmQuit(ControlsScreen *self) {
    if (!settingsCoverUnsavedLevels(self->session)) {
        return false;
    }
    goBack(self);
    return true;
}

ColorRGBA colorOfRow(const ControlsScreen *self, unsigned row) {
    const bool selected = row == self->selection;
    return selected && self->awaitingInput ? COLOR_RED : itemColor(selected);
}

// The column of labels and the column of bindings are centred together.
void getMenuItemVertices(const ControlsScreen *self, TextWriter &writer) {
    const float labelWidth = textWidth(self->font, WIDEST_LABEL, LARGE_TEXT);
    // All the bindings are fitted before any are written, since the left edge of their column
    // depends on the widest.
    FittedText values[ACTION_COUNT];
    for (unsigned row = 0; row < ACTION_COUNT; row++) {
        char bindings[CONTROL_STRING_SIZE];
        getControlString(self->session, bindings, row);
        // The limit is what the labels leave of the frame, so the two columns side by side cannot
        // be wider than it.
        values[row] = fitText(self->font, bindings, LARGE_TEXT, FRAME_WIDTH - labelWidth);
    }
    const float valueWidth = std::ranges::max_element(values, {}, &FittedText::width)->width;
    // The edge where the columns meet. With labels 100 wide and bindings 300 wide it lies 100 left
    // of the centre, so the pair reaches 200 to either side.
    const float valueLeft = FRAME_CENTER_X + (labelWidth - valueWidth) / 2;

    for (unsigned row = 0; row < ACTION_COUNT; row++) {
        const Point2D position = {valueLeft, ACTION_ROWS.centerOf(row)};
        writer.text(LABELS[row], position, ANCHOR_RIGHT, LARGE_TEXT, colorOfRow(self, row));
        writer.text(values[row].string, position, ANCHOR_LEFT, LARGE_TEXT, colorOfRow(self, row));
    }
    writer.menuItem("DONE", DONE_ROW.centerOf(0), colorOfRow(self, CONTROLS_DONE));
}

bool draw(ControlsScreen *self) {
    drawMenu(self, [self](TextWriter &writer) { getMenuItemVertices(self, writer); });
    return true;
}

constexpr ScreenHandler HANDLERS[] = {
    on<mouseDown>(EVENT_MOUSE_DOWN),
    on<keyDown>(EVENT_KEY_DOWN),
    on<gamepadButtonDown>(EVENT_GAMEPAD_BUTTON_DOWN),
    on<gamepadAxisMove>(EVENT_GAMEPAD_AXIS_MOVE),
    on<gamepadAttach>(EVENT_GAMEPAD_ATTACH),
    on<gamepadDetach>(EVENT_GAMEPAD_DETACH),
    on<draw>(EVENT_DRAW),
    on<confirmQuit>(EVENT_CONFIRM_QUIT),
    on<actionDown>(INPUT_CONTROLLER_EVENT_ACTION_DOWN),
};

} // namespace

ControlsScreen *ControlsScreen_create(GameSession *session) {
    return createObject(ControlsScreen_init, session);
}

bool ControlsScreen_init(ControlsScreen *self, GameSession *session) {
    GameScreen_init(self, session, HANDLERS, FIXED_KEYS_VERTICAL);
    self->dispose = ControlsScreen_dispose;
    self->activate = ControlsScreen_activate;
    self->deactivate = ControlsScreen_deactivate;
    self->selection = 0;
    self->awaitingInput = false;
    // Until this has run, actionIDs holds zeros and getControlString has no real atoms to compare
    // with. Disposing of the screen does not clear them.
    std::ranges::transform(ACTIONS, actionIDs, Atom_fromString);
    return true;
}

void ControlsScreen_dispose(TorvoObject *object) {
    GameScreen_dispose(object);
}

void ControlsScreen_activate(Screen *screen) {
    GameScreen_activate(screen);
}

void ControlsScreen_deactivate(Screen *screen) {
    GameScreen_deactivate(screen);
}

void getControlString(const GameSession *session, char (&buffer)[CONTROL_STRING_SIZE], unsigned actionIndex) {
    const InputMap *map = session->inputMap;
    Atom action = actionIDs[actionIndex];
    // An action with no binding gives the empty string, and appendEntry needs a terminated string
    // to start from.
    buffer[0] = '\0';
    for (const InputKeyBinding &binding : std::span(map->keyBindings, map->keyBindingCount)) {
        if (binding.action == action) {
            appendEntry(buffer, "%s%s", nameOfKey(binding.keyCode));
        }
    }
    for (const InputGamepadMap &gamepad : std::span(map->gamepadMaps, map->gamepadMapCount)) {
        if (isGamepadConnected(gamepad.vendorID, gamepad.productID)) {
            appendGamepadEntries(buffer, gamepad, action);
        }
    }
}

// Looks for a pad with the same vendor and product, so one of two pads of the same model is
// enough.
bool isGamepadConnected(int vendorID, int productID) {
    for (unsigned index = 0; index < Gamepad_numDevices(); index++) {
        const GamepadDevice *device = Gamepad_deviceAtIndex(index);
        if (device->vendorID == vendorID && device->productID == productID) {
            return true;
        }
    }
    return false;
}
