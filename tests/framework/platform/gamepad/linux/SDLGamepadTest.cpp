// The Linux back end, with SDL's virtual joysticks.

#include "tests/framework/platform/gamepad/GamepadFixture.h"

#include <SDL.h>
#include <optional>

namespace {

// Plugged in while the object lives. A controller's buttons and axes have SDL's own numbers.
class VirtualPad {
public:
    // Makes one of two kinds. A controller gets 6 axes, 15 buttons and no hats; any other type
    // gets 2 axes, 10 buttons and 2 hats, and its own product number.
    explicit VirtualPad(SDL_JoystickType type = SDL_JOYSTICK_TYPE_GAMECONTROLLER) {
        const bool isController = type == SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        const SDL_VirtualJoystickDesc description = {.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                                     .type = static_cast<Uint16>(type),
                                                     .naxes = static_cast<Uint16>(isController ? 6 : 2),
                                                     .nbuttons = static_cast<Uint16>(isController ? 15 : 10),
                                                     .nhats = static_cast<Uint16>(isController ? 0 : 2),
                                                     .vendor_id = 0x1234,
                                                     .product_id = static_cast<Uint16>(isController ? 0x1111 : 0x5678),
                                                     .name = isController ? "Pad" : "Stick"};
        // Attaching returns the device index that opening needs. If it fails, opening fails as
        // well, and the check below prints SDL's message.
        joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
        EXPECT_NE(joystick, nullptr) << SDL_GetError();
    }

    // A copy would detach and close the same joystick a second time.
    VirtualPad(const VirtualPad &) = delete;

    ~VirtualPad() {
        // Detaching needs a device index, and indices shift as other pads come and go. The
        // instance ID stays the same, so it is used to find the present index. The joystick is
        // closed last because its ID is read from the open handle.
        for (int index = 0; index < SDL_NumJoysticks(); index++) {
            if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(joystick)) {
                SDL_JoystickDetachVirtual(index);
            }
        }
        SDL_JoystickClose(joystick);
    }

    void button(int index, bool pressed) { SDL_JoystickSetVirtualButton(joystick, index, pressed); }
    void axis(int index, Sint16 position) { SDL_JoystickSetVirtualAxis(joystick, index, position); }
    void hat(int index, Uint8 directions) { SDL_JoystickSetVirtualHat(joystick, index, directions); }

private:
    SDL_Joystick *joystick;
};

class SDLGamepadTest : public GamepadFixture {
protected:
    SDLGamepadTest() {
        // Hides the real pads of whoever runs the tests.
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x1234/0x1111,0x1234/0x5678");
        // The base class has registered its callbacks by now, so they are in place before a pad
        // can be found.
        Gamepad_init();
    }
};

} // namespace

TEST_F(SDLGamepadTest, AControllerHasXInputsIdentityAndButtons) {
    VirtualPad pad;
    // SDL's range of -32768 to 32767 is stretched over -1 to 1, so a stick resting at 0 lies half
    // a step above the middle: 32768 * 2 / 65535 - 1 = 1.52588e-05. The last two axes are the
    // triggers, which rest at their lower end.
    EXPECT_EQ(poll(),
              (Events{"attach XInput Controller 1", "axis 0: 0 > 1.52588e-05", "axis 1: 0 > 1.52588e-05",
                      "axis 2: 0 > 1.52588e-05", "axis 3: 0 > 1.52588e-05", "axis 4: 0 > -1", "axis 5: 0 > -1"}));
    EXPECT_EQ(describeDevice(0), "XInput Controller 1 045E:028E, 6 axes, 15 buttons");

    // The expected number is the place in this list, from 0 for "dpup" to 14 for "guide", while
    // the pad is pressed by SDL's own number for the name. Buttons stay down, so each poll must
    // report just the new one.
    unsigned buttonID = 0;
    for (const char *name : {"dpup", "dpdown", "dpleft", "dpright", "start", "back", "leftstick", "rightstick",
                             "leftshoulder", "rightshoulder", "a", "b", "x", "y", "guide"}) {
        pad.button(SDL_GameControllerGetButtonFromString(name), true);
        EXPECT_EQ(poll(), Events{"down " + std::to_string(buttonID++)}) << name;
    }
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    // Input needs no detection once the pad is attached.
    Gamepad_processEvents();
    EXPECT_EQ(takeEvents(), Events{"up 10"});
}

TEST_F(SDLGamepadTest, AControllersAxesReachBothEndsWithUpPositive) {
    VirtualPad pad;
    poll();
    // The vertical axes, 1 and 3, are turned round: SDL counts downwards as positive.
    const float atSDLMaximum[] = {1, -1, 1, -1, 1, 1};
    for (int axis = 0; axis < 6; axis++) {
        pad.axis(axis, SDL_JOYSTICK_AXIS_MAX);
        EXPECT_EQ(poll().size(), 1u);
        EXPECT_EQ(Gamepad_deviceAtIndex(0)->axisStates[axis], atSDLMaximum[axis]) << axis;
        pad.axis(axis, SDL_JOYSTICK_AXIS_MIN);
        poll();
        // The comparison is exact, so the turned axes must reach 1 and -1 in full, although SDL's
        // range has one step more on the negative side.
        EXPECT_EQ(Gamepad_deviceAtIndex(0)->axisStates[axis], -atSDLMaximum[axis]) << axis;
    }
}

TEST_F(SDLGamepadTest, AnyOtherPadKeepsItsIdentityAndHasItsHatsAfterItsAxes) {
    std::optional<VirtualPad> pad(SDL_JOYSTICK_TYPE_FLIGHT_STICK);
    poll();
    // Two real axes and two for each of the two hats. The first hat is found at axes 2 and 3, the
    // second at 4 and 5.
    EXPECT_EQ(describeDevice(0), "Stick 1234:5678, 6 axes, 10 buttons");

    pad->button(9, true);
    pad->axis(1, SDL_JOYSTICK_AXIS_MIN);
    pad->hat(0, SDL_HAT_RIGHT);
    // The real axis starts from its resting value just above 0, whereas a hat's axis starts from
    // exactly 0.
    EXPECT_EQ(poll(), (Events{"down 9", "axis 1: 1.52588e-05 > -1", "axis 2: 0 > 1"}));

    const struct {
        Uint8 directions;
        float horizontal, vertical;
    } positions[] = {{SDL_HAT_UP, 0, -1},       {SDL_HAT_RIGHTUP, 1, -1}, {SDL_HAT_RIGHT, 1, 0},
                     {SDL_HAT_RIGHTDOWN, 1, 1}, {SDL_HAT_DOWN, 0, 1},     {SDL_HAT_LEFTDOWN, -1, 1},
                     {SDL_HAT_LEFT, -1, 0},     {SDL_HAT_LEFTUP, -1, -1}, {SDL_HAT_CENTERED, 0, 0}};
    // Here up is negative, unlike on a controller's sticks. The centre comes last and must bring
    // both axes back to 0.
    for (const auto &[directions, horizontal, vertical] : positions) {
        pad->hat(1, directions);
        poll();
        const float *axes = Gamepad_deviceAtIndex(0)->axisStates;
        EXPECT_EQ(std::pair(axes[4], axes[5]), std::pair(horizontal, vertical)) << int{directions};
    }

    pad.reset();
    EXPECT_EQ(poll(), Events{"remove Stick"});
}

TEST_F(SDLGamepadTest, AFifthControllerWaitsForASlot) {
    std::optional<VirtualPad> pads[5];
    for (auto &pad : pads) {
        pad.emplace();
    }
    poll();
    // There are four slots for XInput controllers, so the fifth pad is plugged in but not listed.
    EXPECT_EQ(Gamepad_numDevices(), 4u);

    pads[1].reset();
    // The slot becomes free in this poll, but the waiting pad is not attached until the next one.
    EXPECT_EQ(poll(), Events{"remove XInput Controller 2"});
    // Pressed while the pad is still waiting; the press must be seen once it is attached.
    pads[4]->button(SDL_CONTROLLER_BUTTON_A, true);
    poll();
    // The new pad takes over the free number 2, but stands at the end of the list, at index 3. The
    // check has to stop the test on failure, since the next line uses the device at that index.
    ASSERT_EQ(describeDevice(3), "XInput Controller 2 045E:028E, 6 axes, 15 buttons");
    EXPECT_TRUE(Gamepad_deviceAtIndex(3)->buttonStates[XINPUT_BUTTON_A]);
}

TEST_F(SDLGamepadTest, PadsAreFoundAgainAfterAShutdown) {
    const VirtualPad pad, stick(SDL_JOYSTICK_TYPE_FLIGHT_STICK);
    poll();
    Gamepad_shutdown();
    Gamepad_init();
    // Init finds the plugged pads by itself, without a poll, and numbers the controller from 1
    // again.
    EXPECT_EQ(takeEvents(), (Events{"attach XInput Controller 1", "attach Stick"}));
}
