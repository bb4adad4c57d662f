/*
 * Keeps the list of connected gamepads and turns a back end's readings into callbacks for the
 * controls that changed. Gamepad_processEvents asks the back end to read each device; the back end
 * answers through the report functions, which compare the reading with the stored state. Devices
 * enter through the two add functions and leave by removal or shutdown. XInput-style devices also
 * occupy one of four slots, and that slot decides how their name is treated when they are freed.
 */
#include "framework/platform/gamepad/Gamepad.h"

#include "framework/core/utilities/GrowingList.h"
#include "framework/platform/gamepad/GamepadBackEnd.h"
#include "framework/platform/shell/Shell.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Passes the context as the last argument, after those of the call. With no function set, a call
// does nothing.
template <typename Function>
struct Callback {
    Function function;
    void *context;

    void operator()(auto... arguments) const {
        if (function != nullptr) {
            function(arguments..., context);
        }
    }
};

constexpr const char *xInputDeviceNames[XINPUT_SLOT_COUNT] = {"XInput Controller 1", "XInput Controller 2",
                                                              "XInput Controller 3", "XInput Controller 4"};

Callback<GamepadDeviceCallback> deviceAttached;
Callback<GamepadDeviceCallback> deviceRemoved;
Callback<GamepadButtonCallback> buttonDown;
Callback<GamepadButtonCallback> buttonUp;
Callback<GamepadAxisCallback> axisMoved;

bool inited;
bool inProcessEvents;
bool inRemoveCallback;
GamepadDevice **devices;
unsigned numDevices;
// Shutdown does not reset this, so IDs stay distinct across a restart too.
unsigned nextDeviceID;
GamepadDevice *registeredXInputDevices[XINPUT_SLOT_COUNT];

// Asked from inside one of these callbacks, the back end could free the very device that is being reported.
bool mayAskBackEnd() {
    return inited && !inProcessEvents && !inRemoveCallback;
}

// Keeps the name's pointer.
GamepadDevice *appendDevice(const GamepadModel &model, GamepadDevicePrivate *privateData) {
    // The empty parentheses zero both arrays. A trigger at rest therefore reports a move from 0 to
    // -1 on its first reading.
    auto *device = new GamepadDevice{.deviceID = nextDeviceID++,
                                     .description = model.name,
                                     .vendorID = model.vendorID,
                                     .productID = model.productID,
                                     .numAxes = model.numAxes,
                                     .numButtons = model.numButtons,
                                     .axisStates = new float[model.numAxes](),
                                     .buttonStates = new bool[model.numButtons](),
                                     .privateData = privateData};
    return appendToList(devices, numDevices, device);
}

void disposeDevice(GamepadDevice *device) {
    GamepadDevice **slot = std::ranges::find(registeredXInputDevices, device);
    if (slot != std::end(registeredXInputDevices)) {
        *slot = nullptr;
    } else {
        // Only a device outside the XInput slots has a name from strdup; the others point at the
        // constant names above, which must not be freed.
        free(const_cast<char *>(device->description));
    }
    GamepadBackEnd_disposeDevice(device->privateData);
    delete[] device->axisStates;
    delete[] device->buttonStates;
    delete device;
}

// During the callback the device is still listed and still holds its slot. Only afterwards is it
// freed and taken off the list, so callers must not use the pointer again.
void removeDevice(size_t index) {
    inRemoveCallback = true;
    deviceRemoved(devices[index]);
    inRemoveCallback = false;
    disposeDevice(devices[index]);
    removeFromList(devices, numDevices, index);
}

struct HatPosition {
    float horizontal;
    float vertical; // up is negative
};

// Splits an angle into two axes that are each -1, 0 or 1. For example, 4500 gives 1 and -1 (right
// and up), 18000 gives 0 and 1, and 31500 gives -1 and -1.
HatPosition hatPosition(unsigned angle) {
    constexpr unsigned UP = 0, RIGHT = 9000, DOWN = 18000, LEFT = 27000;
    HatPosition position = {};
    // Only the low 16 bits count, so 0xFFFFFFFF is centred just as 0xFFFF is.
    if ((angle & HAT_CENTERED) == HAT_CENTERED) {
        return position;
    }
    if (angle != UP && angle != DOWN) {
        position.horizontal = angle < DOWN ? 1 : -1;
    }
    if (angle != RIGHT && angle != LEFT) {
        position.vertical = angle > RIGHT && angle < LEFT ? 1 : -1;
    }
    return position;
}

} // namespace

void Gamepad_init() {
    if (!inited) {
        GamepadBackEnd_init();
        // Must come before the detection, which does nothing while this is false.
        inited = true;
        Gamepad_detectDevices();
    }
}

void Gamepad_shutdown() {
    // Disposing also empties the XInput slots. The registered callbacks stay in place for a later
    // Gamepad_init.
    std::ranges::for_each(Gamepad_devices(), disposeDevice);
    free(std::exchange(devices, nullptr));
    numDevices = 0;
    inited = inProcessEvents = inRemoveCallback = false;
}

unsigned Gamepad_numDevices() {
    return numDevices;
}

GamepadDevice *Gamepad_deviceAtIndex(unsigned index) {
    return index < numDevices ? devices[index] : nullptr;
}

void Gamepad_detectDevices() {
    if (mayAskBackEnd()) {
        GamepadBackEnd_detectDevices();
    }
}

void Gamepad_processEvents() {
    if (!mayAskBackEnd()) {
        return;
    }
    inProcessEvents = true;
    for (unsigned index = 0; index < numDevices;) {
        if (GamepadBackEnd_readDevice(devices[index])) {
            index++;
        } else {
            // The index stays put, because the next device moves into this place. If the second of
            // three is removed at index 1, the third is read at index 1 next.
            removeDevice(index);
        }
    }
    inProcessEvents = false;
}

void Gamepad_deviceAttachFunc(GamepadDeviceCallback callback, void *context) {
    deviceAttached = {callback, context};
}

void Gamepad_deviceRemoveFunc(GamepadDeviceCallback callback, void *context) {
    deviceRemoved = {callback, context};
}

void Gamepad_buttonDownFunc(GamepadButtonCallback callback, void *context) {
    buttonDown = {callback, context};
}

void Gamepad_buttonUpFunc(GamepadButtonCallback callback, void *context) {
    buttonUp = {callback, context};
}

void Gamepad_axisMoveFunc(GamepadAxisCallback callback, void *context) {
    axisMoved = {callback, context};
}

std::span<GamepadDevice *const> Gamepad_devices() {
    return {devices, numDevices};
}

// The slot must be below XINPUT_SLOT_COUNT.
GamepadDevice *Gamepad_deviceInXInputSlot(unsigned slot) {
    return registeredXInputDevices[slot];
}

std::optional<unsigned> Gamepad_firstEmptyXInputSlot() {
    for (unsigned slot = 0; slot < XINPUT_SLOT_COUNT; slot++) {
        if (registeredXInputDevices[slot] == nullptr) {
            return slot;
        }
    }
    return std::nullopt;
}

void Gamepad_addDevice(const GamepadModel &model, GamepadDevicePrivate *privateData) {
    GamepadDevice *device = appendDevice(model, privateData);
    // Replaces the caller's pointer with a copy before the callback can see it, since the device
    // may outlive the model's name.
    device->description = strdup(model.name);
    deviceAttached(device);
}

void Gamepad_addXInputDevice(unsigned emptySlot, GamepadDevicePrivate *privateData) {
    const GamepadModel model = {xInputDeviceNames[emptySlot], XINPUT_VENDOR_ID, XINPUT_PRODUCT_ID, XINPUT_AXIS_COUNT,
                                XINPUT_BUTTON_COUNT};
    // The slot is filled before the callback runs, so the device already counts as an XInput one
    // there.
    registeredXInputDevices[emptySlot] = appendDevice(model, privateData);
    deviceAttached(registeredXInputDevices[emptySlot]);
}

// The device must be in the list; otherwise the index would be numDevices, one past the last.
void Gamepad_removeDevice(GamepadDevice *device) {
    removeDevice(std::find(devices, devices + numDevices, device) - devices);
}

void Gamepad_reportButton(GamepadDevice *device, unsigned buttonID, bool pressed, double timestamp) {
    // The new state is stored first, so a callback that looks at the device sees it already.
    if (std::exchange(device->buttonStates[buttonID], pressed) != pressed) {
        (pressed ? buttonDown : buttonUp)(device, buttonID, timestamp);
    }
}

void Gamepad_reportAxis(GamepadDevice *device, unsigned axisID, float value, double timestamp) {
    const float lastValue = std::exchange(device->axisStates[axisID], value);
    if (value != lastValue) {
        axisMoved(device, axisID, value, lastValue, timestamp);
    }
}

// Sticks take axes 0 to 3 and triggers 4 and 5, matching XInputAxis. A trigger's 0 to 255 becomes
// -1 to 1: 51 / 127.5 - 1 gives -0.6.
void Gamepad_reportXInputState(GamepadDevice *device, const XInputPadState &state) {
    constexpr float HALF_TRIGGER_TRAVEL = 127.5f;
    for (unsigned buttonID = 0; buttonID < XINPUT_BUTTON_COUNT; buttonID++) {
        Gamepad_reportButton(device, buttonID, state.buttons[buttonID], Shell_getCurrentTime());
    }
    unsigned axisID = 0;
    for (const int16_t stick : state.sticks) {
        Gamepad_reportAxis(device, axisID++, Gamepad_axisValue(stick), Shell_getCurrentTime());
    }
    for (const float trigger : state.triggers) {
        Gamepad_reportAxis(device, axisID++, trigger / HALF_TRIGGER_TRAVEL - 1, Shell_getCurrentTime());
    }
}

float Gamepad_axisValue(int32_t position) {
    // Subtracting INT16_MIN shifts the range to start at 0, and the float keeps the division from
    // truncating: 16384 gives 49152 / 65535 * 2 - 1, about 0.5.
    return (static_cast<float>(position) - INT16_MIN) / UINT16_MAX * 2 - 1;
}

// Each axis is compared by itself, so going from up to right-up calls back once, for the
// horizontal axis; the vertical one stays at -1.
void updatePOVAxisValues(GamepadDevice *device, unsigned axisIndex, unsigned hatValue, double timestamp) {
    const HatPosition position = hatPosition(hatValue);
    Gamepad_reportAxis(device, axisIndex, position.horizontal, timestamp);
    Gamepad_reportAxis(device, axisIndex + 1, position.vertical, timestamp);
}
