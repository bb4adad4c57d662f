/*
 * Joins the DirectInput and XInput halves into one back end, choosing between them for a given
 * device by its isXInput flag.
 */
#include "framework/platform/gamepad/GamepadBackEnd.h"

#include "framework/platform/gamepad/windows/DirectInputPads.h"
#include "framework/platform/gamepad/windows/GamepadDevicePrivate.h"
#include "framework/platform/gamepad/windows/XInputPads.h"

void GamepadBackEnd_init() {
    XInputPads_init();
    DirectInputPads_init();
}

void GamepadBackEnd_detectDevices() {
    DirectInputPads_detect();
    XInputPads_detect();
}

bool GamepadBackEnd_readDevice(GamepadDevice *device) {
    return device->privateData->isXInput ? XInputPads_read(device) : DirectInputPads_read(device);
}

void GamepadBackEnd_disposeDevice(GamepadDevicePrivate *privateData) {
    // An XInput record holds no device or arrays, so it needs nothing released before it is
    // deleted.
    if (!privateData->isXInput) {
        DirectInputPads_close(privateData);
    }
    delete privateData;
}
