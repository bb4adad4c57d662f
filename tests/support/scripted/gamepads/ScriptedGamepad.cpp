/*
 * A gamepad back end whose pads are made and moved by tests. A pad and the library's device meet
 * in a GamepadDevicePrivate record: detection attaches the pads that have none, reading reports
 * the pad's state to the device, and disposal cuts the link.
 */
#include "tests/support/scripted/gamepads/ScriptedGamepad.h"

#include "framework/platform/shell/Shell.h"

struct GamepadDevicePrivate {
    ScriptedGamepad *pad; // null once it has been pulled out
};

namespace {

std::vector<ScriptedGamepad *> pluggedIn;

} // namespace

ScriptedGamepad::ScriptedGamepad() : buttons(XINPUT_BUTTON_COUNT), axes(XINPUT_AXIS_COUNT) {
    // Triggers rest at -1, while the other axes start at the vector's 0.
    axes[XINPUT_AXIS_LEFT_TRIGGER] = axes[XINPUT_AXIS_RIGHT_TRIGGER] = -1;
    pluggedIn.push_back(this);
}

ScriptedGamepad::ScriptedGamepad(const GamepadModel &padModel)
    : model(padModel), buttons(padModel.numButtons), axes(padModel.numAxes) {
    pluggedIn.push_back(this);
}

ScriptedGamepad::~ScriptedGamepad() {
    std::erase(pluggedIn, this);
    // The record outlives the pad, and its null `pad` makes the next read return false.
    if (record != nullptr) {
        record->pad = nullptr;
    }
}

// With no free XInput slot the pad stays without a record, and the next detection tries again.
void ScriptedGamepad::attach() {
    if (model) {
        record = new GamepadDevicePrivate{this};
        Gamepad_addDevice(*model, record);
    } else if (const std::optional<unsigned> slot = Gamepad_firstEmptyXInputSlot()) {
        record = new GamepadDevicePrivate{this};
        Gamepad_addXInputDevice(*slot, record);
    }
}

void GamepadBackEnd_init() {}

void GamepadBackEnd_detectDevices() {
    for (ScriptedGamepad *pad : pluggedIn) {
        if (pad->record == nullptr) {
            pad->attach();
        }
    }
}

bool GamepadBackEnd_readDevice(GamepadDevice *device) {
    const ScriptedGamepad *pad = device->privateData->pad;
    if (pad == nullptr) {
        return false;
    }
    for (unsigned buttonID = 0; buttonID < device->numButtons; buttonID++) {
        Gamepad_reportButton(device, buttonID, pad->buttons[buttonID], Shell_getCurrentTime());
    }
    for (unsigned axisID = 0; axisID < device->numAxes; axisID++) {
        Gamepad_reportAxis(device, axisID, pad->axes[axisID], Shell_getCurrentTime());
    }
    return true;
}

// Either side may go first. If the pad still lives, its record is cleared, so that a later
// detection attaches it anew.
void GamepadBackEnd_disposeDevice(GamepadDevicePrivate *privateData) {
    if (privateData->pad != nullptr) {
        privateData->pad->record = nullptr;
    }
    delete privateData;
}
