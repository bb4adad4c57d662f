#pragma once

// A back end for tests, which link `scripted_shell` in place of `system_shell`. Time and events come from the test and
// pass through the shell's own rules; OpenGL is real, so the test needs a display.
//
//     ScriptedShell shell;
//     shell.start();              // WGLTarget_configure, the window, Target_init
//     shell.press(KEY_CODE_DOWN_ARROW);
//     shell.runFrames(10);
//     EXPECT_EQ(shell.pixelAt(320, 240), 0xFFFFFF);
//
// One may exist at a time, and leaves the shell as new when it goes.

#include "framework/platform/shell/Shell.h"
#include "framework/platform/shell/ShellBackEnd.h"
#include "framework/platform/shell/WGLTarget.h"
#include "tests/support/opengl/OpenGLContext.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScriptedShell {
    ScriptedShell();
    ScriptedShell(const ScriptedShell &) = delete;
    ScriptedShell &operator=(const ScriptedShell &) = delete;
    ~ScriptedShell();

    // Runs the program's start-up. Its call of Shell_mainLoop returns at once, with the first paint still to come.
    void start();

    // One pass of the main loop. The clock stands still.
    void pass();
    // For each frame, moves the clock on and makes one pass.
    void runFrames(unsigned count, double secondsEach = 1.0 / 60);

    // Events reach the program's callbacks before these return.
    void keyDown(unsigned keyCode, unsigned charCode = 0, bool isRepeat = false);
    void keyUp(unsigned keyCode);
    void press(unsigned keyCode, unsigned charCode = 0);
    // Presses the keys that give this printable ASCII text on a US keyboard, Shift included.
    void type(std::string_view text);
    void moveMouse(int x, int y);
    // These move the mouse there first.
    void mouseDown(int x, int y, unsigned button = MOUSE_BUTTON_LEFT);
    void mouseUp(int x, int y, unsigned button = MOUSE_BUTTON_LEFT);
    void click(int x, int y, unsigned button = MOUSE_BUTTON_LEFT);
    void turnWheel(int delta);
    void loseMouseCapture();
    void resize(int width, int height);
    void setActive(bool active);
    void requestClose();

    // Runs code as part of the program, as all of the above do: when it calls exit, that is noted in exitCode and the
    // test goes on, without the destructors in between. Does nothing once the program has ended.
    void run(const std::function<void()> &action);
    bool hasEnded() const { return closed || exitCode.has_value(); }

    // The last painted frame as 0xRRGGBB, from the top left.
    uint32_t pixelAt(int x, int y) const;
    std::vector<uint32_t> pixels() const;

    // The world, which the test may change. The one display suits a window of 640 x 480.
    double time = 0;
    ScreenSize screenSize = {1024, 768};
    bool capsLockOn = false;
    std::vector<std::string> hiddenExtensions; // of OpenGL. (Mesa's own way of hiding one takes most others with it.)
    std::deque<std::string> dialogAnswers;     // one path for each dialog; an empty one, or none left, cancels it

    struct ShownDialog {
        FileDialog kind;
        std::string basePath;
        std::string proposedName;
    };

    // What the program has done.
    WGLShellConfiguration configuration;
    ScreenSize clientSize = {};
    unsigned paintCount = 0;
    unsigned beepCount = 0;
    int swapInterval = 1;
    bool cursorVisible = true;
    bool mouseCaptured = false;
    MouseCursorShape cursorShape = CURSOR_SHAPE_ARROW;
    std::vector<std::pair<int, int>> cursorWarps;
    std::vector<std::string> openedURLs;
    std::vector<ShownDialog> shownDialogs;
    int sleptMilliseconds = 0; // how long the last pass would have slept: 0 for not at all, -1 without limit
    bool closed = false;
    std::optional<int> exitCode;

    // The back end's own.
    std::optional<OpenGLContext> context;
    ScreenSize windowedSize = {};
    bool passWanted = false;
};
