#pragma once

#define DIRECTINPUT_VERSION 0x0800
#include <dinput.h>

// The offset of an axis for which DIJOYSTATE2 has no place. Such an axis is counted, and never moves.
inline constexpr int NO_DATA_OFFSET = -1;

struct DirectInputAxisInfo {
    int dataOffset; // in DIJOYSTATE2
    bool isPOV;     // a hat has two equal entries in a row
};

struct GamepadDevicePrivate {
    bool isXInput;

    // DirectInput devices only.
    GUID guidInstance;
    IDirectInputDevice8A *directInputDevice;
    bool buffered; // read as a queue of events, not as its current state
    unsigned povCount;
    unsigned sliderCount;
    DirectInputAxisInfo *axisInfo;
    unsigned *buttonOffsets; // in DIJOYSTATE2

    // XInput devices only.
    unsigned playerIndex;
};
