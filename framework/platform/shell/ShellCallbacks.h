#pragma once

// How the shell reports events, always on the main thread. Each setter replaces the earlier callback, and null stops
// the reports. Only the confirm-quit callback's result is used.

#include "framework/platform/shell/KeyCodes.h"

enum MouseButton : unsigned {
    MOUSE_BUTTON_LEFT,
    MOUSE_BUTTON_RIGHT,
    MOUSE_BUTTON_MIDDLE,
};

using ShellDrawCallback = bool (*)();
using ShellResizeCallback = void (*)(unsigned width, unsigned height);

// charCode comes from the player's own layout and is 0 for a key that types nothing. A modifier key is reported with
// the flags as they were before it.
using ShellKeyDownCallback = bool (*)(unsigned charCode, unsigned keyCode, unsigned modifierFlags, bool isRepeat);
using ShellKeyUpCallback = bool (*)(unsigned keyCode, unsigned modifierFlags);
using ShellKeyModifiersChangedCallback = bool (*)(unsigned modifierFlags);

// Positions are client pixels from the top left, and may lie outside the window while a button is held. In mouse delta
// mode, moves and drags report the movement instead. buttonMask has bit 1 << buttonNumber for each held button.
using ShellMouseDownCallback = bool (*)(unsigned buttonNumber, float x, float y);
using ShellMouseUpCallback = bool (*)(unsigned buttonNumber, float x, float y);
using ShellMouseMovedCallback = bool (*)(float x, float y);
using ShellMouseDraggedCallback = bool (*)(unsigned buttonMask, float x, float y);

// Whole notches, positive towards the player; horizontal while Shift is held.
using ShellScrollWheelCallback = bool (*)(int deltaX, int deltaY);

using ShellBackgroundedCallback = void (*)();
using ShellForegroundedCallback = void (*)();

// True lets the quit go ahead.
using ShellConfirmQuitCallback = bool (*)();

void Shell_drawFunc(ShellDrawCallback callback);
void Shell_resizeFunc(ShellResizeCallback callback);
void Shell_keyDownFunc(ShellKeyDownCallback callback);
void Shell_keyUpFunc(ShellKeyUpCallback callback);
void Shell_keyModifiersChangedFunc(ShellKeyModifiersChangedCallback callback);
void Shell_mouseDownFunc(ShellMouseDownCallback callback);
void Shell_mouseUpFunc(ShellMouseUpCallback callback);
void Shell_mouseMovedFunc(ShellMouseMovedCallback callback);
void Shell_mouseDraggedFunc(ShellMouseDraggedCallback callback);
void Shell_scrollWheelFunc(ShellScrollWheelCallback callback);
void Shell_backgroundedFunc(ShellBackgroundedCallback callback);
void Shell_foregroundedFunc(ShellForegroundedCallback callback);
void Shell_confirmQuitFunc(ShellConfirmQuitCallback callback);
