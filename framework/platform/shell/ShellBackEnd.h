#pragma once

// What the shell's rules ask of a back end. A back end also defines the functions of Shell.h that have no rules:
// Shell_getCurrentTime, Shell_getDisplayCount, Shell_getDisplayIndexFromWindow, Shell_setCursor, Shell_openURL,
// Shell_systemBeep, Shell_getBatteryState and Shell_getBatteryLevel.

#include <optional>

struct ScreenSize {
    int width;
    int height;
};

struct ScreenRect {
    int x;
    int y;
    int width;
    int height;
};

// Passes every waiting event to ShellEvents.h. False once the window has been closed.
bool ShellBackEnd_handleEvents();
// Sleeps until an event arrives or, when given, the time is up.
void ShellBackEnd_waitForEvents(std::optional<int> milliseconds);
void ShellBackEnd_wake();

// Calls ShellEvent_paint and presents the frame before returning.
void ShellBackEnd_paint();
void ShellBackEnd_makeContextCurrent();
void ShellBackEnd_setSwapInterval(int interval);

ScreenSize ShellBackEnd_getClientSize();
// False, with nothing changed, when there is no such display.
bool ShellBackEnd_enterFullScreen(unsigned displayIndex);
void ShellBackEnd_exitFullScreen();

ScreenSize ShellBackEnd_getMainScreenSize();
std::optional<ScreenRect> ShellBackEnd_getDisplayBounds(unsigned displayIndex);
std::optional<ScreenRect> ShellBackEnd_getSafeWindowRect(unsigned displayIndex);

// Called only when the visibility changes.
void ShellBackEnd_showCursor(bool visible);
// To a client position.
void ShellBackEnd_moveCursor(int x, int y);
// While captured, the mouse is reported outside the window too.
void ShellBackEnd_captureMouse(bool captured);

enum class FileDialog {
    OPEN,
    SAVE,
};

// `path` holds the proposed name and receives the chosen path. False also when that does not fit.
bool ShellBackEnd_showFileDialog(FileDialog dialog, const char *basePath, char *path, unsigned maxLength);
