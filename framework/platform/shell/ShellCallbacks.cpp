/*
 * Defines the shell's single state object and stores the program's callbacks in it. Registering
 * calls nothing: a setter only overwrites a pointer, which the event code reads when something
 * happens. A callback can therefore be replaced or removed at any moment, even from inside another
 * callback, and the next event of that kind uses the new value.
 */
#include "framework/platform/shell/ShellCallbacks.h"

#include "framework/platform/shell/ShellState.h"

// Initialized at compile time, so a static object whose constructor registers a callback finds the
// state ready, whatever order the program's files are initialized in.
constinit ShellState shellState;

void Shell_drawFunc(ShellDrawCallback callback) {
    shellState.callbacks.draw = callback;
}

void Shell_resizeFunc(ShellResizeCallback callback) {
    shellState.callbacks.resize = callback;
}

void Shell_keyDownFunc(ShellKeyDownCallback callback) {
    shellState.callbacks.keyDown = callback;
}

void Shell_keyUpFunc(ShellKeyUpCallback callback) {
    shellState.callbacks.keyUp = callback;
}

void Shell_keyModifiersChangedFunc(ShellKeyModifiersChangedCallback callback) {
    shellState.callbacks.keyModifiersChanged = callback;
}

void Shell_mouseDownFunc(ShellMouseDownCallback callback) {
    shellState.callbacks.mouseDown = callback;
}

void Shell_mouseUpFunc(ShellMouseUpCallback callback) {
    shellState.callbacks.mouseUp = callback;
}

void Shell_mouseMovedFunc(ShellMouseMovedCallback callback) {
    shellState.callbacks.mouseMoved = callback;
}

void Shell_mouseDraggedFunc(ShellMouseDraggedCallback callback) {
    shellState.callbacks.mouseDragged = callback;
}

void Shell_scrollWheelFunc(ShellScrollWheelCallback callback) {
    shellState.callbacks.scrollWheel = callback;
}

void Shell_backgroundedFunc(ShellBackgroundedCallback callback) {
    shellState.callbacks.backgrounded = callback;
}

void Shell_foregroundedFunc(ShellForegroundedCallback callback) {
    shellState.callbacks.foregrounded = callback;
}

void Shell_confirmQuitFunc(ShellConfirmQuitCallback callback) {
    shellState.callbacks.confirmQuit = callback;
}
