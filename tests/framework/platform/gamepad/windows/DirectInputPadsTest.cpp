/*
 * Runs the gamepad library against scripted DirectInput joysticks and compares the events it
 * reports with an expected list. A test prepares `stick` or the machine, starts the library, makes
 * changes and polls. Each change goes both into the device state and into the event queue, so one
 * test body serves a polled device, read from the state, and a buffered one, read from the queue.
 * Axes and buttons are set before start(), because the device is listed and set up there.
 */
#include "tests/framework/platform/gamepad/windows/FakeMachine.h"
#include "tests/support/Output.h"

#include <algorithm>

namespace {

// Offsets in the joystick state.
constexpr DWORD X = 0, Y = 4, SLIDER_1 = 28, HAT_0 = 32, HAT_3 = 44, BUTTON_0 = 48;

class DirectInputPadsTest : public WindowsGamepadFixture {
protected:
    void start() {
        Gamepad_init();
        poll();
    }

    // Changes the state, and queues the event for it.
    void change(DWORD offset, LONG data, DWORD milliseconds = 0) {
        // A button takes one byte of the state and everything else four; writing four for a button
        // would overwrite its three neighbours.
        const bool isButton = offset >= BUTTON_0 && offset < BUTTON_0 + 128;
        memcpy(reinterpret_cast<char *>(&stick.state) + offset, &data, isButton ? 1 : sizeof(data));
        stick.queue.push_back({.dwOfs = offset, .dwData = static_cast<DWORD>(data), .dwTimeStamp = milliseconds});
    }

    // The machine keeps joysticks in a std::list, so this reference stays valid when a test adds
    // another one.
    FakeJoystick &stick = machine.joysticks.emplace_back();
};

// Runs once with a polled device and once with a buffered one.
class EitherDirectInputPadTest : public DirectInputPadsTest, public testing::WithParamInterface<bool> {
protected:
    EitherDirectInputPadTest() { stick.polled = GetParam(); }

    // Only a polled device has reported its rest position by now.
    static std::string axisMove(int axisID, const char *value) {
        // The range -32768 to 32767 has no exact middle, so a resting 0 becomes (0 + 32768) /
        // 65535 * 2 - 1 = 1.52588e-05. A buffered axis stays at its initial 0 until an event
        // comes.
        return "axis " + std::to_string(axisID) + (GetParam() ? ": 1.52588e-05 > " : ": 0 > ") + value;
    }
};

INSTANTIATE_TEST_SUITE_P(Polled, EitherDirectInputPadTest, testing::Bool());

std::string warning(const char *call) {
    return std::string("Warning: ") + call + " returned 0x80004005\n";
}

} // namespace

TEST_P(EitherDirectInputPadTest, ReportsButtonsAxesHatsAndRemoval) {
    start();
    // The hat counts as two axes, numbered after X and Y. Only the two real axes are given a range
    // and a dead zone.
    EXPECT_EQ(describeDevice(0), "Stick 1234:5678, 4 axes, 10 buttons");
    EXPECT_EQ(stick.settings, (Events{"buffer 0: 32", "range 0: -32768 to 32767", "dead zone 0: 0",
                                      "range 1: -32768 to 32767", "dead zone 1: 0"}));

    change(BUTTON_0 + 9, 0x80);
    change(X, -32768);
    change(Y, 32767);
    change(HAT_0, 9000);
    EXPECT_EQ(poll(), (Events{"down 9", axisMove(0, "-1"), axisMove(1, "1"), "axis 2: 0 > 1"}));

    // The fake keeps its queue while it is not acquired, so both changes must still arrive in this
    // poll. 13500 is down and right: axis 2 stays at 1 and only axis 3 moves.
    stick.acquired = false;
    change(BUTTON_0 + 9, 0);
    change(HAT_0, 13500);
    EXPECT_EQ(poll(), (Events{"up 9", "axis 3: 0 > 1"}));

    stick.pluggedIn = false;
    EXPECT_EQ(poll(), Events{"remove Stick"});
    EXPECT_EQ(stick.references, 0);
}

TEST_P(EitherDirectInputPadTest, AxesAreNumberedAsTheyAreListed) {
    stick.axes = {GUID_RzAxis, GUID_Unknown, GUID_RyAxis, GUID_RxAxis, GUID_ZAxis, GUID_Slider};
    start();
    // GUID_Unknown uses up number 1 although no offset leads to it, so Ry, third in the list, is
    // axis 2.
    for (const auto &[offset, axisID] : {std::pair{20, 0}, {16, 2}, {12, 3}, {8, 4}, {24, 5}}) {
        change(offset, 32767);
        EXPECT_EQ(poll(), Events{axisMove(axisID, "1")});
    }
    EXPECT_EQ(Gamepad_deviceAtIndex(0)->axisStates[1], 0);
}

TEST_P(EitherDirectInputPadTest, ControlsThatTheStateHasNoRoomForStaySilent) {
    // Five hats take axes 0 to 9 and three sliders 10 to 12. HAT_3 therefore moves axis 6 or 7,
    // and SLIDER_1 moves axis 11.
    stick.axes = {GUID_POV, GUID_POV, GUID_POV, GUID_POV, GUID_POV, GUID_Slider, GUID_Slider, GUID_Slider};
    stick.buttonCount = 300;
    start();
    EXPECT_EQ(describeDevice(0), "Stick 1234:5678, 13 axes, 300 buttons");

    change(BUTTON_0, 0x80);       // where a fifth hat would be
    change(BUTTON_0 + 127, 0x80); // the last button
    change(BUTTON_0 + 128, -1);   // a velocity
    change(HAT_0, 27000);         // where a third slider would be
    change(HAT_3, 0);
    change(SLIDER_1, 32767);
    EXPECT_EQ(poll(), (Events{"down 0", "down 127", "axis 0: 0 > -1", "axis 7: 0 > -1", axisMove(11, "1")}));
}

TEST_F(DirectInputPadsTest, ABufferedTapBetweenTwoPollsKeepsItsOwnTimes) {
    start();
    change(BUTTON_0, 0x80, 1500);
    change(BUTTON_0, 0, 1750);
    EXPECT_EQ(poll(), (Events{"down 0", "up 0"}));
    EXPECT_EQ(timestamps, (std::vector{1.5, 1.75}));
}

TEST_F(DirectInputPadsTest, AnOverflowStartsTheDeviceAfresh) {
    start();
    // These events release a button that is already up, so 32 of them fill the buffer without a
    // report. The 33rd makes the fake answer DI_BUFFEROVERFLOW.
    stick.queue.resize(32, {.dwOfs = BUTTON_0});
    EXPECT_EQ(poll(), Events{});
    stick.queue.resize(33, {.dwOfs = BUTTON_0});
    EXPECT_EQ(poll(), Events{"remove Stick"});
    EXPECT_EQ(poll(), Events{"attach Stick"});
}

TEST_F(DirectInputPadsTest, TwoPadsOfOneModelAreTwoDevices) {
    start();
    machine.joysticks.emplace_back();
    EXPECT_EQ(poll(), Events{"attach Stick"});
    EXPECT_EQ(Gamepad_numDevices(), 2u);
}

TEST_F(DirectInputPadsTest, EachFailingCallWarnsAndOnlySomeCostTheDevice) {
    const std::string axisWarning = warning("IDIrectInputDevice8_SetProperty");
    const struct {
        const char *call;
        std::string warnings;
        bool listed;
    } cases[] = {
        {"EnumDevices", warning("IDirectInput_EnumDevices"), true},
        {"DirectInput8Create", warning("DirectInput8Create"), false},
        {"CreateDevice", warning("IDirectInput8_CreateDevice"), false},
        {"QueryInterface", warning("IDirectInputDevice8_QueryInterface"), false},
        {"SetCooperativeLevel", warning("IDirectInputDevice8_SetCooperativeLevel"), true},
        {"SetDataFormat", warning("IDirectInputDevice8_SetDataFormat"), true},
        {"SetProperty", warning("IDirectInputDevice8_SetProperty") + axisWarning + axisWarning, true},
    };
    // With a single axis SetProperty runs three times: for the buffer, the range and the dead
    // zone. The XInput pad stays listed throughout, so losing the joystick leaves a count of 1.
    stick.axes = {GUID_XAxis};
    machine.xInputPads[0].emplace();
    for (const auto &[call, warnings, listed] : cases) {
        machine.results = {{call, E_FAIL}};
        EXPECT_EQ(errorsOf(Gamepad_init), warnings);
        EXPECT_EQ(Gamepad_numDevices(), listed ? 2u : 1u) << call;

        stick.queue = {{.dwOfs = BUTTON_0, .dwData = 0x80}};
        Gamepad_processEvents();
        EXPECT_EQ(std::ranges::count(takeEvents(), "down 0"), listed ? 1 : 0) << call;
        Gamepad_shutdown();
    }
}

TEST_F(DirectInputPadsTest, WithoutTheLibraryTheProgramAborts) {
    constexpr int EXIT_CODE_OF_ABORT = 3;
    machine.missingLibraries = {"dinput8.dll"};
    EXPECT_EXIT(Gamepad_init(), testing::ExitedWithCode(EXIT_CODE_OF_ABORT),
                "Gamepad_init fatal error: Couldn't load DINPUT8.dll");
}
