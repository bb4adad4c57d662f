#pragma once

#include "framework/platform/gamepad/Gamepad.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Events = std::vector<std::string>;

// Writes down every callback, and shuts the library down afterwards. The clock goes up by one at each reading.
class GamepadFixture : public testing::Test {
protected:
    GamepadFixture();
    void TearDown() override;

    // What was reported since the last call: "attach Name", "down 3", "up 3", "axis 1: 0 > -1", "remove Name".
    Events takeEvents();

    // The same after one poll, made as the game makes it.
    Events poll();

    // "Name 045E:028E, 6 axes, 15 buttons"
    static std::string describeDevice(unsigned index);

    std::vector<double> timestamps;
    std::function<void()> onEvent = [] {};

private:
    static void note(void *context, const std::string &event, double timestamp = 0);

    Events events;
};
