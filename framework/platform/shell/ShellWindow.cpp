/*
 * Holds the rules for the window: size reports, painting, activation, quitting, full screen,
 * vertical sync and file dialogs. Back ends call the ShellEvent functions, the program calls the
 * Shell functions, and both work on shellState. The system work itself is left to ShellBackEnd
 * functions, and the full-screen flag kept here decides which sync setting is in force.
 */
#include "framework/core/utilities/SafeStrings.h"
#include "framework/platform/shell/ShellBackEnd.h"
#include "framework/platform/shell/ShellEvents.h"
#include "framework/platform/shell/ShellState.h"

#include <GL/glew.h>

namespace {

// The size is stored before the callback runs, so the same size reported again from within it is
// not passed on twice.
void reportSize(unsigned width, unsigned height) {
    shellState.lastWidth = width;
    shellState.lastHeight = height;
    callIfSet(shellState.callbacks.resize, width, height);
}

void applySwapInterval() {
    bool sync = shellState.isFullScreen ? shellState.vsyncFullscreen : shellState.vsyncWindow;
    ShellBackEnd_setSwapInterval(sync ? 1 : 0);
}

// Callers may pass null for a value they do not need. A template because positions are int and
// sizes unsigned.
template <typename Number>
void storeIfWanted(Number *output, int value) {
    if (output != nullptr) {
        *output = static_cast<Number>(value);
    }
}

// Without a rectangle the outputs keep what the caller put in them, so a caller can set defaults
// beforehand.
void storeRect(const std::optional<ScreenRect> &rect, int *x, int *y, unsigned *width, unsigned *height) {
    if (rect) {
        storeIfWanted(x, rect->x);
        storeIfWanted(y, rect->y);
        storeIfWanted(width, rect->width);
        storeIfWanted(height, rect->height);
    }
}

// Goes through the ordinary event functions, so the program gets its modifier change and a
// mouse-up for each held button.
void loseInput() {
    ShellEvent_keyboardLost();
    ShellEvent_mouseLost();
}

bool askForFile(FileDialog dialog, const char *basePath, const char *baseName, char *outPath, unsigned maxLength) {
    // With no room even for a terminator, the buffer is left alone and no dialog opens.
    if (maxLength == 0) {
        return false;
    }
    strncpy_safe(outPath, baseName != nullptr ? baseName : "", maxLength);
    loseInput(); // whatever is held now will be released in the dialog
    return ShellBackEnd_showFileDialog(dialog, basePath, outPath, maxLength);
}

} // namespace

void ShellEvent_shown(const WGLShellConfiguration &configuration) {
    if (configuration.windowWidth != shellState.lastWidth && configuration.windowHeight != shellState.lastHeight) {
        reportSize(configuration.windowWidth, configuration.windowHeight);
    }
}

void ShellEvent_resized(unsigned width, unsigned height) {
    if (width != shellState.lastWidth || height != shellState.lastHeight) {
        // Needs a current OpenGL context. Set before the report, so the resize callback can choose
        // another viewport.
        glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
        reportSize(width, height);
        Shell_redisplay();
    }
}

void ShellEvent_paint() {
    callIfSet(shellState.callbacks.draw);
}

void ShellEvent_activated(bool active) {
    if (active) {
        callIfSet(shellState.callbacks.foregrounded);
    } else {
        // Done first, so the program sees the releases before it is told that it is in the
        // background.
        loseInput();
        callIfSet(shellState.callbacks.backgrounded);
    }
}

bool ShellEvent_confirmQuit() {
    // Without a callback the answer is yes.
    return shellState.callbacks.confirmQuit == nullptr || shellState.callbacks.confirmQuit();
}

bool Shell_isFullScreen() {
    return shellState.isFullScreen;
}

bool Shell_enterFullScreen(unsigned displayIndex) {
    // When already in full screen, the display index is ignored and the result is true.
    if (!shellState.isFullScreen && ShellBackEnd_enterFullScreen(displayIndex)) {
        // Set only on success and before the interval is applied, since applySwapInterval chooses
        // the setting by this flag. Leaving full screen keeps the same order.
        shellState.isFullScreen = true;
        applySwapInterval();
    }
    return shellState.isFullScreen;
}

void Shell_exitFullScreen() {
    if (shellState.isFullScreen) {
        ShellBackEnd_exitFullScreen();
        shellState.isFullScreen = false;
        applySwapInterval();
    }
}

void Shell_setVSync(bool sync, bool fullscreen) {
    (fullscreen ? shellState.vsyncFullscreen : shellState.vsyncWindow) = sync;
    // A setting for the other mode is only remembered, and takes effect when that mode is entered.
    if (shellState.isFullScreen == fullscreen) {
        applySwapInterval();
    }
}

void Shell_getMainScreenSize(int *width, int *height) {
    ScreenSize size = ShellBackEnd_getMainScreenSize();
    storeIfWanted(width, size.width);
    storeIfWanted(height, size.height);
}

void Shell_getDisplayBounds(unsigned displayIndex, int *x, int *y, unsigned *width, unsigned *height) {
    storeRect(ShellBackEnd_getDisplayBounds(displayIndex), x, y, width, height);
}

void Shell_getSafeWindowRect(unsigned displayIndex, int *x, int *y, unsigned *width, unsigned *height) {
    storeRect(ShellBackEnd_getSafeWindowRect(displayIndex), x, y, width, height);
}

bool Shell_openFileDialog(const char *basePath, char *outPath, unsigned maxLength) {
    return askForFile(FileDialog::OPEN, basePath, nullptr, outPath, maxLength);
}

bool Shell_saveFileDialog(const char *basePath, const char *baseName, char *outPath, unsigned maxLength) {
    return askForFile(FileDialog::SAVE, basePath, baseName, outPath, maxLength);
}
