// A program on the real shell, for real-window-test to drive from outside. It appends each callback to the file named
// by its first argument, and takes its orders from the function keys.

#include "framework/platform/shell/GLGraphics.h"
#include "framework/platform/shell/WGLTarget.h"
#include "tests/framework/platform/shell/CallbackLog.h"

#include <GL/glew.h>
#include <filesystem>

namespace {

// Set by F3; until then, the question whether to quit is answered with no.
bool mayQuit;

void noteDisplay() {
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    Shell_getMainScreenSize(&x, &y);
    note("main screen %d %d, %u in all", x, y, Shell_getDisplayCount());
    Shell_getDisplayBounds(0, &x, &y, &width, &height);
    note("display %d %d %u %u", x, y, width, height);
    Shell_getSafeWindowRect(0, &x, &y, &width, &height);
    note("safe %d %d %u %u", x, y, width, height);
}

void askForFile(bool save) {
    // A system dialog may move the program to another folder, which would break relative paths, so
    // the folder is compared afterwards.
    std::filesystem::path before = std::filesystem::current_path();
    char path[512];
    // The proposed name starts with dashes and holds a blank, so it would go wrong if a dialog
    // program took it for an option or split it.
    bool chosen = save ? Shell_saveFileDialog(nullptr, "--help me.lvl", path, sizeof(path))
                       : Shell_openFileDialog(nullptr, path, sizeof(path));
    // path has no initial value, so it is read only after a choice.
    note("%s %s", save ? "save" : "open", chosen ? path : "cancelled");
    note("folder %s", std::filesystem::current_path() == before ? "kept" : "changed");
}

void obey(unsigned keyCode) {
    switch (keyCode) {
    case KEY_CODE_F1:
        // Displays count from 0, so this asks for one that a machine with a single display lacks,
        // before the display that the window is on.
        note("second display %d", Shell_enterFullScreen(1));
        note("full screen %d", Shell_enterFullScreen(Shell_getDisplayIndexFromWindow()));
        break;
    case KEY_CODE_F2:
        Shell_exitFullScreen();
        break;
    case KEY_CODE_F3:
        mayQuit = true;
        break;
    case KEY_CODE_F5:
    case KEY_CODE_F6:
        askForFile(keyCode == KEY_CODE_F6);
        break;
    case KEY_CODE_F7:
    case KEY_CODE_F8:
        Shell_setMouseDeltaMode(keyCode == KEY_CODE_F7);
        note("delta mode %d", keyCode == KEY_CODE_F7);
        break;
    default:
        break;
    }
}

} // namespace

void logLine(const char *line) {
    puts(line);
    // Flushed line by line, so that whoever follows the file sees a callback as soon as it is
    // noted.
    fflush(stdout);
}

void WGLTarget_configure(void *, void *, const char *, int, int, char **argv, WGLShellConfiguration *configuration) {
    // Must come before the first note, or that line would miss the file.
    WGLShell_redirectStdoutToFile(argv[1]);
    note("argument %s", argv[2]);
    noteDisplay();
    *configuration = {.windowX = 200, .windowY = 150, .windowWidth = 400, .windowHeight = 300, .windowTitle = "Probe"};

    logCallbacks();
    // On release, so that no key is still down, and repeating, when a dialog or a new window frame comes up.
    Shell_keyUpFunc([](unsigned keyCode, unsigned flags) {
        note("key_up %02X flags %X", keyCode, flags);
        obey(keyCode);
        return true;
    });
    Shell_drawFunc([] {
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return true;
    });
    // The note stands first in the condition, so a refusal is logged too.
    Shell_confirmQuitFunc([] { return note("confirm_quit %d", mayQuit) && mayQuit; });
}

void Target_init() {
    note("init, OpenGL level %u", GLGraphics_getOpenGLAPIVersion());
    note("support %s", Shell_getSupportPath("probe"));
    // Goes from -1 to 109, so that numbers without a shape are tried too and must do no harm.
    for (int shape = -1; shape < 110; shape++) {
        Shell_setCursor(static_cast<MouseCursorShape>(shape));
    }
    Shell_setTimer(
        0.05, false, [](unsigned, void *) { note("timer"); }, nullptr);
    Shell_mainLoop();
    // Appears only if the main loop returns instead of ending the process.
    note("loop ended");
}
