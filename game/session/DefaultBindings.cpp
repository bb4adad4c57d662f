/*
 * Builds the starting input map out of constant tables: one of keys, and one for each of two
 * gamepads. Every row pairs an action's name with a key, a button or a direction of an axis, and
 * the name becomes an atom when it is bound.
 */
#include "game/session/DefaultBindings.h"

#include "framework/platform/shell/KeyCodes.h"
#include "game/session/Actions.h"

namespace {

// A key or a button.
struct Press {
    const char *action;
    unsigned code;
};

struct Tilt {
    const char *action;
    unsigned axisID;
    float sign;
};

struct Pad {
    int vendorID;
    int productID;
    // bindPad goes through both arrays to their ends, so a shorter list would leave rows whose
    // action is null.
    Tilt tilts[4];
    Press buttons[3];
};

// The up arrow serves two actions, ACTION_UP and ACTION_ACTION.
constexpr Press KEYS[] = {
    {ACTION_LEFT, KEY_CODE_LEFT_ARROW}, {ACTION_RIGHT, KEY_CODE_RIGHT_ARROW}, {ACTION_DOWN, KEY_CODE_DOWN_ARROW},
    {ACTION_UP, KEY_CODE_UP_ARROW},     {ACTION_JUMP, KEY_CODE_SPACE},        {ACTION_ACTION, KEY_CODE_UP_ARROW},
    {ACTION_PAUSE, KEY_CODE_P},
};

constexpr Pad XINPUT_PAD = {
    .vendorID = 0x045E,
    .productID = 0x028E,
    .tilts = {{ACTION_LEFT, 0, -1}, {ACTION_RIGHT, 0, 1}, {ACTION_DOWN, 1, -1}, {ACTION_UP, 1, 1}},
    .buttons = {{ACTION_JUMP, 10}, {ACTION_ACTION, 12}, {ACTION_PAUSE, 4}},
};

// The vertical signs are the reverse of those above: here down is the positive direction.
constexpr Pad DUALSHOCK_4 = {
    .vendorID = 0x054C,
    .productID = 0x05C4,
    .tilts = {{ACTION_LEFT, 4, -1}, {ACTION_RIGHT, 4, 1}, {ACTION_DOWN, 5, 1}, {ACTION_UP, 5, -1}},
    .buttons = {{ACTION_JUMP, 1}, {ACTION_ACTION, 0}, {ACTION_PAUSE, 9}},
};

void bindPad(InputMap *map, const Pad &pad) {
    for (const Tilt &tilt : pad.tilts) {
        InputMap_bindAxis(map, Atom_fromString(tilt.action), pad.vendorID, pad.productID, tilt.axisID,
                          tilt.sign * AXIS_TRIGGER_THRESHOLD, tilt.sign * AXIS_RELEASE_THRESHOLD);
    }
    for (const Press &button : pad.buttons) {
        InputMap_bindButton(map, Atom_fromString(button.action), pad.vendorID, pad.productID, button.code);
    }
}

} // namespace

InputMap *createDefaultInputMap() {
    InputMap *map = InputMap_create();
    for (const Press &key : KEYS) {
        InputMap_bindKey(map, Atom_fromString(key.action), key.code);
    }
    bindPad(map, XINPUT_PAD);
    bindPad(map, DUALSHOCK_4);
    return map;
}
