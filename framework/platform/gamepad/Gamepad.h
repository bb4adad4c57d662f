#pragma once

// Finds the connected gamepads and reports what changes on them. Main thread only.

struct GamepadDevicePrivate;

// Owned by the library, and valid until the remove callback for it returns.
struct GamepadDevice {
    unsigned deviceID; // never reused: a pad that is plugged in again is a new device
    const char *description;
    int vendorID;
    int productID;
    unsigned numAxes;
    unsigned numButtons;
    float *axisStates; // as last reported, from -1 to 1
    bool *buttonStates;
    GamepadDevicePrivate *privateData;
};

// Every XInput-style pad has these identifiers and this numbering, whoever made it and on every system. Other pads
// number their own controls; a hat is then two axes, horizontal and vertical, and its up is negative.
inline constexpr int XINPUT_VENDOR_ID = 0x045E;
inline constexpr int XINPUT_PRODUCT_ID = 0x028E;

enum XInputButton : unsigned {
    XINPUT_BUTTON_DPAD_UP,
    XINPUT_BUTTON_DPAD_DOWN,
    XINPUT_BUTTON_DPAD_LEFT,
    XINPUT_BUTTON_DPAD_RIGHT,
    XINPUT_BUTTON_START,
    XINPUT_BUTTON_BACK,
    XINPUT_BUTTON_LEFT_STICK,
    XINPUT_BUTTON_RIGHT_STICK,
    XINPUT_BUTTON_LEFT_SHOULDER,
    XINPUT_BUTTON_RIGHT_SHOULDER,
    XINPUT_BUTTON_A,
    XINPUT_BUTTON_B,
    XINPUT_BUTTON_X,
    XINPUT_BUTTON_Y,
    XINPUT_BUTTON_GUIDE,
    XINPUT_BUTTON_COUNT
};

// Right and up are positive. A trigger rests at -1.
enum XInputAxis : unsigned {
    XINPUT_AXIS_LEFT_X,
    XINPUT_AXIS_LEFT_Y,
    XINPUT_AXIS_RIGHT_X,
    XINPUT_AXIS_RIGHT_Y,
    XINPUT_AXIS_LEFT_TRIGGER,
    XINPUT_AXIS_RIGHT_TRIGGER,
    XINPUT_AXIS_COUNT
};

// Timestamps are in seconds.
using GamepadDeviceCallback = void (*)(GamepadDevice *device, void *context);
using GamepadButtonCallback = void (*)(GamepadDevice *device, unsigned buttonID, double timestamp, void *context);
using GamepadAxisCallback = void (*)(GamepadDevice *device, unsigned axisID, float value, float lastValue,
                                     double timestamp, void *context);

// Starts the library and detects the pads that are there. Later calls do nothing.
void Gamepad_init();

// Frees every device without calling the remove callback. Not to be called from a callback.
void Gamepad_shutdown();

// Devices stand in the order of their detection, and move down when an earlier one is removed. Null past the last.
unsigned Gamepad_numDevices();
GamepadDevice *Gamepad_deviceAtIndex(unsigned index);

// Adds the pads that were plugged in. Either this or Gamepad_processEvents removes one that was pulled out.
void Gamepad_detectDevices();

// Reads every pad once, and calls back for each button and axis that changed. Both this and Gamepad_detectDevices do
// nothing when called from a button, axis or remove callback.
void Gamepad_processEvents();

// Each replaces the earlier callback and its context. Null is allowed.
void Gamepad_deviceAttachFunc(GamepadDeviceCallback callback, void *context);
void Gamepad_deviceRemoveFunc(GamepadDeviceCallback callback, void *context);
void Gamepad_buttonDownFunc(GamepadButtonCallback callback, void *context);
void Gamepad_buttonUpFunc(GamepadButtonCallback callback, void *context);
void Gamepad_axisMoveFunc(GamepadAxisCallback callback, void *context);
