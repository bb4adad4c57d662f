#pragma once

// What the shell remembers on every system. Only the shell and its back ends include this.

#include "framework/platform/shell/Shell.h"

#include <climits>
#include <cstddef>

struct ShellTimer {
    double interval;
    double nextFireTime;
    bool repeat;
    unsigned timerID;
    ShellTimerCallback callback;
    void *context;
};

struct ShellCallbacks {
    ShellDrawCallback draw;
    ShellResizeCallback resize;
    ShellKeyDownCallback keyDown;
    ShellKeyUpCallback keyUp;
    ShellKeyModifiersChangedCallback keyModifiersChanged;
    ShellMouseDownCallback mouseDown;
    ShellMouseUpCallback mouseUp;
    ShellMouseMovedCallback mouseMoved;
    ShellMouseDraggedCallback mouseDragged;
    ShellScrollWheelCallback scrollWheel;
    ShellBackgroundedCallback backgrounded;
    ShellForegroundedCallback foregrounded;
    ShellConfirmQuitCallback confirmQuit;
};

constexpr int NO_POSITION = INT_MAX;

struct ShellState {
    ShellCallbacks callbacks = {};

    unsigned lastWidth = 0; // as last reported
    unsigned lastHeight = 0;
    bool redisplayNeeded = false;
    bool isFullScreen = false;
    bool vsyncWindow = true;
    bool vsyncFullscreen = true;

    unsigned modifierFlags = 0;

    unsigned buttonMask = 0;
    int lastMouseX = 0;
    int lastMouseY = 0;
    int ignoreX = NO_POSITION; // where the shell itself last put the cursor
    int ignoreY = NO_POSITION;
    int restoreMouseX = 0; // where the cursor goes when delta mode ends
    int restoreMouseY = 0;
    int accumulatedWheelDelta = 0;
    bool cursorHiddenByHide = false;
    bool cursorHiddenUntilMouseMoves = false;
    bool mouseDeltaMode = false;

    ShellTimer *timers = nullptr; // in order of creation
    size_t timerCount = 0;
    unsigned nextTimerID = 0;
};

extern ShellState shellState;

template <typename Callback, typename... Arguments>
void callIfSet(Callback callback, Arguments... arguments) {
    if (callback != nullptr) {
        callback(arguments...);
    }
}
