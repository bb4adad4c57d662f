/*
 * Runs the program: each round handles the waiting events, fires the timers that are due, paints
 * if a frame was asked for, and then sleeps until the next event or timer. Timers live in a table
 * in shellState, which callbacks may change while it is being walked, so code here finds them
 * again by identifier after any callback.
 */
#include "framework/core/utilities/GrowingList.h"
#include "framework/core/utilities/SaturatingCast.h"
#include "framework/platform/shell/ShellBackEnd.h"
#include "framework/platform/shell/ShellState.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000;

std::span<ShellTimer> timers() {
    return {shellState.timers, shellState.timerCount};
}

// Identifiers rise along the table. The result lasts until a timer is set or cancelled.
ShellTimer *firstTimerFrom(unsigned timerID) {
    // With identifiers 2, 5 and 9 in the table, asking from 3 gives timer 5, and asking from 10
    // gives null.
    auto found = std::ranges::lower_bound(timers(), timerID, {}, &ShellTimer::timerID);
    return found != timers().end() ? &*found : nullptr;
}

ShellTimer *findTimer(unsigned timerID) {
    ShellTimer *timer = firstTimerFrom(timerID);
    return timer != nullptr && timer->timerID == timerID ? timer : nullptr;
}

// Takes a copy, because the callback may set or cancel timers and so invalidate a pointer into the
// table.
void fireTimer(ShellTimer fired) {
    callIfSet(fired.callback, fired.timerID, fired.context);
    if (!fired.repeat) {
        Shell_cancelTimer(fired.timerID);
    } else if (ShellTimer *timer = findTimer(fired.timerID)) {
        // Counts from the planned time, not from now, so lateness does not add up. A timer due at
        // 10 with interval 1 that is seen at 12.5 fires once in each of three rounds, until its
        // time is 13.
        timer->nextFireTime += timer->interval;
    }
}

// Walks by identifier, not by index, since a callback may change the table in any way.
void fireDueTimers(double now) {
    unsigned nextID = 0;
    while (const ShellTimer *timer = firstTimerFrom(nextID)) {
        // Read before firing, as the pointer may be stale afterwards.
        nextID = timer->timerID + 1;
        if (now >= timer->nextFireTime) {
            fireTimer(*timer);
        }
    }
}

void waitForWork() {
    if (timers().empty()) {
        ShellBackEnd_waitForEvents(std::nullopt);
        return;
    }
    double seconds = std::ranges::min(timers(), {}, &ShellTimer::nextFireTime).nextFireTime - Shell_getCurrentTime();
    if (seconds > 0) {
        // Rounded up: waking a moment early would spin for the rest.
        ShellBackEnd_waitForEvents(saturatingCast<int>(std::ceil(seconds * MILLISECONDS_PER_SECOND)));
    }
}

} // namespace

void Shell_mainLoop() {
    while (ShellBackEnd_handleEvents()) {
        fireDueTimers(Shell_getCurrentTime());
        if (shellState.redisplayNeeded) {
            // Cleared before painting, so that a draw callback can ask for another frame; the wait
            // below is then skipped.
            shellState.redisplayNeeded = false;
            ShellBackEnd_paint();
        }
        ShellBackEnd_makeContextCurrent();
        if (!shellState.redisplayNeeded) {
            waitForWork();
        }
    }
}

void Shell_redisplay() {
    shellState.redisplayNeeded = true;
}

unsigned Shell_setTimer(double intervalSeconds, bool repeat, ShellTimerCallback callback, void *context) {
    unsigned timerID = shellState.nextTimerID++;
    appendToList(shellState.timers, shellState.timerCount,
                 {intervalSeconds, Shell_getCurrentTime() + intervalSeconds, repeat, timerID, callback, context});
    ShellBackEnd_wake();
    return timerID;
}

void Shell_cancelTimer(unsigned timerID) {
    if (const ShellTimer *timer = findTimer(timerID)) {
        removeFromList(shellState.timers, shellState.timerCount, timer - shellState.timers);
    }
}
