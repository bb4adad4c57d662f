/*
 * Checks the desktop shell against replacements for its surroundings: a power status taken from a
 * variable, and a script that PATH offers as xdg-open. The cursors are tried on SDL's own x11
 * video.
 */
#include "framework/platform/shell/Shell.h"
#include "framework/platform/shell/linux/SDLShell.h"
#include "tests/support/Environment.h"
#include "tests/support/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

SDLShell sdlShell;

namespace {

constexpr int PATIENCE_MILLISECONDS = 60000;

struct Power {
    SDL_PowerState reported;
    int percentage;
    ShellBatteryState state;
    float level;
};

Power power;

} // namespace

// Stands in for SDL's.
SDL_PowerState SDL_GetPowerInfo(int *, int *outPercentage) {
    if (outPercentage != nullptr) {
        *outPercentage = power.percentage;
    }
    return power.reported;
}

TEST(DesktopTest, TheBatteryFollowsThePowerStatus) {
    for (const Power &example : {Power{SDL_POWERSTATE_UNKNOWN, -1, BATTERY_STATE_UNKNOWN, -1},
                                 Power{SDL_POWERSTATE_NO_BATTERY, -1, BATTERY_STATE_NOT_PRESENT, -1},
                                 Power{SDL_POWERSTATE_ON_BATTERY, 0, BATTERY_STATE_DISCHARGING, 0},
                                 Power{SDL_POWERSTATE_CHARGING, 50, BATTERY_STATE_CHARGING, 0.5f},
                                 Power{SDL_POWERSTATE_CHARGED, 100, BATTERY_STATE_CHARGED, 1}}) {
        // SDL_GetPowerInfo above answers from here, so a percentage of 50 must come out as a level
        // of 0.5, while -1 stays -1.
        power = example;
        EXPECT_EQ(Shell_getBatteryState(), example.state);
        EXPECT_EQ(Shell_getBatteryLevel(), example.level);
    }
}

TEST(DesktopTest, AnAddressReachesItsHandlerWholeAndNeverAsAnOption) {
    TemporaryFolder folder;
    const std::string handler = folder.path("xdg-open");
    const std::string pipe = handler + ".arguments";
    // The script writes the number of its arguments and the first of them to the pipe beside it. A
    // number of 1 shows that the blank and the semicolon did not split the address.
    putFile(handler, "#!/bin/sh\necho \"$# $1\" >\"$0.arguments\"\n");
    ASSERT_EQ(chmod(handler.c_str(), S_IRWXU), 0);
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    // Open for writing as well, so that open does not wait for the script and the pipe reports no
    // hang-up between the two addresses.
    pollfd answer = {open(pipe.c_str(), O_RDWR), POLLIN};
    ScopedVariable path("PATH", folder.path().c_str());

    for (const auto &[url, expected] :
         {std::pair{"https://example.org/?a b;$c", "1 https://example.org/?a b;$c"}, {"--manual", "1 ./--manual"}}) {
        Shell_openURL(url);
        // If the handler does not run, the test fails after a minute instead of waiting in read
        // forever.
        ASSERT_EQ(poll(&answer, 1, PATIENCE_MILLISECONDS), 1);
        char arguments[BUFSIZ] = {};
        ASSERT_GT(read(answer.fd, arguments, sizeof(arguments) - 1), 0);
        EXPECT_EQ(arguments, expected + std::string("\n"));
    }
    close(answer.fd);
}

TEST(DesktopTest, OnlyAKnownShapeChangesTheCursor) {
    ASSERT_EQ(SDL_VideoInit("x11"), 0);
    for (const auto &[shape, known] : {std::pair{1, true}, {5, false}, {108, true}, {109, false}}) {
        // A cursor other than the one before means that the shape was taken; 5 and 109 must leave
        // it alone.
        const SDL_Cursor *before = SDL_GetCursor();
        Shell_setCursor(static_cast<MouseCursorShape>(shape));
        EXPECT_EQ(SDL_GetCursor() != before, known) << shape;
    }
    SDL_VideoQuit();
}
