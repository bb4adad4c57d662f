#pragma once

// Where the rules in Gamepad.cpp meet a system's way of finding and reading pads.

#include "framework/platform/gamepad/Gamepad.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>

// What a back end defines, along with its own GamepadDevicePrivate.

void GamepadBackEnd_init();

// Adds the pads that are new. It may also remove those that have gone.
void GamepadBackEnd_detectDevices();

// Reports the device's controls, changed or not. False when it can no longer be read, which has it removed.
bool GamepadBackEnd_readDevice(GamepadDevice *device);

void GamepadBackEnd_disposeDevice(GamepadDevicePrivate *privateData);

// What a back end calls.

inline constexpr unsigned XINPUT_SLOT_COUNT = 4;

struct GamepadModel {
    const char *name; // copied
    int vendorID;
    int productID;
    unsigned numAxes;
    unsigned numButtons;
};

// In the order of XInputButton and XInputAxis.
struct XInputPadState {
    std::bitset<XINPUT_BUTTON_COUNT> buttons;
    int16_t sticks[4];
    uint8_t triggers[2];
};

std::span<GamepadDevice *const> Gamepad_devices();

// Null for an empty slot.
GamepadDevice *Gamepad_deviceInXInputSlot(unsigned slot);
std::optional<unsigned> Gamepad_firstEmptyXInputSlot();

// These call the attach and remove callbacks.
void Gamepad_addDevice(const GamepadModel &model, GamepadDevicePrivate *privateData);
void Gamepad_addXInputDevice(unsigned emptySlot, GamepadDevicePrivate *privateData);
void Gamepad_removeDevice(GamepadDevice *device);

// These store the state, and call back if it changed.
void Gamepad_reportButton(GamepadDevice *device, unsigned buttonID, bool pressed, double timestamp);
void Gamepad_reportAxis(GamepadDevice *device, unsigned axisID, float value, double timestamp);
void Gamepad_reportXInputState(GamepadDevice *device, const XInputPadState &state);

// Turns a position from -32768 to 32767 into a value from -1 to 1. The range has no middle: 0 gives 2^-16.
float Gamepad_axisValue(int32_t position);

// A hat's value is its angle in hundredths of a degree, clockwise from up, or has this in its low 16 bits.
inline constexpr unsigned HAT_CENTERED = 0xFFFF;

// Reports a hat as the two axes from `axisIndex` on.
void updatePOVAxisValues(GamepadDevice *device, unsigned axisIndex, unsigned hatValue, double timestamp);
