/*
 * Reads pads through an XInput library loaded at run time, and tells the DirectInput side which
 * products to leave alone. Init finds the library and its functions; without it, detection does
 * nothing and no product is claimed. Detection compares the slots with the known devices and adds
 * or removes to match, and a read turns one slot's state into an XInputPadState. Products are
 * recognised from a short table first, then from the system's raw input list.
 */
#include "framework/platform/gamepad/windows/XInputPads.h"

#include "framework/platform/gamepad/GamepadBackEnd.h"
#include "framework/platform/gamepad/windows/EntryPoint.h"
#include "framework/platform/gamepad/windows/GamepadDevicePrivate.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <xinput.h>

namespace {

// The one state query that reports the guide button is exported without a name.
constexpr WORD GET_STATE_EX_ORDINAL = 100;
constexpr WORD GUIDE_BUTTON_BIT = 0x0400;

// The position here is the button ID that is reported, so the order matters: A is button 10 and
// the guide button 14.
constexpr WORD BUTTON_BITS[XINPUT_BUTTON_COUNT] = {
    XINPUT_GAMEPAD_DPAD_UP,
    XINPUT_GAMEPAD_DPAD_DOWN,
    XINPUT_GAMEPAD_DPAD_LEFT,
    XINPUT_GAMEPAD_DPAD_RIGHT,
    XINPUT_GAMEPAD_START,
    XINPUT_GAMEPAD_BACK,
    XINPUT_GAMEPAD_LEFT_THUMB,
    XINPUT_GAMEPAD_RIGHT_THUMB,
    XINPUT_GAMEPAD_LEFT_SHOULDER,
    XINPUT_GAMEPAD_RIGHT_SHOULDER,
    XINPUT_GAMEPAD_A,
    XINPUT_GAMEPAD_B,
    XINPUT_GAMEPAD_X,
    XINPUT_GAMEPAD_Y,
    GUIDE_BUTTON_BIT,
};

// DirectInput's "PIDVID" form of a USB product.
constexpr GUID productGUID(DWORD vendorID, DWORD productID) {
    // Vendor 0x1234 and product 0x5678 give a Data1 of 0x56781234.
    return {productID << 16 | vendorID, 0, 0, {0, 0, 'P', 'I', 'D', 'V', 'I', 'D'}};
}

constexpr GUID KNOWN_XINPUT_PRODUCTS[] = {
    productGUID(XINPUT_VENDOR_ID, XINPUT_PRODUCT_ID), // wired
    productGUID(XINPUT_VENDOR_ID, 0x02A1),            // wireless
    productGUID(0x28DE, 0x11FF),                      // streamed from another machine
};

// The nameless query writes a little more than the documented one.
struct ExtendedState {
    // Has to stay first: the query receives its address and writes on into the space behind it.
    XINPUT_STATE state;
    DWORD reserved;
};

using GetStateFunction = DWORD(WINAPI *)(DWORD slot, XINPUT_STATE *state);
using GetCapabilitiesFunction = DWORD(WINAPI *)(DWORD slot, DWORD flags, XINPUT_CAPABILITIES *capabilities);

bool xInputAvailable;
GetStateFunction XInputGetStateEx_proc;
GetStateFunction XInputGetState_proc;
GetCapabilitiesFunction XInputGetCapabilities_proc;

// Set together once the list has been read; until then they are null and 0, which makes an empty
// span.
RAWINPUTDEVICELIST *rawDevList;
UINT rawDevListCount;

HMODULE loadXInput() {
    // Tried in this order, and the first that loads is used.
    for (const char *name : {"XInput1_4.dll", "XInput1_3.dll", "bin\\XInput1_3.dll"}) {
        if (HMODULE library = LoadLibraryA(name)) {
            return library;
        }
    }
    return nullptr;
}

// Read at first need and kept. Empty for as long as it cannot be read.
std::span<const RAWINPUTDEVICELIST> rawInputDevices() {
    constexpr UINT FAILURE = static_cast<UINT>(-1);
    UINT capacity = 0;
    // With a null buffer the call just stores the number of entries, which sizes the array for the
    // second call.
    if (rawDevList == nullptr && GetRawInputDeviceList(nullptr, &capacity, sizeof(RAWINPUTDEVICELIST)) != FAILURE) {
        auto *list = new RAWINPUTDEVICELIST[capacity];
        const UINT count = GetRawInputDeviceList(list, &capacity, sizeof(RAWINPUTDEVICELIST));
        if (count == FAILURE) {
            delete[] list;
        } else {
            rawDevList = list;
            rawDevListCount = count;
        }
    }
    return {rawDevList, rawDevListCount};
}

bool readRawInputInfo(const RAWINPUTDEVICELIST &entry, UINT what, void *buffer, UINT size) {
    // An error comes back as the largest UINT, which the cast turns into -1; zero means nothing
    // was copied. Both count as failure.
    return static_cast<int>(GetRawInputDeviceInfoA(entry.hDevice, what, buffer, &size)) > 0;
}

// Windows marks the name of every device that has an XInput driver with "IG_".
bool isXInputDeviceOf(const RAWINPUTDEVICELIST &entry, const GUID &product) {
    constexpr UINT NAME_LENGTH_MAX = 128;
    RID_DEVICE_INFO info = {.cbSize = sizeof(info)};
    char name[NAME_LENGTH_MAX + 1] = {};
    // The order matters: the vendor and product are valid only for a HID device whose info was
    // read. The name is asked for last, once the product matches, and the buffer's spare byte
    // keeps it terminated.
    return entry.dwType == RIM_TYPEHID && readRawInputInfo(entry, RIDI_DEVICEINFO, &info, sizeof(info)) &&
           productGUID(info.hid.dwVendorId, info.hid.dwProductId).Data1 == product.Data1 &&
           readRawInputInfo(entry, RIDI_DEVICENAME, name, NAME_LENGTH_MAX) && strstr(name, "IG_") != nullptr;
}

} // namespace

void XInputPads_init() {
    HMODULE library = loadXInput();
    xInputAvailable = library != nullptr;
    if (!xInputAvailable) {
        fputs("Gamepad_init couldn't load XInput1_4.dll or XInput1_3.dll; proceeding with DInput only\n", stderr);
        return;
    }
    // Null when the library has no such export; XInputPads_read then falls back on the documented
    // query.
    XInputGetStateEx_proc = entryPoint<GetStateFunction>(library, MAKEINTRESOURCEA(GET_STATE_EX_ORDINAL));
    XInputGetState_proc = entryPoint<GetStateFunction>(library, "XInputGetState");
    XInputGetCapabilities_proc = entryPoint<GetCapabilitiesFunction>(library, "XInputGetCapabilities");
}

void XInputPads_detect() {
    if (!xInputAvailable) {
        return;
    }
    for (unsigned slot = 0; slot < XINPUT_SLOT_COUNT; slot++) {
        XINPUT_CAPABILITIES capabilities;
        const bool connected = XInputGetCapabilities_proc(slot, 0, &capabilities) == ERROR_SUCCESS;
        GamepadDevice *device = Gamepad_deviceInXInputSlot(slot);
        // A slot whose connection agrees with the device list is left alone, so detection can be
        // repeated without adding a pad twice.
        if (connected && device == nullptr) {
            Gamepad_addXInputDevice(slot, new GamepadDevicePrivate{.isXInput = true, .playerIndex = slot});
        } else if (!connected && device != nullptr) {
            Gamepad_removeDevice(device);
        }
    }
}

bool XInputPads_read(GamepadDevice *device) {
    const GetStateFunction getState = XInputGetStateEx_proc != nullptr ? XInputGetStateEx_proc : XInputGetState_proc;
    // Zeroed and large enough for either query, so both can be called in the same way.
    ExtendedState reply = {};
    if (getState(device->privateData->playerIndex, &reply.state) != ERROR_SUCCESS) {
        return false;
    }
    const XINPUT_GAMEPAD &pad = reply.state.Gamepad;
    XInputPadState state = {.sticks = {pad.sThumbLX, pad.sThumbLY, pad.sThumbRX, pad.sThumbRY},
                            .triggers = {pad.bLeftTrigger, pad.bRightTrigger}};
    for (unsigned buttonID = 0; buttonID < XINPUT_BUTTON_COUNT; buttonID++) {
        // The documented query does not report the guide button, so with it that button stays up.
        state.buttons[buttonID] = (pad.wButtons & BUTTON_BITS[buttonID]) != 0;
    }
    Gamepad_reportXInputState(device, state);
    return true;
}

// A table entry must equal the whole GUID, while the raw input search compares just Data1, where
// vendor and product are.
bool XInputPads_serves(const GUID &product) {
    if (!xInputAvailable) {
        return false;
    }
    return std::ranges::any_of(KNOWN_XINPUT_PRODUCTS, [&](const GUID &known) { return known == product; }) ||
           std::ranges::any_of(rawInputDevices(), [&](const auto &entry) { return isXInputDeviceOf(entry, product); });
}
