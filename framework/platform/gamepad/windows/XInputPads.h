#pragma once

#include "framework/platform/gamepad/Gamepad.h"

#include <windows.h>

// Without the library there are no XInput pads: they then appear through DirectInput.
void XInputPads_init();

void XInputPads_detect();
bool XInputPads_read(GamepadDevice *device);

// Whether a product that DirectInput lists is one that XInput reports as well.
bool XInputPads_serves(const GUID &product);
