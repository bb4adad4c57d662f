/*
 * Turns key presses and releases into callbacks and keeps the modifier flags that the mouse code
 * also reads. A key event first brings Caps Lock up to date, then reports the key, and only then
 * changes the key's own modifier flag.
 */
#include "framework/platform/shell/ShellEvents.h"
#include "framework/platform/shell/ShellState.h"

#include <cstdlib>

namespace {

unsigned modifierOf(unsigned keyCode) {
    switch (keyCode) {
    case KEY_CODE_LEFT_SHIFT:
    case KEY_CODE_RIGHT_SHIFT:
        return KEY_MODIFIER_SHIFT;
    case KEY_CODE_LEFT_CONTROL:
        return KEY_MODIFIER_CONTROL;
    case KEY_CODE_LEFT_ALT:
        return KEY_MODIFIER_ALT;
    default:
        return 0;
    }
}

// Reports only a real change, so a held Shift that repeats is announced once, and passing 0 for an
// ordinary key does nothing.
void setModifiers(unsigned modifiers, bool set) {
    unsigned flags = set ? shellState.modifierFlags | modifiers : shellState.modifierFlags & ~modifiers;
    if (flags != shellState.modifierFlags) {
        shellState.modifierFlags = flags;
        callIfSet(shellState.callbacks.keyModifiersChanged, flags);
    }
}

bool isQuitShortcut(unsigned keyCode) {
    return keyCode == KEY_CODE_F4 && (shellState.modifierFlags & (KEY_MODIFIER_CONTROL | KEY_MODIFIER_ALT)) != 0;
}

} // namespace

void ShellEvent_keyDown(ShellKey key, unsigned charCode, bool isRepeat) {
    setModifiers(KEY_MODIFIER_CAPS_LOCK, key.capsLockOn);
    if (key.keyCode == KEY_CODE_NONE) {
        return;
    }
    // When the program refuses to quit, F4 goes on as an ordinary key press.
    if (isQuitShortcut(key.keyCode) && ShellEvent_confirmQuit()) {
        exit(EXIT_SUCCESS);
    }
    callIfSet(shellState.callbacks.keyDown, charCode, key.keyCode, shellState.modifierFlags, isRepeat);
    setModifiers(modifierOf(key.keyCode), true);
}

void ShellEvent_keyUp(ShellKey key) {
    setModifiers(KEY_MODIFIER_CAPS_LOCK, key.capsLockOn);
    if (key.keyCode == KEY_CODE_NONE) {
        return;
    }
    callIfSet(shellState.callbacks.keyUp, key.keyCode, shellState.modifierFlags);
    setModifiers(modifierOf(key.keyCode), false);
}

void ShellEvent_keyboardLost() {
    // Caps Lock stays, since it is a toggle that does not depend on being held.
    setModifiers(KEY_MODIFIER_SHIFT | KEY_MODIFIER_CONTROL | KEY_MODIFIER_ALT, false);
}
