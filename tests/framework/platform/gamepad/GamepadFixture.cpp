/*
 * Turns the callbacks of the gamepad library into lines of text that tests can compare. The
 * constructor registers one function for each kind of event and passes the fixture as context;
 * each of them formats its event and hands it to note, which stores the line and then runs the
 * test's own hook. The library itself is not started here, so a test or a derived fixture has to
 * call Gamepad_init.
 */
#include "tests/framework/platform/gamepad/GamepadFixture.h"

#include "framework/core/utilities/SafeStrings.h"
#include "framework/platform/shell/Shell.h"

#include <utility>

double Shell_getCurrentTime() {
    // Not reset between tests, so timestamps can be compared with each other but not with fixed
    // numbers.
    static double readings;
    return ++readings;
}

GamepadFixture::GamepadFixture() {
    using std::string, std::to_string;
    Gamepad_deviceAttachFunc([](GamepadDevice *pad, void *self) { note(self, string("attach ") + pad->description); },
                             this);
    Gamepad_deviceRemoveFunc([](GamepadDevice *pad, void *self) { note(self, string("remove ") + pad->description); },
                             this);
    Gamepad_buttonDownFunc(
        [](GamepadDevice *pad, unsigned buttonID, double timestamp, void *self) {
            // The pad's state has to be up to date before the callback runs, and the same is
            // checked for axes below.
            EXPECT_TRUE(pad->buttonStates[buttonID]);
            note(self, "down " + to_string(buttonID), timestamp);
        },
        this);
    Gamepad_buttonUpFunc([](GamepadDevice *, unsigned buttonID, double timestamp,
                            void *self) { note(self, "up " + to_string(buttonID), timestamp); },
                         this);
    Gamepad_axisMoveFunc(
        [](GamepadDevice *pad, unsigned axisID, float value, float lastValue, double timestamp, void *self) {
            EXPECT_EQ(pad->axisStates[axisID], value);
            char text[64];
            // Six significant digits at most, so 1/65535 is written as 1.52588e-05.
            snprintf_safe(text, sizeof(text), "axis %u: %g > %g", axisID, lastValue, value);
            note(self, text, timestamp);
        },
        this);
}

void GamepadFixture::TearDown() {
    Gamepad_shutdown();
}

void GamepadFixture::note(void *context, const std::string &event, double timestamp) {
    auto *self = static_cast<GamepadFixture *>(context);
    self->events.push_back(event);
    self->timestamps.push_back(timestamp);
    // Comes last, so the event is already stored if the hook calls back into the library.
    self->onEvent();
}

Events GamepadFixture::takeEvents() {
    return std::exchange(events, {});
}

Events GamepadFixture::poll() {
    timestamps.clear();
    // Detection goes first, so a new pad can be attached and report its input in the same poll.
    Gamepad_detectDevices();
    Gamepad_processEvents();
    return takeEvents();
}

std::string GamepadFixture::describeDevice(unsigned index) {
    const GamepadDevice *pad = Gamepad_deviceAtIndex(index);
    char text[320] = "none";
    if (pad != nullptr) {
        snprintf_safe(text, sizeof(text), "%s %04X:%04X, %u axes, %u buttons", pad->description, pad->vendorID,
                      pad->productID, pad->numAxes, pad->numButtons);
    }
    return text;
}
