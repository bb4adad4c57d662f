#pragma once

// What a back end calls when something happens on its system. The rules that turn it into callbacks are behind these.

#include "framework/platform/shell/WGLTarget.h"

// The window has been shown for the first time.
void ShellEvent_shown(const WGLShellConfiguration &configuration);
// The client size may have changed.
void ShellEvent_resized(unsigned width, unsigned height);
// Draws the frame, which the back end then presents.
void ShellEvent_paint();
void ShellEvent_activated(bool active);
// True when the window may close.
bool ShellEvent_confirmQuit();

struct ShellKey {
    unsigned keyCode; // KEY_CODE_NONE for a key that has none
    bool capsLockOn;
};

void ShellEvent_keyDown(ShellKey key, unsigned charCode, bool isRepeat);
void ShellEvent_keyUp(ShellKey key);
// The keyboard has gone elsewhere, so no release of Shift, Control or Alt will be seen.
void ShellEvent_keyboardLost();

void ShellEvent_mouseDown(unsigned buttonNumber, int x, int y);
void ShellEvent_mouseUp(unsigned buttonNumber, int x, int y);
void ShellEvent_mouseMoved(int x, int y);
// The mouse has gone elsewhere, so the held buttons count as released.
void ShellEvent_mouseLost();

constexpr int WHEEL_NOTCH = 120;

// In fractions of WHEEL_NOTCH, positive away from the player.
void ShellEvent_wheelTurned(int delta);
