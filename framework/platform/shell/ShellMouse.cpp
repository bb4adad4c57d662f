/*
 * Turns mouse positions, buttons and wheel steps into callbacks, and decides when the cursor is
 * shown and the mouse captured. Positions pass through lastMouseX and lastMouseY, from which delta
 * mode measures movement before it puts the cursor back in the center. Moves caused by the shell
 * itself are recognized by the ignore position and dropped.
 */
#include "framework/platform/shell/ShellBackEnd.h"
#include "framework/platform/shell/ShellEvents.h"
#include "framework/platform/shell/ShellState.h"

#include <bit>

namespace {

bool isCursorVisible() {
    return !shellState.cursorHiddenByHide && !shellState.cursorHiddenUntilMouseMoves && !shellState.mouseDeltaMode;
}

// The reason must be one of the three flags that isCursorVisible reads. With two of them set,
// clearing one leaves the cursor hidden and the back end is not called.
void setHideReason(bool &reason, bool holds) {
    bool wasVisible = isCursorVisible();
    reason = holds;
    if (isCursorVisible() != wasVisible) {
        ShellBackEnd_showCursor(!wasVisible);
    }
}

// The move that the system reports for this is not passed on.
void warpCursor(int x, int y) {
    shellState.ignoreX = shellState.lastMouseX = x;
    shellState.ignoreY = shellState.lastMouseY = y;
    ShellBackEnd_moveCursor(x, y);
}

void centerCursor() {
    ScreenSize client = ShellBackEnd_getClientSize();
    warpCursor(client.width / 2, client.height / 2);
}

void setButtonMask(unsigned mask) {
    bool wasHeld = shellState.buttonMask != 0;
    shellState.buttonMask = mask;
    // Capture starts with the first button held and ends with the last released; going from mask 1
    // to 3 or back changes nothing.
    if ((mask != 0) != wasHeld) {
        ShellBackEnd_captureMouse(!wasHeld);
    }
}

} // namespace

void ShellEvent_mouseDown(unsigned buttonNumber, int x, int y) {
    setButtonMask(shellState.buttonMask | 1U << buttonNumber);
    callIfSet(shellState.callbacks.mouseDown, buttonNumber, static_cast<float>(x), static_cast<float>(y));
}

void ShellEvent_mouseUp(unsigned buttonNumber, int x, int y) {
    setButtonMask(shellState.buttonMask & ~(1U << buttonNumber));
    callIfSet(shellState.callbacks.mouseUp, buttonNumber, static_cast<float>(x), static_cast<float>(y));
}

void ShellEvent_mouseLost() {
    while (shellState.buttonMask != 0) {
        // Releases the lowest held button first: mask 6 gives button 1, then 2. Each call clears
        // its bit, which ends the loop and finally the capture.
        ShellEvent_mouseUp(std::countr_zero(shellState.buttonMask), shellState.lastMouseX, shellState.lastMouseY);
    }
}

void ShellEvent_mouseMoved(int x, int y) {
    if ((x == shellState.lastMouseX && y == shellState.lastMouseY) ||
        (x == shellState.ignoreX && y == shellState.ignoreY)) {
        return;
    }
    setHideReason(shellState.cursorHiddenUntilMouseMoves, false);

    auto reportedX = static_cast<float>(shellState.mouseDeltaMode ? x - shellState.lastMouseX : x);
    auto reportedY = static_cast<float>(shellState.mouseDeltaMode ? y - shellState.lastMouseY : y);
    // Stored before the callback, so that one which turns on delta mode saves the present position
    // to return to.
    shellState.lastMouseX = x;
    shellState.lastMouseY = y;
    if (shellState.buttonMask != 0) {
        callIfSet(shellState.callbacks.mouseDragged, shellState.buttonMask, reportedX, reportedY);
    } else {
        callIfSet(shellState.callbacks.mouseMoved, reportedX, reportedY);
    }

    // After a real move the old warp target counts as an ordinary position again. In delta mode
    // the centering below sets a new one.
    shellState.ignoreX = shellState.ignoreY = NO_POSITION;
    if (shellState.mouseDeltaMode) {
        centerCursor();
    }
}

void ShellEvent_wheelTurned(int delta) {
    shellState.accumulatedWheelDelta += delta;
    // The remainder is carried over: three turns of 50 add up to 150, which reports one notch and
    // keeps 30. The sign is flipped below because the callback counts towards the player.
    int notches = shellState.accumulatedWheelDelta / WHEEL_NOTCH;
    if (notches == 0) {
        return;
    }
    shellState.accumulatedWheelDelta %= WHEEL_NOTCH;
    bool horizontal = (shellState.modifierFlags & KEY_MODIFIER_SHIFT) != 0;
    callIfSet(shellState.callbacks.scrollWheel, horizontal ? -notches : 0, horizontal ? 0 : -notches);
}

void Shell_setCursorVisible(bool visible) {
    setHideReason(shellState.cursorHiddenByHide, !visible);
}

void Shell_hideCursorUntilMouseMoves() {
    setHideReason(shellState.cursorHiddenUntilMouseMoves, true);
}

void Shell_setMouseDeltaMode(bool deltaMode) {
    if (deltaMode == shellState.mouseDeltaMode) {
        return;
    }
    if (deltaMode) {
        // Saved first, since centering overwrites the last position.
        shellState.restoreMouseX = shellState.lastMouseX;
        shellState.restoreMouseY = shellState.lastMouseY;
        centerCursor();
    } else {
        warpCursor(shellState.restoreMouseX, shellState.restoreMouseY);
    }
    // Comes after the warp, so the cursor reappears where it was and not in the center.
    setHideReason(shellState.mouseDeltaMode, deltaMode);
}
