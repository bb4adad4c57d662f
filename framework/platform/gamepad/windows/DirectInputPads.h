#pragma once

#include "framework/platform/gamepad/Gamepad.h"

// Aborts the program when the library is missing.
void DirectInputPads_init();

void DirectInputPads_detect();
bool DirectInputPads_read(GamepadDevice *device);

// Releases what a DirectInput device's record points to.
void DirectInputPads_close(GamepadDevicePrivate *pad);
