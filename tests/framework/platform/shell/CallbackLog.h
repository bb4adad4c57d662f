/*
 * Lets tests check the shell's callbacks as lines of text: logCallbacks() installs handlers that
 * format their arguments through note(), and note() hands each finished line to logLine(), which
 * the including program defines.
 */
#pragma once

#include "framework/platform/shell/Shell.h"

#include <cstdarg>
#include <cstdio>

// Each program that includes this says where a line goes.
void logLine(const char *line);

[[gnu::format(__printf__, 1, 2)]] inline bool note(const char *format, ...) {
    // Longer lines are cut to 1023 characters, as vsnprintf keeps room for the terminator. The
    // result is true so that a handler can log and return in one expression.
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(line, sizeof(line), format, arguments);
    va_end(arguments);
    logLine(line);
    return true;
}

inline bool noteKeyDown(unsigned charCode, unsigned keyCode, unsigned flags, bool isRepeat) {
    // The key is printed before the character, the reverse of the argument order: F4 with alt held
    // gives "key_down 3D char 0 flags 4".
    return note("key_down %02X char %u flags %X%s", keyCode, charCode, flags, isRepeat ? " repeat" : "");
}

// Turns every callback but draw and confirm-quit into a line of text.
inline void logCallbacks() {
    Shell_resizeFunc([](unsigned width, unsigned height) { note("resize %u %u", width, height); });
    Shell_keyDownFunc(noteKeyDown);
    Shell_keyUpFunc([](unsigned keyCode, unsigned flags) { return note("key_up %02X flags %X", keyCode, flags); });
    Shell_keyModifiersChangedFunc([](unsigned flags) { return note("modifiers %X", flags); });
    Shell_mouseDownFunc([](unsigned button, float x, float y) { return note("mouse_down %u %g %g", button, x, y); });
    Shell_mouseUpFunc([](unsigned button, float x, float y) { return note("mouse_up %u %g %g", button, x, y); });
    Shell_mouseMovedFunc([](float x, float y) { return note("moved %g %g", x, y); });
    Shell_mouseDraggedFunc([](unsigned mask, float x, float y) { return note("dragged %u %g %g", mask, x, y); });
    Shell_scrollWheelFunc([](int x, int y) { return note("wheel %d %d", x, y); });
    Shell_backgroundedFunc([] { note("backgrounded"); });
    Shell_foregroundedFunc([] { note("foregrounded"); });
}
