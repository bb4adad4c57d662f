/*
 * Drives the shell through a ScriptedShell, which plays input, time and window changes, and
 * compares the callbacks that follow as lines of text. Callbacks reach `lines` through note() and
 * logLine(); logged() returns that list and empties it, so a bare call to it discards what the
 * set-up produced. shell.pass() runs one turn of the loop, while runFrames() also moves the clock
 * that timers and sleeping depend on.
 */
#include "framework/platform/shell/GLGraphics.h"
#include "framework/platform/shell/ShellEvents.h"
#include "tests/framework/platform/shell/CallbackLog.h"
#include "tests/support/scripted/shell/ScriptedShell.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

namespace {

Lines lines;

Lines logged() {
    return std::exchange(lines, {});
}

void noteTimer(unsigned timerID, void *) {
    note("timer %u", timerID);
}

// Most rules need no window.
struct ShellTest : testing::Test {
    ScriptedShell shell;

    // `lines` outlives the fixture, so what an earlier test left is cleared first. The shell
    // member is already built when the handlers are installed.
    ShellTest() {
        lines.clear();
        logCallbacks();
    }
};

} // namespace

void logLine(const char *line) {
    lines.emplace_back(line);
}

void WGLTarget_configure(void *, void *, const char *, int, int, char **, WGLShellConfiguration *) {}

// Start-up gets here after the first size has been reported, so "init" follows "resize 800 600" in
// the log.
void Target_init() {
    note("init");
    Shell_mainLoop();
}

TEST_F(ShellTest, StartUpReportsTheSizeOnlyWhenBothSidesAreNews) {
    shell.start();
    EXPECT_EQ(logged(), (Lines{"resize 800 600", "init"}));
    ShellEvent_shown({.windowWidth = 801});
    EXPECT_EQ(logged(), Lines{});
}

TEST_F(ShellTest, ANewSizeIsReportedOnceAndPaintedToItsEdges) {
    // Coordinates from -1 to 1 span the whole viewport, red above and blue below. The pixels
    // checked lie beyond the old width of 800, so they have these colours only if the viewport has
    // followed the window.
    Shell_drawFunc([] {
        glColor3f(1, 0, 0);
        glRectf(-1, 0, 1, 1);
        glColor3f(0, 0, 1);
        glRectf(-1, -1, 1, 0);
        return true;
    });
    shell.start();
    shell.pass();
    logged();

    // The first round adds a second paint to the one made after start. The next brings the same
    // size, so it adds neither a paint nor a line.
    for (int repeat = 0; repeat < 2; repeat++) {
        shell.resize(1400, 600);
        shell.pass();
        EXPECT_EQ(shell.paintCount, 2U);
        if (repeat == 0) {
            EXPECT_EQ(shell.pixelAt(1399, 0), 0xFF0000U);
            EXPECT_EQ(shell.pixels().back(), 0x0000FFU);
        }
    }
    EXPECT_EQ(logged(), Lines{"resize 1400 600"});
}

TEST_F(ShellTest, AModifierChangesAfterItsOwnKeyIsReported) {
    const std::pair<unsigned, unsigned> cases[] = {{0xE1, 1}, {0xE5, 1}, {0xE0, 2}, {0xE2, 4}};
    for (auto [keyCode, flag] : cases) {
        // The expected lines go through note() as well and are taken out before the real ones. A
        // modifier's own press still carries the old flags, its release still carries the flag,
        // and a repeat brings no second modifiers line.
        note("key_down %02X char 0 flags 0", keyCode);
        note("modifiers %X", flag);
        note("key_down %02X char 0 flags %X repeat", keyCode, flag);
        note("key_up %02X flags %X", keyCode, flag);
        note("modifiers 0");
        Lines expected = logged();
        shell.keyDown(keyCode);
        shell.keyDown(keyCode, 0, true);
        shell.keyUp(keyCode);
        EXPECT_EQ(logged(), expected);
    }
    shell.press(KEY_CODE_LEFT_GUI);
    EXPECT_EQ(logged(), (Lines{"key_down E3 char 0 flags 0", "key_up E3 flags 0"}));
}

TEST_F(ShellTest, CapsLockIsReportedBeforeAnyKeyEvenOneWithoutACode) {
    shell.capsLockOn = true;
    shell.keyDown(KEY_CODE_CAPS_LOCK);
    // The new state is noticed at the next key event, even one without a key code, which gives no
    // key line itself.
    shell.capsLockOn = false;
    shell.press(KEY_CODE_NONE);
    EXPECT_EQ(logged(), (Lines{"modifiers 10", "key_down 39 char 0 flags 10", "modifiers 0"}));
}

TEST_F(ShellTest, ControlOrAltWithF4QuitsUnlessRefused) {
    // note() returns true, so this handler answers false and refuses to quit. The key press is
    // then reported as usual.
    Shell_confirmQuitFunc([] { return !note("refused"); });
    shell.keyDown(KEY_CODE_LEFT_ALT);
    logged();
    shell.keyDown(KEY_CODE_F4);
    EXPECT_EQ(logged(), (Lines{"refused", "key_down 3D char 0 flags 4"}));
    shell.keyUp(KEY_CODE_LEFT_ALT);

    Shell_confirmQuitFunc(nullptr);
    shell.press(KEY_CODE_F4);
    EXPECT_FALSE(shell.hasEnded());
    shell.keyDown(KEY_CODE_LEFT_CONTROL);
    shell.keyDown(KEY_CODE_F4);
    EXPECT_EQ(shell.exitCode, 0);
}

TEST_F(ShellTest, LosingActivationLetsGoOfModifiersButNotOfCapsLock) {
    shell.capsLockOn = true;
    for (unsigned keyCode : {KEY_CODE_LEFT_SHIFT, KEY_CODE_LEFT_CONTROL, KEY_CODE_LEFT_ALT}) {
        shell.keyDown(keyCode);
    }
    logged();
    // Shift, control and alt are dropped before "backgrounded" is reported, which leaves only the
    // 10 of caps lock. No key_up lines are made for them.
    shell.setActive(false);
    shell.setActive(true);
    shell.keyDown(KEY_CODE_F4);
    EXPECT_EQ(logged(), (Lines{"modifiers 10", "backgrounded", "foregrounded", "key_down 3D char 0 flags 10"}));
}

TEST_F(ShellTest, TheMouseIsCapturedWhileAnyButtonIsHeld) {
    shell.mouseDown(5, 6, MOUSE_BUTTON_LEFT);
    shell.mouseDown(5, 6, MOUSE_BUTTON_MIDDLE);
    // The movement is reported before the release, while both buttons still count as held: mask 5
    // is bit 0 for left plus bit 2 for middle. Capture lets x go below 0.
    shell.mouseUp(-3, 6, MOUSE_BUTTON_LEFT);
    EXPECT_TRUE(shell.mouseCaptured);
    shell.mouseUp(-3, 6, MOUSE_BUTTON_MIDDLE);
    EXPECT_FALSE(shell.mouseCaptured);
    EXPECT_EQ(logged(), (Lines{"moved 5 6", "mouse_down 0 5 6", "mouse_down 2 5 6", "dragged 5 -3 6", "mouse_up 0 -3 6",
                               "mouse_up 2 -3 6"}));
}

TEST_F(ShellTest, LosingTheMouseCountsAsReleasingItsButtons) {
    char path[8];
    const std::function<void()> losses[] = {
        [&] { shell.loseMouseCapture(); },
        [&] { shell.setActive(false); },
        [&] { Shell_openFileDialog(nullptr, path, sizeof(path)); },
    };
    // Without this, setActive(false) would add a line that the other losses do not have.
    Shell_backgroundedFunc(nullptr);
    for (const auto &lose : losses) {
        shell.mouseDown(5, 6, MOUSE_BUTTON_LEFT);
        shell.mouseDown(7, 8, MOUSE_BUTTON_RIGHT);
        logged();
        lose();
        shell.moveMouse(9, 9);
        // The releases carry the last known position, 7 8, and the next movement is no longer a
        // drag.
        EXPECT_EQ(logged(), (Lines{"mouse_up 0 7 8", "mouse_up 1 7 8", "moved 9 9"}));
        EXPECT_FALSE(shell.mouseCaptured);
    }
}

TEST_F(ShellTest, TheWheelReportsWholeNotchesAndKeepsTheRest) {
    // A notch is 120. 60 and 60 make one; 200 makes one and leaves 80, which 40 completes; -250
    // makes two and leaves -10, and -109 brings that to -119. The -1 after the table completes a
    // notch, which goes to x because shift is held.
    const std::pair<int, Lines> turns[] = {
        {60, {}}, {60, {"wheel 0 -1"}}, {200, {"wheel 0 -1"}}, {40, {"wheel 0 -1"}}, {-250, {"wheel 0 2"}}, {-109, {}},
    };
    for (const auto &[delta, expected] : turns) {
        shell.turnWheel(delta);
        EXPECT_EQ(logged(), expected) << delta;
    }
    shell.keyDown(KEY_CODE_LEFT_SHIFT);
    shell.turnWheel(-1);
    EXPECT_EQ(logged().back(), "wheel 1 0");
}

TEST_F(ShellTest, DeltaModeReportsMovementsButNotItsOwnWarps) {
    shell.clientSize = {101, 51};
    shell.moveMouse(7, 8);
    Shell_setMouseDeltaMode(true);
    Shell_setMouseDeltaMode(true);
    shell.moveMouse(50, 25);
    shell.moveMouse(53, 21);
    // Plays the event that the warp to the centre causes, so it is not reported. The move to 53,
    // 21 gave 3, -4 from the centre at 50, 25. After the mode ends, the first arrival at 7, 8 is
    // ignored in the same way, but a later one is reported.
    shell.moveMouse(50, 25);
    Shell_setMouseDeltaMode(false);
    shell.moveMouse(7, 8);
    shell.moveMouse(9, 8);
    shell.moveMouse(7, 8);
    EXPECT_EQ(logged(), (Lines{"moved 7 8", "moved 3 -4", "moved 9 8", "moved 7 8"}));
    EXPECT_EQ(shell.cursorWarps, (std::vector<std::pair<int, int>>{{50, 25}, {50, 25}, {7, 8}}));
}

TEST_F(ShellTest, TheCursorShowsOnlyWhenNoReasonHidesIt) {
    // Each step builds on those before it. Showing the cursor does not help while delta mode hides
    // it. The move to 0, 0 does not count as movement; the move to 2, 0 does, but the explicit
    // hiding still holds.
    const std::pair<std::function<void()>, bool> steps[] = {
        {[] { Shell_setCursorVisible(false); }, false}, {[] { Shell_setMouseDeltaMode(true); }, false},
        {[] { Shell_setCursorVisible(true); }, false},  {[] { Shell_setMouseDeltaMode(false); }, true},
        {Shell_hideCursorUntilMouseMoves, false},       {[&] { shell.moveMouse(0, 0); }, false},
        {[&] { shell.moveMouse(1, 0); }, true},         {Shell_hideCursorUntilMouseMoves, false},
        {[] { Shell_setCursorVisible(false); }, false}, {[&] { shell.moveMouse(2, 0); }, false},
        {[] { Shell_setCursorVisible(true); }, true},
    };
    for (const auto &step : steps) {
        step.first();
        EXPECT_EQ(shell.cursorVisible, step.second) << "step " << &step - steps;
    }
}

TEST_F(ShellTest, EachDisplayModeHasItsOwnVerticalSync) {
    shell.start();
    // The first flag is for full screen, the second for a window. Only the one for the current
    // mode sets the swap interval.
    Shell_setVSync(false, true);
    EXPECT_EQ(shell.swapInterval, 1);
    EXPECT_FALSE(Shell_enterFullScreen(1));
    EXPECT_FALSE(Shell_isFullScreen());

    EXPECT_TRUE(Shell_enterFullScreen(0));
    EXPECT_TRUE(Shell_enterFullScreen(0));
    EXPECT_EQ(shell.swapInterval, 0);
    Shell_exitFullScreen();
    EXPECT_EQ(shell.swapInterval, 1);
    EXPECT_EQ(logged().back(), "resize 800 600");
    Shell_setVSync(false, false);
    EXPECT_EQ(shell.swapInterval, 0);
}

TEST_F(ShellTest, AMissingDisplayLeavesTheOutputsAlone) {
    int x = -1;
    unsigned height = 7;
    Shell_getDisplayBounds(1, &x, nullptr, nullptr, &height);
    Shell_getSafeWindowRect(1, &x, nullptr, nullptr, &height);
    EXPECT_EQ(std::pair(x, height), std::pair(-1, 7U));
    Shell_getDisplayBounds(0, &x, nullptr, nullptr, &height);
    EXPECT_EQ(std::pair(x, height), std::pair(0, 768U));
}

TEST_F(ShellTest, ADialogStartsWithTheNameCutToFit) {
    char path[6] = "stale";
    Shell_openFileDialog(nullptr, path, sizeof(path));
    Shell_saveFileDialog(nullptr, "a long name", path, sizeof(path));
    EXPECT_FALSE(Shell_saveFileDialog(nullptr, "name", path, 0));
    // The call with size 0 fails without showing a dialog. In the others, six bytes hold five
    // characters and the terminator.
    ASSERT_EQ(shell.shownDialogs.size(), 2U);
    EXPECT_EQ(shell.shownDialogs[0].proposedName, "");
    EXPECT_EQ(shell.shownDialogs[1].proposedName, "a lon");
}

TEST_F(ShellTest, ATimerThatIsBehindCatchesUpOnceInEachPass) {
    Shell_setTimer(1, true, noteTimer, nullptr);
    Shell_setTimer(2, false, noteTimer, nullptr);
    shell.runFrames(1, 0.5);
    EXPECT_EQ(logged(), Lines{});
    // Timer 0 was due at 1, 2 and 3, and each pass makes up for one of these. Being late does not
    // shift its schedule, so it fires again at 4.
    shell.time = 3.5;
    for (const Lines &expected : {Lines{"timer 0", "timer 1"}, Lines{"timer 0"}, Lines{"timer 0"}, Lines{}}) {
        shell.pass();
        EXPECT_EQ(logged(), expected);
    }
    shell.runFrames(1, 0.5);
    EXPECT_EQ(logged(), Lines{"timer 0"});
}

TEST_F(ShellTest, ATimerCallbackMayCancelAnyTimerAndSetNewOnes) {
    auto meddle = [](unsigned timerID, void *victim) {
        noteTimer(timerID, nullptr);
        Shell_cancelTimer(*static_cast<unsigned *>(victim));
        Shell_setTimer(1, false, noteTimer, nullptr);
    };
    // Timer 1 is the meddler, and the timer it sets becomes 3, which waits for a later pass.
    // Cancelling 2 stops it within the same pass. Cancelling 1 from its own callback, or 99, which
    // was never set, leaves the other timers alone.
    const struct {
        bool repeat;
        unsigned victim;
        Lines firstPass, secondPass;
    } cases[] = {
        {true, 0, {"timer 0", "timer 1", "timer 2"}, {"timer 1", "timer 2", "timer 3"}},
        {true, 1, {"timer 0", "timer 1", "timer 2"}, {"timer 0", "timer 2", "timer 3"}},
        {false, 1, {"timer 0", "timer 1", "timer 2"}, {"timer 0", "timer 2", "timer 3"}},
        {false, 2, {"timer 0", "timer 1"}, {"timer 0", "timer 3"}},
        {false, 99, {"timer 0", "timer 1", "timer 2"}, {"timer 0", "timer 2", "timer 3"}},
    };
    for (auto [repeat, victim, firstPass, secondPass] : cases) {
        // A new shell makes timer numbers start at 0 again. It has to be built in the same place,
        // since the fixture still destroys this member at the end.
        std::destroy_at(&shell);
        std::construct_at(&shell);
        Shell_setTimer(1, true, noteTimer, nullptr);
        Shell_setTimer(1, repeat, meddle, &victim);
        Shell_setTimer(1, true, noteTimer, nullptr);
        shell.runFrames(1, 1);
        EXPECT_EQ(logged(), firstPass) << victim;
        shell.runFrames(1, 1);
        EXPECT_EQ(logged(), secondPass) << victim;
    }
}

TEST_F(ShellTest, APassPaintsOnceAfterItsTimers) {
    Shell_drawFunc([] { return note("draw"); });
    Shell_redisplay();
    Shell_redisplay();
    Shell_setTimer(0, false, noteTimer, nullptr);
    shell.runFrames(2);
    EXPECT_EQ(logged(), (Lines{"timer 0", "draw"}));
}

TEST_F(ShellTest, TheLoopSleepsUntilTheNextTimerUnlessThereIsWork) {
    shell.pass();
    EXPECT_EQ(shell.sleptMilliseconds, -1);

    // The nearer timer decides: 1/60 s is 16.67 ms, rounded up to 17 so that the loop does not
    // wake before it is due. With no timer, -1 means sleeping without a limit.
    Shell_setTimer(5, false, noteTimer, nullptr);
    Shell_setTimer(1.0 / 60, true, noteTimer, nullptr);
    shell.pass();
    EXPECT_EQ(shell.sleptMilliseconds, 17);

    Shell_drawFunc([] {
        Shell_redisplay();
        return true;
    });
    Shell_redisplay();
    shell.pass();
    EXPECT_EQ(shell.sleptMilliseconds, 0);

    Shell_drawFunc(nullptr);
    // One second holds many periods of 1/60 s and a pass makes up for one, so the next is already
    // due.
    shell.runFrames(1, 1);
    EXPECT_EQ(shell.sleptMilliseconds, 0) << "the repeating timer is behind";
}

TEST(GLGraphicsTest, ShadersNeedTheExtensionAndARendererThatIsNoGMA) {
    // The extension is found in the middle of the list. The result is 1 only if both conditions
    // hold, and 0 if either fails.
    EXPECT_EQ(GLGraphics_chooseAPIVersion("GL_A GL_ARB_shader_objects GL_B", "llvmpipe"), 1U);
    EXPECT_EQ(GLGraphics_chooseAPIVersion("GL_A GL_ARB_shader_objects GL_B", "Intel GMA 950"), 0U);
    EXPECT_EQ(GLGraphics_chooseAPIVersion("GL_A GL_B", "llvmpipe"), 0U);
}
