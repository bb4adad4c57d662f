#pragma once

// What the stand-in libraries tell the Windows back end.

#define CINTERFACE // interfaces as plain tables, of which only the used entries need filling
#define DIRECTINPUT_VERSION 0x0800

#include "tests/framework/platform/gamepad/GamepadFixture.h"

#include <dinput.h>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <xinput.h>

// Products in the raw-input device list. Only the first has an XInput driver.
inline constexpr DWORD RAW_XINPUT_PRODUCT = 0x02EA045E;
inline constexpr DWORD RAW_PLAIN_PRODUCT = 0x56781234;

// Like a real one, it cannot be read until it has been acquired.
struct FakeJoystick : IDirectInputDevice8A {
    std::string name = "Stick";
    DWORD product = RAW_PLAIN_PRODUCT; // with the vendor in the low half
    std::vector<GUID> axes = {GUID_XAxis, GUID_YAxis, GUID_POV};
    unsigned buttonCount = 10;
    bool polled = false;
    bool pluggedIn = true;

    DIJOYSTATE2 state = {.rgdwPOV = {~0ul, ~0ul, ~0ul, ~0ul}}; // read when polled
    std::vector<DIDEVICEOBJECTDATA> queue;                     // read otherwise

    bool acquired = false;
    int references = 0;
    std::vector<std::string> settings; // "range 1: -5 to 5"
};

struct FakeMachine {
    std::set<std::string> missingLibraries;  // as in `librariesTried`
    std::vector<std::string> librariesTried; // "xinput1_4.dll", "bin\xinput1_3.dll"
    std::map<std::string, HRESULT> results;  // by the name of a DirectInput call; DI_OK for any other
    std::optional<XINPUT_GAMEPAD> xInputPads[4];
    std::list<FakeJoystick> joysticks;
};

extern FakeMachine machine;

// Starts each test on a machine without pads, and with no library loaded.
class WindowsGamepadFixture : public GamepadFixture {
protected:
    void TearDown() override;
};
