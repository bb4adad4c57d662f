/*
 * Checks how XInput pads are reported, and how they share the device list with DirectInput
 * joysticks. A test fills one of the four slots of `machine`, starts the library and compares the
 * events of each poll. The later tests withhold libraries to reach the fallbacks.
 */
#include "tests/framework/platform/gamepad/windows/FakeMachine.h"
#include "tests/support/Output.h"

namespace {

using XInputPadsTest = WindowsGamepadFixture;

void plugInJoystick(const char *name, DWORD product) {
    machine.joysticks.push_back({.name = name, .product = product});
}

} // namespace

TEST_F(XInputPadsTest, ReportsTheRestPositionThenEachAxisOverItsRange) {
    XINPUT_GAMEPAD &pad = machine.xInputPads[2].emplace();
    Gamepad_init();
    EXPECT_EQ(describeDevice(0), "XInput Controller 3 045E:028E, 6 axes, 15 buttons");
    // Slot 2 is named Controller 3, counting from one. Sticks rest at 1 / 65535 and not at 0,
    // while a released trigger is the low end of its range, -1.
    EXPECT_EQ(poll(),
              (Events{"attach XInput Controller 3", "axis 0: 0 > 1.52588e-05", "axis 1: 0 > 1.52588e-05",
                      "axis 2: 0 > 1.52588e-05", "axis 3: 0 > 1.52588e-05", "axis 4: 0 > -1", "axis 5: 0 > -1"}));

    // A trigger at 51 gives 51 / 255 * 2 - 1 = -0.6. A stick at -16384 gives 16384 / 65535 * 2 - 1
    // = -0.499992. The untouched sThumbRX, axis 2, must stay silent.
    pad = {.bLeftTrigger = 255, .bRightTrigger = 51, .sThumbLX = -32768, .sThumbLY = 32767, .sThumbRY = -16384};
    EXPECT_EQ(poll(), (Events{"axis 0: 1.52588e-05 > -1", "axis 1: 1.52588e-05 > 1", "axis 3: 1.52588e-05 > -0.499992",
                              "axis 4: -1 > 1", "axis 5: -1 > -0.6"}));
}

TEST_F(XInputPadsTest, NumbersTheButtonsAndReadsTheClockForEach) {
    XINPUT_GAMEPAD &pad = machine.xInputPads[0].emplace();
    Gamepad_init();
    poll();
    unsigned buttonID = 0;
    // Bits 10 and 11 are skipped in the numbering, and bit 10, the guide button, comes last as
    // button 14. Pressed buttons stay down, so each poll must report just the new one.
    for (const int bit : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 10}) {
        pad.wButtons |= static_cast<WORD>(1 << bit);
        EXPECT_EQ(poll(), Events{"down " + std::to_string(buttonID++)});
    }
    pad.wButtons ^= XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_X;
    // A different number of events would make the timestamps below unreadable, hence ASSERT.
    ASSERT_EQ(poll(), (Events{"up 10", "up 12"}));
    EXPECT_LT(timestamps[0], timestamps[1]);
}

TEST_F(XInputPadsTest, WhicheverCallMissesAPadFirstRemovesIt) {
    Gamepad_init();
    // The second round uses the same slot, so a removed pad must also be able to return.
    for (const auto firstToLook : {Gamepad_detectDevices, Gamepad_processEvents}) {
        machine.xInputPads[0].emplace();
        poll();
        EXPECT_EQ(Gamepad_numDevices(), 1u);
        machine.xInputPads[0].reset();
        firstToLook();
        EXPECT_EQ(takeEvents(), Events{"remove XInput Controller 1"});
        EXPECT_EQ(poll(), Events{});
    }
}

TEST_F(XInputPadsTest, APadIsListedOnceAndAgainAfterAShutdown) {
    // The raw-input list knows only the last of these products, so the other three must be
    // recognised by their numbers alone. All four are left to XInput, and only "Stick" is attached
    // through DirectInput.
    for (const DWORD product : {0x028E045Eul, 0x02A1045Eul, 0x11FF28DEul, RAW_XINPUT_PRODUCT}) {
        plugInJoystick("Twin", product);
    }
    plugInJoystick("Stick", RAW_PLAIN_PRODUCT);
    machine.xInputPads[0].emplace();
    for (int round = 0; round < 2; round++) {
        Gamepad_init();
        Gamepad_detectDevices();
        EXPECT_EQ(takeEvents(), (Events{"attach Stick", "attach XInput Controller 1"}));
        Gamepad_shutdown();
    }
}

TEST_F(XInputPadsTest, AnOlderLibraryGivesEverythingButTheGuideButton) {
    machine.missingLibraries = {"xinput1_4.dll"};
    XINPUT_GAMEPAD &pad = machine.xInputPads[0].emplace();
    EXPECT_EQ(errorsOf(Gamepad_init), "");
    poll();
    // B is button 11; the guide bit, set at the same time, must not produce "down 14".
    pad.wButtons = XINPUT_GAMEPAD_B | 0x0400;
    EXPECT_EQ(poll(), Events{"down 11"});
}

TEST_F(XInputPadsTest, WithoutALibraryThePadsComeThroughDirectInput) {
    machine.missingLibraries = {"xinput1_4.dll", "xinput1_3.dll", "bin\\xinput1_3.dll"};
    machine.xInputPads[0].emplace();
    // This product is passed over while XInput works, but has to be accepted once no XInput
    // library loads.
    plugInJoystick("Twin", 0x028E045E);
    EXPECT_EQ(errorsOf(Gamepad_init),
              "Gamepad_init couldn't load XInput1_4.dll or XInput1_3.dll; proceeding with DInput only\n");
    EXPECT_EQ(machine.librariesTried, (Events{"xinput1_4.dll", "xinput1_3.dll", "bin\\xinput1_3.dll", "dinput8.dll"}));
    EXPECT_EQ(poll(), Events{"attach Twin"});
}
