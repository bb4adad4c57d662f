#pragma once

// The window, the main loop and the system's services. Everything here belongs to the main thread.

#include "framework/platform/shell/ShellCallbacks.h"

// Handles events, fires timers and paints, pass after pass, until the window has been closed.
void Shell_mainLoop();

// Has the next pass of the main loop paint, once however often it was asked for.
void Shell_redisplay();

// Seconds from an arbitrary origin.
double Shell_getCurrentTime();

// A timer fires at most once in a pass; a repeating one that has fallen behind catches up over the following passes.
// Its callback may set and cancel timers, its own included.
using ShellTimerCallback = void (*)(unsigned timerID, void *context);
unsigned Shell_setTimer(double intervalSeconds, bool repeat, ShellTimerCallback callback, void *context);
void Shell_cancelTimer(unsigned timerID);

// Full screen is a borderless window over one display. Entering fails when there is no such display.
bool Shell_isFullScreen();
bool Shell_enterFullScreen(unsigned displayIndex);
void Shell_exitFullScreen();

// Records the choice for full screen or for the window, and applies it whenever that mode is the current one.
void Shell_setVSync(bool sync, bool fullscreen);

// Any output may be null, and none is written when there is no such display. Display 0 need not be the main one.
void Shell_getMainScreenSize(int *width, int *height);
unsigned Shell_getDisplayCount();
unsigned Shell_getDisplayIndexFromWindow();
void Shell_getDisplayBounds(unsigned displayIndex, int *x, int *y, unsigned *width, unsigned *height);
// The largest client area whose window, frame included, fits in the display's work area.
void Shell_getSafeWindowRect(unsigned displayIndex, int *x, int *y, unsigned *width, unsigned *height);

enum MouseCursorShape : int {
    CURSOR_SHAPE_ARROW = 0,
    CURSOR_SHAPE_IBEAM,
    CURSOR_SHAPE_CROSSHAIR,
    CURSOR_SHAPE_POINTING_HAND,
    CURSOR_SHAPE_WAIT,
    CURSOR_SHAPE_APP_STARTING = 100,
    CURSOR_SHAPE_HELP,
    CURSOR_SHAPE_NO,
    CURSOR_SHAPE_SIZE_ALL,
    CURSOR_SHAPE_SIZE_NESW,
    CURSOR_SHAPE_SIZE_NS,
    CURSOR_SHAPE_SIZE_NWSE,
    CURSOR_SHAPE_SIZE_WE,
    CURSOR_SHAPE_UP_ARROW,
};

// Any other value is ignored.
void Shell_setCursor(MouseCursorShape shape);

// Three separate reasons to hide the cursor: it shows only while none of them holds.
void Shell_setCursorVisible(bool visible);
void Shell_hideCursorUntilMouseMoves();
void Shell_setMouseDeltaMode(bool deltaMode);

// Relative to the working directory at start.
const char *Shell_getResourcePath();

// The per-user data folder, or with a subdirectory a folder inside it, created when missing. The next call overwrites
// the result. Needs no window.
const char *Shell_getSupportPath(const char *subdirectory);

// True when the player confirmed a file, whose full path is then in outPath, a buffer of maxLength bytes. basePath
// and baseName may be null. The working directory stays, and saving does not ask before replacing a file.
bool Shell_openFileDialog(const char *basePath, char *outPath, unsigned maxLength);
bool Shell_saveFileDialog(const char *basePath, const char *baseName, char *outPath, unsigned maxLength);

// Hands a URL or a file's path to the system's handler. A failure goes unreported.
void Shell_openURL(const char *url);
void Shell_systemBeep();

enum ShellBatteryState {
    BATTERY_STATE_UNKNOWN,
    BATTERY_STATE_CHARGED,
    BATTERY_STATE_CHARGING,
    BATTERY_STATE_DISCHARGING,
    BATTERY_STATE_NO_BATTERY,  // on external power, and the power status names no battery
    BATTERY_STATE_NOT_PRESENT, // the machine is built without one
};

ShellBatteryState Shell_getBatteryState();

// From 0 to 1, or -1 when the system cannot tell.
float Shell_getBatteryLevel();

// Appends all further standard output to the file.
void WGLShell_redirectStdoutToFile(const char *path);
