// The rules that every back end shares.

#include "tests/framework/platform/gamepad/GamepadFixture.h"
#include "tests/support/scripted/gamepads/ScriptedGamepad.h"

#include <optional>

namespace {

using GamepadTest = GamepadFixture;

// Vendor, product, two axes and three buttons, in that order.
GamepadModel stick(const char *name) {
    return {name, 0x1234, 0x5678, 2, 3};
}

} // namespace

TEST_F(GamepadTest, SeesPadsOnlyBetweenInitAndShutdown) {
    // The second pad is made without a model and shows up as an XInput controller.
    const ScriptedGamepad first(stick("Stick")), second;
    // The second round shows that a shutdown leaves the library ready for another start, with the
    // pads still plugged in.
    for (int round = 0; round < 2; round++) {
        EXPECT_EQ(poll(), Events{});
        Gamepad_init();
        // A repeated init has no effect; otherwise the attach lines would come twice.
        Gamepad_init();
        EXPECT_EQ(takeEvents(), (Events{"attach Stick", "attach XInput Controller 1"}));
        EXPECT_EQ(describeDevice(0), "Stick 1234:5678, 2 axes, 3 buttons");
        EXPECT_EQ(describeDevice(1), "XInput Controller 1 045E:028E, 6 axes, 15 buttons");
        EXPECT_EQ(describeDevice(2), "none");
        Gamepad_shutdown();
        EXPECT_EQ(Gamepad_numDevices(), 0u);
    }
}

TEST_F(GamepadTest, ARemovalSkipsNoOtherPadAndItsIDIsNotReused) {
    std::optional<ScriptedGamepad> first(stick("First")), second(stick("Second"));
    ScriptedGamepad third(stick("Third"));
    Gamepad_init();
    takeEvents();
    const unsigned thirdID = Gamepad_deviceAtIndex(2)->deviceID;

    // The two pads are neighbours. Once the first is taken out the second moves to its index, so a
    // loop that simply went on to the next index would miss it.
    first.reset();
    second.reset();
    third.press(2);
    EXPECT_EQ(poll(), (Events{"remove First", "remove Second", "down 2"}));
    first.emplace(stick("First"));
    EXPECT_EQ(poll(), Events{"attach First"});
    // The list closes up, so the third pad is now at index 0, and the returning one is added
    // behind it with a new ID.
    EXPECT_EQ(Gamepad_deviceAtIndex(0)->deviceID, thirdID);
    EXPECT_EQ(Gamepad_deviceAtIndex(1)->deviceID, thirdID + 1);
}

TEST_F(GamepadTest, ReportsOnlyChangesAndKeepsTheStateWithoutCallbacks) {
    ScriptedGamepad pad(stick("Stick"));
    Gamepad_init();
    pad.moveAxis(1, 0.5f);
    pad.press(0);
    // The button is reported before the axis although the axis was moved first.
    EXPECT_EQ(poll(), (Events{"attach Stick", "down 0", "axis 1: 0 > 0.5"}));
    EXPECT_EQ(poll(), Events{});

    Gamepad_buttonDownFunc(nullptr, nullptr);
    pad.press(1);
    EXPECT_EQ(poll(), Events{});
    pad.release(1);
    // The press went unreported but was stored; without that, the release would be no change and
    // give no line.
    EXPECT_EQ(poll(), Events{"up 1"});
}

TEST_F(GamepadTest, PollingFromACallbackDoesNothing) {
    ScriptedGamepad pad(stick("Stick"));
    const ScriptedGamepad other(stick("Other"));
    Gamepad_init();
    takeEvents();
    const ScriptedGamepad late(stick("Late"));
    // There is something to find in both nested calls: "Late" waits to be attached, and button 0
    // has just been pressed. Neither may be reported from inside a callback.
    onEvent = [&] {
        pad.press(0);
        Gamepad_detectDevices();
        Gamepad_processEvents();
    };
    pad.press(1);
    Gamepad_processEvents();
    EXPECT_EQ(takeEvents(), Events{"down 1"});

    Gamepad_removeDevice(Gamepad_deviceAtIndex(1)); // as a back end does during detection
    // The hook ran again during this removal, and still "Late" was not attached.
    EXPECT_EQ(takeEvents(), Events{"remove Other"});
}

TEST_F(GamepadTest, AHatIsTwoAxesWithUpNegative) {
    const ScriptedGamepad pad(stick("Stick"));
    Gamepad_init();
    GamepadDevice *device = Gamepad_deviceAtIndex(0);
    const struct {
        // In hundredths of a degree, clockwise from up: 9000 is right, 18000 is down. Only the
        // four exact directions leave an axis at 0, so 8999 is already up and right. Both 0xFFFF
        // and 0xFFFFFFFF mean that the hat is centred.
        unsigned angle;
        float horizontal, vertical;
    } cases[] = {
        {0, 0, -1},     {1, 1, -1},      {8999, 1, -1},   {9000, 1, 0},       {9001, 1, 1},
        {17999, 1, 1},  {0xFFFF, 0, 0},  {18000, 0, 1},   {18001, -1, 1},     {26999, -1, 1},
        {27000, -1, 0}, {27001, -1, -1}, {35999, -1, -1}, {0xFFFFFFFF, 0, 0},
    };
    for (const auto &[angle, horizontal, vertical] : cases) {
        updatePOVAxisValues(device, 0, angle, 0);
        EXPECT_EQ(device->axisStates[0], horizontal) << angle;
        EXPECT_EQ(device->axisStates[1], vertical) << angle;
    }
}
