#include "tests/framework/platform/gamepad/windows/FakeMachine.h"

#include "framework/core/utilities/SafeStrings.h"
#include "tests/framework/platform/gamepad/windows/stand_ins/StandIn.h"
#include "tests/support/windows/ImportSlot.h"

#include <algorithm>

FakeMachine machine;

void WindowsGamepadFixture::TearDown() {
    GamepadFixture::TearDown();
    for (const FakeJoystick &joystick : machine.joysticks) {
        EXPECT_EQ(joystick.references, 0) << joystick.name;
    }
    for (const char *name : {"xinput1_4.dll", "xinput1_3.dll", "dinput8.dll"}) {
        // FreeLibrary takes back one load at a time, so it is repeated until the module is gone. A
        // library left loaded would not ask mayLoad again, and the next test's `missingLibraries`
        // would have no effect on it.
        while (HMODULE library = GetModuleHandleA(name)) {
            FreeLibrary(library);
        }
    }
    machine = {};
}

namespace {

using Device = IDirectInputDevice8A;

FakeJoystick &fake(Device *device) {
    return *static_cast<FakeJoystick *>(device);
}

HRESULT resultOf(const char *call) {
    // A call without an entry gets one here with the value 0, which is DI_OK.
    return machine.results[call];
}

HRESULT handOut(FakeJoystick &joystick, const char *call, auto **outDevice) {
    // A reference is counted only on success, and on failure the caller's pointer is left
    // untouched. CreateDevice followed by QueryInterface thus leaves two references to the same
    // joystick, and both have to be released.
    if (SUCCEEDED(resultOf(call))) {
        joystick.references++;
        *outDevice = static_cast<Device *>(&joystick);
    }
    return resultOf(call);
}

HRESULT WINAPI queryInterface(Device *device, const IID &interfaceID, void **outDevice) {
    EXPECT_TRUE(interfaceID == IID_IDirectInputDevice8A);
    return handOut(fake(device), "QueryInterface", outDevice);
}

ULONG WINAPI releaseDevice(Device *device) {
    return --fake(device).references;
}

HRESULT WINAPI enumObjects(Device *device, LPDIENUMDEVICEOBJECTSCALLBACKA callback, void *context, DWORD kinds) {
    std::vector<GUID> objects = fake(device).axes;
    objects.insert(objects.end(), fake(device).buttonCount, GUID_Button);
    for (WORD index = 0; index < objects.size(); index++) {
        const GUID &type = objects[index];
        const DWORD kind = type == GUID_Button ? DIDFT_PSHBUTTON : type == GUID_POV ? DIDFT_POV : DIDFT_ABSAXIS;
        // The place in the list goes above the low eight bits, which hold the kind; setProperty
        // shifts it down again. Buttons follow the axes, so with three axes the first button is
        // object 3.
        const DIDEVICEOBJECTINSTANCEA object = {.guidType = type, .dwType = kind | DWORD{index} << 8};
        if ((kind & kinds) != 0 && callback(&object, context) == DIENUM_STOP) {
            break;
        }
    }
    return DI_OK;
}

HRESULT WINAPI setProperty(Device *device, const GUID &which, const DIPROPHEADER *header) {
    using std::to_string;
    // The DIPROP names are small numbers dressed up as GUID references, so only their addresses
    // may be compared; reading through one would crash.
    const bool isRange = &which == &DIPROP_RANGE;
    const bool isBufferSize = &which == &DIPROP_BUFFERSIZE;
    EXPECT_EQ(header->dwSize, isRange ? sizeof(DIPROPRANGE) : sizeof(DIPROPDWORD));
    EXPECT_EQ(header->dwHeaderSize, sizeof(DIPROPHEADER));
    EXPECT_EQ(header->dwHow, static_cast<DWORD>(isBufferSize ? DIPH_DEVICE : DIPH_BYID));

    const auto *range = reinterpret_cast<const DIPROPRANGE *>(header);
    const std::string value = isRange ? to_string(range->lMin) + " to " + to_string(range->lMax)
                                      : to_string(reinterpret_cast<const DIPROPDWORD *>(header)->dwData);
    const std::string name = isRange                      ? "range"
                             : isBufferSize               ? "buffer"
                             : &which == &DIPROP_DEADZONE ? "dead zone"
                                                          : "?";
    fake(device).settings.push_back(name + " " + to_string(header->dwObj >> 8) + ": " + value);
    // DI_POLLEDDEVICE is a success code, and the answer to the buffer size is where a device shows
    // that it must be polled. It takes precedence over a result set for "SetProperty".
    return isBufferSize && fake(device).polled ? DI_POLLEDDEVICE : resultOf("SetProperty");
}

HRESULT WINAPI acquire(Device *device) {
    fake(device).acquired = fake(device).pluggedIn;
    return fake(device).acquired ? DI_OK : DIERR_UNPLUGGED;
}

HRESULT WINAPI poll(Device *device) {
    // An unplugged device reports lost input even if it is not acquired either. The two reading
    // calls below take their result from here.
    return !fake(device).pluggedIn ? DIERR_INPUTLOST : !fake(device).acquired ? DIERR_NOTACQUIRED : DI_OK;
}

HRESULT WINAPI getDeviceState(Device *device, DWORD size, void *outState) {
    EXPECT_EQ(size, sizeof(DIJOYSTATE2));
    *static_cast<DIJOYSTATE2 *>(outState) = fake(device).state;
    return poll(device);
}

HRESULT WINAPI getDeviceData(Device *device, DWORD size, DIDEVICEOBJECTDATA *outEvents, DWORD *count, DWORD) {
    EXPECT_EQ(size, sizeof(DIDEVICEOBJECTDATA));
    // Leaves the queue alone, so that events survive until the device has been acquired again.
    if (poll(device) != DI_OK) {
        *count = 0;
        return poll(device);
    }
    // Empties the whole queue, including what does not fit. With 33 events and room for 32, the
    // last is dropped and DI_BUFFEROVERFLOW returned, which is also a success code and needs a
    // check of its own.
    const auto queue = std::exchange(fake(device).queue, {});
    *count = std::min(*count, static_cast<DWORD>(queue.size()));
    std::copy_n(queue.begin(), *count, outEvents);
    return *count < queue.size() ? DI_BUFFEROVERFLOW : DI_OK;
}

HRESULT WINAPI setDataFormat(Device *, const DIDATAFORMAT *format) {
    EXPECT_EQ(format->dwDataSize, sizeof(DIJOYSTATE2));
    return resultOf("SetDataFormat");
}

HRESULT WINAPI setCooperativeLevel(Device *, HWND, DWORD flags) {
    EXPECT_EQ(flags, DWORD{DISCL_NONEXCLUSIVE | DISCL_BACKGROUND});
    return resultOf("SetCooperativeLevel");
}

// Entries not named here are null, so a call that the library newly makes needs a fake in this
// table first.
IDirectInputDevice8AVtbl deviceTable = {.QueryInterface = queryInterface,
                                        .Release = releaseDevice,
                                        .EnumObjects = enumObjects,
                                        .SetProperty = setProperty,
                                        .Acquire = acquire,
                                        .GetDeviceState = getDeviceState,
                                        .GetDeviceData = getDeviceData,
                                        .SetDataFormat = setDataFormat,
                                        .SetCooperativeLevel = setCooperativeLevel,
                                        .Poll = poll};

// An instance's identifier is its place in the machine's list.
HRESULT WINAPI createDevice(IDirectInput8A *, const GUID &instance, Device **outDevice, IUnknown *) {
    FakeJoystick &joystick = *std::next(machine.joysticks.begin(), instance.Data1);
    joystick.lpVtbl = &deviceTable;
    return handOut(joystick, "CreateDevice", outDevice);
}

HRESULT WINAPI enumDevices(IDirectInput8A *, DWORD kind, LPDIENUMDEVICESCALLBACKA callback, void *context, DWORD) {
    EXPECT_EQ(kind, DWORD{DI8DEVCLASS_GAMECTRL});
    DWORD index = 0;
    for (const FakeJoystick &joystick : machine.joysticks) {
        // The index also counts unplugged joysticks, because createDevice uses it as the place in
        // the full list. "PIDVID" at the end of the product identifier marks the first field as
        // holding product and vendor.
        DIDEVICEINSTANCEA instance = {.guidInstance = {index++},
                                      .guidProduct = {joystick.product, 0, 0, {0, 0, 'P', 'I', 'D', 'V', 'I', 'D'}}};
        strncpy_safe(instance.tszProductName, joystick.name.c_str(), MAX_PATH);
        if (joystick.pluggedIn && callback(&instance, context) == DIENUM_STOP) {
            break;
        }
    }
    // A failure is returned only after the joysticks have been listed, so the caller may already
    // have opened them.
    return resultOf("EnumDevices");
}

ULONG WINAPI releaseDirectInput(IDirectInput8A *) {
    return 0;
}

HRESULT createDirectInput(DWORD version, const IID &interfaceID, void **outInterface) {
    static IDirectInput8AVtbl table = {
        .Release = releaseDirectInput, .CreateDevice = createDevice, .EnumDevices = enumDevices};
    static IDirectInput8A directInput = {&table};
    EXPECT_TRUE(version == 0x0800 && interfaceID == IID_IDirectInput8A);
    *outInterface = SUCCEEDED(resultOf("DirectInput8Create")) ? &directInput : nullptr;
    return resultOf("DirectInput8Create");
}

DWORD getState(DWORD slot, XINPUT_STATE *state, bool withGuideButton) {
    if (!machine.xInputPads[slot]) {
        return ERROR_DEVICE_NOT_CONNECTED;
    }
    state->Gamepad = *machine.xInputPads[slot];
    // The mask 0xFBFF clears bit 0x0400, the guide button.
    state->Gamepad.wButtons &= withGuideButton ? 0xFFFF : 0xFBFF;
    return ERROR_SUCCESS;
}

bool mayLoad(const char *path) {
    constexpr std::string_view FOLDER = "gamepad_stand_ins\\";
    std::string name = path;
    std::ranges::transform(name, name.begin(), [](char letter) { return static_cast<char>(tolower(letter)); });
    // Keeps what follows the folder, so that "bin\xinput1_3.dll" differs from "xinput1_3.dll". The
    // path has to contain the folder, since the result of rfind is not checked.
    name.erase(0, name.rfind(FOLDER) + FOLDER.size());
    // Noted before the verdict, so refused libraries appear in the list too.
    machine.librariesTried.push_back(name);
    return !machine.missingLibraries.contains(name);
}

constexpr struct {
    DWORD product;
    const char *name;
} RAW_DEVICES[] = {{RAW_PLAIN_PRODUCT, R"(\\?\HID#VID_1234&PID_5678#1)"},
                   {RAW_XINPUT_PRODUCT, R"(\\?\HID#VID_045E&PID_02EA&IG_00#2)"}};

UINT WINAPI getRawInputDeviceList(RAWINPUTDEVICELIST *outList, UINT *count, UINT) {
    *count = std::size(RAW_DEVICES);
    // A null list asks only for the count; the caller then comes back with room for that many.
    for (size_t index = 0; outList != nullptr && index < *count; index++) {
        outList[index] = {reinterpret_cast<HANDLE>(index), RIM_TYPEHID};
    }
    return outList != nullptr ? *count : 0;
}

UINT WINAPI getRawInputDeviceInfo(HANDLE handle, UINT what, void *outData, UINT *size) {
    const auto &device = RAW_DEVICES[reinterpret_cast<size_t>(handle)];
    if (what == RIDI_DEVICENAME) {
        return snprintf_safe(static_cast<char *>(outData), *size, "%s", device.name) + 1;
    }
    static_cast<RID_DEVICE_INFO *>(outData)->hid = {LOWORD(device.product), HIWORD(device.product)};
    return sizeof(RID_DEVICE_INFO);
}

} // namespace

// extern "C" keeps the exported name plain, as GetProcAddress looks it up by exactly this
// spelling.
extern "C" [[gnu::dllexport]] const StandInCalls standInCalls = {mayLoad, getState, createDirectInput};

auto *rawInputListSlot IMPORT_SLOT("GetRawInputDeviceList", "12") = getRawInputDeviceList;
auto *rawInputInfoSlot IMPORT_SLOT("GetRawInputDeviceInfoA", "16") = getRawInputDeviceInfo;
