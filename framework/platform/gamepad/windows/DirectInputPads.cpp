/*
 * Finds game controllers through DirectInput 8, works out where each control's value lies in a
 * DIJOYSTATE2, and turns readings into button and axis reports. Init has to run first, as it
 * creates the one shared interface that detection enumerates with. Detection opens a new device,
 * configures it, lists its controls and hands the record to Gamepad_addDevice. A read polls the
 * device, takes either its queued events or its whole state, and matches values to controls by the
 * byte offsets stored at detection.
 */
#include "framework/platform/gamepad/windows/DirectInputPads.h"

#include "framework/platform/gamepad/GamepadBackEnd.h"
#include "framework/platform/gamepad/windows/EntryPoint.h"
#include "framework/platform/gamepad/windows/GamepadDevicePrivate.h"
#include "framework/platform/gamepad/windows/XInputPads.h"
#include "framework/platform/shell/Shell.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <utility>

namespace {

// Serves both as the queue length asked of a device and as the size of the array in readEvents, so
// one GetDeviceData call can take the whole queue.
constexpr DWORD EVENT_BUFFER_SIZE = 32;

// How many of each the state has room for. A pad may have more.
constexpr unsigned SLIDER_COUNT_MAX = std::extent_v<decltype(DIJOYSTATE2::rglSlider)>;
constexpr unsigned HAT_COUNT_MAX = std::extent_v<decltype(DIJOYSTATE2::rgdwPOV)>;
constexpr unsigned BUTTON_COUNT_MAX = std::extent_v<decltype(DIJOYSTATE2::rgbButtons)>;

// Sliders are absent because they share the one GUID_Slider, so takeAxisOffset tells them apart by
// their order instead.
constexpr struct {
    const GUID *kind;
    int dataOffset;
} AXIS_OFFSETS[] = {
    {&GUID_XAxis, offsetof(DIJOYSTATE2, lX)},   {&GUID_YAxis, offsetof(DIJOYSTATE2, lY)},
    {&GUID_ZAxis, offsetof(DIJOYSTATE2, lZ)},   {&GUID_RxAxis, offsetof(DIJOYSTATE2, lRx)},
    {&GUID_RyAxis, offsetof(DIJOYSTATE2, lRy)}, {&GUID_RzAxis, offsetof(DIJOYSTATE2, lRz)},
};

// Stays null when DirectInput8Create fails, and detection then does nothing.
IDirectInput8A *directInputInterface;

// A device while its controls are being listed: once to count them, and again to describe them.
struct DeviceSetup {
    GamepadDevicePrivate *pad;
    // The capacities come from the counting pass and size the arrays; the two counts below grow in
    // the second pass and never exceed them.
    unsigned axisCapacity;
    unsigned buttonCapacity;
    unsigned numAxes;
    unsigned numButtons;
};

// Warns of a call that failed. The format takes the result.
bool check(HRESULT result, const char *warningFormat) {
    if (FAILED(result)) {
        fprintf(stderr, warningFormat, static_cast<unsigned>(result));
    }
    // Success codes other than DI_OK also give true, so a caller that must tell them apart
    // compares the result itself.
    return SUCCEEDED(result);
}

// Fills in the header that a DirectInput property starts with and passes its address; dwSize tells
// DirectInput how large the whole structure is. `object` is a control's id with DIPH_BYID, and 0
// with DIPH_DEVICE.
template <typename Property>
HRESULT setProperty(IDirectInputDevice8A *device, const GUID &which, DWORD how, DWORD object, Property property) {
    property.diph = {.dwSize = sizeof(Property), .dwHeaderSize = sizeof(DIPROPHEADER), .dwObj = object, .dwHow = how};
    return device->SetProperty(which, &property.diph);
}

// dwType packs the kind of control together with its instance number, so the kind is tested as a
// bit and not by equality.
bool isHat(const DIDEVICEOBJECTINSTANCEA *object) {
    return (object->dwType & DIDFT_POV) != 0;
}

// A hat's one angle is presented as two axes: a pad with four plain axes and one hat has six.
unsigned axisCountOf(const DIDEVICEOBJECTINSTANCEA *object) {
    return isHat(object) ? 2 : 1;
}

// The next place in one of the state's arrays of 32-bit values.
int takeOffset(unsigned &count, unsigned countMax, size_t arrayOffset) {
    // The count rises even past the limit. With room for two sliders, the first two get the
    // array's offset plus 0 and plus 4, and a third gets NO_DATA_OFFSET.
    const unsigned index = count++;
    return index < countMax ? static_cast<int>(arrayOffset + index * sizeof(LONG)) : NO_DATA_OFFSET;
}

int takeAxisOffset(GamepadDevicePrivate *pad, const GUID &kind) {
    if (kind == GUID_Slider) {
        return takeOffset(pad->sliderCount, SLIDER_COUNT_MAX, offsetof(DIJOYSTATE2, rglSlider));
    }
    for (const auto &entry : AXIS_OFFSETS) {
        if (*entry.kind == kind) {
            return entry.dataOffset;
        }
    }
    return NO_DATA_OFFSET;
}

// Gives the axis a range of -32768 to 32767 without a dead zone. `object` is the control's dwType,
// which is the id that DIPH_BYID expects. A failure brings a warning, and the axis stays listed.
void calibrateAxis(IDirectInputDevice8A *device, DWORD object) {
    constexpr const char *WARNING = "Warning: IDIrectInputDevice8_SetProperty returned 0x%X\n";
    const DIPROPRANGE range = {.lMin = INT16_MIN, .lMax = INT16_MAX};
    check(setProperty(device, DIPROP_RANGE, DIPH_BYID, object, range), WARNING);
    check(setProperty(device, DIPROP_DEADZONE, DIPH_BYID, object, DIPROPDWORD{.dwData = 0}), WARNING);
}

// Has to count a hat just as enumAxesCallback stores it, since this total sizes axisInfo.
BOOL CALLBACK countAxesCallback(const DIDEVICEOBJECTINSTANCEA *object, void *context) {
    static_cast<DeviceSetup *>(context)->axisCapacity += axisCountOf(object);
    return DIENUM_CONTINUE;
}

BOOL CALLBACK countButtonsCallback(const DIDEVICEOBJECTINSTANCEA *, void *context) {
    static_cast<DeviceSetup *>(context)->buttonCapacity++;
    return DIENUM_CONTINUE;
}

BOOL CALLBACK enumAxesCallback(const DIDEVICEOBJECTINSTANCEA *object, void *context) {
    auto *setup = static_cast<DeviceSetup *>(context);
    GamepadDevicePrivate *pad = setup->pad;
    // Stops the listing if the second pass meets more controls than were counted. A hat needs two
    // places, so with one left it is dropped whole rather than half written.
    if (setup->numAxes + axisCountOf(object) > setup->axisCapacity) {
        return DIENUM_STOP;
    }
    if (isHat(object)) {
        const int dataOffset = takeOffset(pad->povCount, HAT_COUNT_MAX, offsetof(DIJOYSTATE2, rgdwPOV));
        pad->axisInfo[setup->numAxes++] = {dataOffset, true};
        pad->axisInfo[setup->numAxes++] = {dataOffset, true};
    } else {
        pad->axisInfo[setup->numAxes++] = {takeAxisOffset(pad, object->guidType), false};
        calibrateAxis(pad->directInputDevice, object->dwType);
    }
    return DIENUM_CONTINUE;
}

BOOL CALLBACK enumButtonsCallback(const DIDEVICEOBJECTINSTANCEA *, void *context) {
    auto *setup = static_cast<DeviceSetup *>(context);
    if (setup->numButtons == setup->buttonCapacity) {
        return DIENUM_STOP;
    }
    const unsigned buttonID = setup->numButtons++;
    // Buttons take one byte each, in listing order: button 3 lies at rgbButtons + 3. Those past
    // the state's room get an offset too, but readableButtonCount keeps them from being read.
    setup->pad->buttonOffsets[buttonID] = unsigned{offsetof(DIJOYSTATE2, rgbButtons)} + buttonID;
    return DIENUM_CONTINUE;
}

// Lists the controls twice because the arrays need their size before they can be filled. Both
// passes must use the same filters. The device must already be open and stored in the pad, as the
// callbacks calibrate through it.
DeviceSetup listControls(GamepadDevicePrivate *pad) {
    DeviceSetup setup = {.pad = pad};
    pad->directInputDevice->EnumObjects(countAxesCallback, &setup, DIDFT_AXIS | DIDFT_POV);
    pad->directInputDevice->EnumObjects(countButtonsCallback, &setup, DIDFT_BUTTON);
    pad->axisInfo = new DirectInputAxisInfo[setup.axisCapacity]();
    pad->buttonOffsets = new unsigned[setup.buttonCapacity]();
    pad->directInputDevice->EnumObjects(enumAxesCallback, &setup, DIDFT_AXIS | DIDFT_POV);
    pad->directInputDevice->EnumObjects(enumButtonsCallback, &setup, DIDFT_BUTTON);
    return setup;
}

// Returns a reference that the caller owns, or null after a warning.
IDirectInputDevice8A *openDevice(const GUID &instance) {
    IDirectInputDevice8A *created = nullptr;
    if (!check(directInputInterface->CreateDevice(instance, &created, nullptr),
               "Warning: IDirectInput8_CreateDevice returned 0x%X\n")) {
        return nullptr;
    }
    void *device = nullptr;
    const HRESULT result = created->QueryInterface(IID_IDirectInputDevice8A, &device);
    // Released whether or not the query worked; on success the queried pointer holds a reference
    // of its own.
    created->Release();
    return check(result, "Warning: IDirectInputDevice8_QueryInterface returned 0x%X\n")
               ? static_cast<IDirectInputDevice8A *>(device)
               : nullptr;
}

// Runs before the device is first acquired, since DirectInput refuses to change the data format or
// buffer size of an acquired device.
void configureDevice(GamepadDevicePrivate *pad) {
    IDirectInputDevice8A *device = pad->directInputDevice;
    // Background access keeps input coming while the window is not in front.
    check(device->SetCooperativeLevel(GetActiveWindow(), DISCL_NONEXCLUSIVE | DISCL_BACKGROUND),
          "Warning: IDirectInputDevice8_SetCooperativeLevel returned 0x%X\n");
    // This format lays data out as a DIJOYSTATE2, which is what makes the stored offsets valid for
    // both states and events.
    check(device->SetDataFormat(&c_dfDIJoystick2), "Warning: IDirectInputDevice8_SetDataFormat returned 0x%X\n");
    const DIPROPDWORD bufferSize = {.dwData = EVENT_BUFFER_SIZE};
    const HRESULT result = setProperty(device, DIPROP_BUFFERSIZE, DIPH_DEVICE, 0, bufferSize);
    check(result, "Warning: IDirectInputDevice8_SetProperty returned 0x%X\n");
    // DI_POLLEDDEVICE is a success code, so check lets it pass without a warning; such a device is
    // read through readState.
    pad->buffered = result != DI_POLLEDDEVICE;
}

bool isKnown(const GUID &instance) {
    return std::ranges::any_of(Gamepad_devices(), [&](const GamepadDevice *device) {
        // The flag is tested first because guidInstance is filled in for DirectInput records only.
        return !device->privateData->isXInput && device->privateData->guidInstance == instance;
    });
}

BOOL CALLBACK enumDevicesCallback(const DIDEVICEINSTANCEA *instance, void *) {
    // Skipping known devices lets detection be repeated, and skipping those that XInput serves
    // keeps one pad from appearing twice.
    if (isKnown(instance->guidInstance) || XInputPads_serves(instance->guidProduct)) {
        return DIENUM_CONTINUE;
    }
    if (IDirectInputDevice8A *device = openDevice(instance->guidInstance)) {
        // Members not named here start at zero, which the slider and hat counts rely on.
        auto *pad = new GamepadDevicePrivate{.guidInstance = instance->guidInstance, .directInputDevice = device};
        configureDevice(pad);
        const DeviceSetup setup = listControls(pad);
        // The low word is the vendor and the high word the product: 0x56781234 gives vendor 0x1234
        // and product 0x5678.
        const DWORD product = instance->guidProduct.Data1;
        Gamepad_addDevice({instance->tszProductName, LOWORD(product), HIWORD(product), setup.numAxes, setup.numButtons},
                          pad);
    }
    return DIENUM_CONTINUE;
}

// Makes a call on the device, and once more after acquiring it if that is what it lacked.
template <typename Call>
HRESULT whileAcquired(IDirectInputDevice8A *device, Call call) {
    const HRESULT result = call();
    if (result != DIERR_NOTACQUIRED && result != DIERR_INPUTLOST) {
        return result;
    }
    // The result can be ignored: if acquiring failed, the repeated call fails as well and its
    // result is returned.
    device->Acquire();
    return call();
}

unsigned readableButtonCount(const GamepadDevice *device) {
    return std::min(device->numButtons, BUTTON_COUNT_MAX);
}

// Calls `visit(axisID, dataOffset)` for each axis that has a place in the state; for a hat, only with its first axis.
template <typename Visit>
void forEachReadableAxis(const GamepadDevice *device, Visit visit) {
    const DirectInputAxisInfo *axisInfo = device->privateData->axisInfo;
    // The step passes over a hat's second entry: for a plain axis, a hat and a plain axis, the
    // visits are to 0, 1 and 3.
    for (unsigned axisID = 0; axisID < device->numAxes; axisID += axisInfo[axisID].isPOV ? 2 : 1) {
        if (axisInfo[axisID].dataOffset != NO_DATA_OFFSET) {
            visit(axisID, static_cast<DWORD>(axisInfo[axisID].dataOffset));
        }
    }
}

void reportAxisData(GamepadDevice *device, unsigned axisID, DWORD data, double timestamp) {
    if (device->privateData->axisInfo[axisID].isPOV) {
        updatePOVAxisValues(device, axisID, data, timestamp);
    } else {
        // Axis positions are signed but arrive in an unsigned DWORD: 0xFFFF8000 becomes -32768.
        Gamepad_reportAxis(device, axisID, Gamepad_axisValue(static_cast<int32_t>(data)), timestamp);
    }
}

// Finds the control by comparing the event's offset with the stored ones; an offset that matches
// none is ignored. The time turns from milliseconds into seconds, so 1500 becomes 1.5.
void reportEvent(GamepadDevice *device, const DIDEVICEOBJECTDATA &event) {
    constexpr double MILLISECONDS_PER_SECOND = 1000;
    const double timestamp = event.dwTimeStamp / MILLISECONDS_PER_SECOND;
    for (unsigned buttonID = 0; buttonID < readableButtonCount(device); buttonID++) {
        if (device->privateData->buttonOffsets[buttonID] == event.dwOfs) {
            Gamepad_reportButton(device, buttonID, event.dwData != 0, timestamp);
        }
    }
    forEachReadableAxis(device, [&](unsigned axisID, DWORD dataOffset) {
        if (dataOffset == event.dwOfs) {
            reportAxisData(device, axisID, event.dwData, timestamp);
        }
    });
}

// An overflow fails too: events were lost, and the next detection starts the device afresh.
bool readEvents(GamepadDevice *device, IDirectInputDevice8A *source) {
    DIDEVICEOBJECTDATA events[EVENT_BUFFER_SIZE];
    DWORD eventCount = 0;
    const HRESULT result = whileAcquired(source, [&] {
        // The call reads the capacity from this variable and writes the number of events back, so
        // it is set again for a second attempt.
        eventCount = EVENT_BUFFER_SIZE;
        return source->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), events, &eventCount, 0);
    });
    // Compared with DI_OK because DI_BUFFEROVERFLOW is a success code that SUCCEEDED would accept.
    if (result != DI_OK) {
        return false;
    }
    for (const DIDEVICEOBJECTDATA &event : std::span(events, eventCount)) {
        reportEvent(device, event);
    }
    return true;
}

// Reports every readable control on each read, changed or not, and stamps it with the current time
// because a state carries none.
bool readState(GamepadDevice *device, IDirectInputDevice8A *source) {
    DIJOYSTATE2 state;
    if (whileAcquired(source, [&] { return source->GetDeviceState(sizeof(state), &state); }) != DI_OK) {
        return false;
    }
    for (unsigned buttonID = 0; buttonID < readableButtonCount(device); buttonID++) {
        Gamepad_reportButton(device, buttonID, state.rgbButtons[buttonID] != 0, Shell_getCurrentTime());
    }
    forEachReadableAxis(device, [&](unsigned axisID, DWORD dataOffset) {
        DWORD data = 0;
        // The same four-byte copy serves axes, sliders and hats, whose fields are all 32 bits
        // wide.
        memcpy(&data, reinterpret_cast<const std::byte *>(&state) + dataOffset, sizeof(data));
        reportAxisData(device, axisID, data, Shell_getCurrentTime());
    });
    return true;
}

} // namespace

void DirectInputPads_init() {
    HMODULE library = LoadLibraryA("DINPUT8.dll");
    if (library == nullptr) {
        fputs("Gamepad_init fatal error: Couldn't load DINPUT8.dll\n", stderr);
        fflush(stderr);
        abort();
    }
    // A shutdown leaves the interface in place.
    if (directInputInterface != nullptr) {
        // Cleared before the new interface is made, so a failed creation leaves null and not a
        // released pointer.
        std::exchange(directInputInterface, nullptr)->Release();
    }
    const auto create = entryPoint<decltype(&DirectInput8Create)>(library, "DirectInput8Create");
    void *created = nullptr;
    if (check(create(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8A, &created, nullptr),
              "Warning: DirectInput8Create returned 0x%X\n")) {
        directInputInterface = static_cast<IDirectInput8A *>(created);
    }
}

void DirectInputPads_detect() {
    if (directInputInterface != nullptr) {
        check(directInputInterface->EnumDevices(DI8DEVCLASS_GAMECTRL, enumDevicesCallback, nullptr, DIEDFL_ALLDEVICES),
              "Warning: IDirectInput_EnumDevices returned 0x%X\n");
    }
}

bool DirectInputPads_read(GamepadDevice *device) {
    IDirectInputDevice8A *source = device->privateData->directInputDevice;
    // The result is not needed, because a lost device also makes the read below fail. Polling
    // comes first so that devices which need it have fresh data.
    whileAcquired(source, [source] { return source->Poll(); });
    return device->privateData->buffered ? readEvents(device, source) : readState(device, source);
}

// Leaves the record itself to the caller, which must not read from the device afterwards.
void DirectInputPads_close(GamepadDevicePrivate *pad) {
    pad->directInputDevice->Release();
    delete[] pad->axisInfo;
    delete[] pad->buttonOffsets;
}
