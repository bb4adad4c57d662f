/*
 * Turns irregular calls of FixedIntervalRunLoop_run into callbacks at a fixed interval. A run adds
 * the time since the last one to the remainder in `slop`, steps while isStepDue agrees, and stores
 * what is left for the next run. Pausing stops the steps, and resuming shifts `lastTime` so that
 * the pause does not count. The callback may dispose the loop, which run learns through
 * `disposedFlag`.
 */
#include "framework/core/timing/FixedIntervalRunLoop.h"

#include "framework/core/object/AutoFreePool.h"

namespace {

// The tolerance favours exactly one step a run: the first may come early, and the second must be overdue.
bool isStepDue(const FixedIntervalRunLoop *self, double elapsed, unsigned int stepCount) {
    // With an interval of 10 and a tolerance of 2, an elapsed time of 8 already gives a step and
    // leaves -2, which delays later ones.
    if (elapsed < self->stepInterval) {
        return stepCount == 0 && elapsed >= self->stepInterval - self->tolerance;
    }
    // With the same numbers, 21 gives one step and carries over 11, as 11 is not above 12. From
    // 23, 13 remains and a second step follows. After two steps, any full interval is enough.
    return stepCount != 1 || elapsed > self->stepInterval + self->tolerance;
}

} // namespace

FixedIntervalRunLoop *FixedIntervalRunLoop_create(double (*timeFunction)(), double stepInterval,
                                                  void (*stepCallback)(void *context), void *context) {
    return createObject(FixedIntervalRunLoop_init, timeFunction, stepInterval, stepCallback, context);
}

bool FixedIntervalRunLoop_init(FixedIntervalRunLoop *self, double (*timeFunction)(), double stepInterval,
                               void (*stepCallback)(void *context), void *context) {
    *self = {};
    TorvoObject_init(self);
    self->dispose = FixedIntervalRunLoop_dispose;
    self->timeFunction = timeFunction;
    self->stepInterval = stepInterval;
    self->stepCallback = stepCallback;
    self->stepContext = context;
    self->lastTime = timeFunction();
    return true;
}

void FixedIntervalRunLoop_dispose(TorvoObject *object) {
    auto *self = static_cast<FixedIntervalRunLoop *>(object);
    if (self->disposedFlag != nullptr) {
        *self->disposedFlag = true;
    }
    TorvoObject_dispose(self);
}

unsigned int FixedIntervalRunLoop_run(FixedIntervalRunLoop *self) {
    if (self->paused) {
        return 0;
    }
    double now = self->timeFunction();
    double elapsed = (now - self->lastTime) + self->slop;
    bool disposed = false;
    self->disposedFlag = &disposed;

    unsigned int stepCount = 0;
    while (isStepDue(self, elapsed, stepCount)) {
        stepCount++;
        self->stepCallback(self->stepContext);
        // `disposed` is a local, so it can still be read when the object is gone. No member may be
        // touched from here on.
        if (disposed) {
            return stepCount; // NOLINT(clang-analyzer-core.StackAddressEscape): the object is gone
        }
        elapsed -= self->stepInterval;
    }

    self->slop = elapsed;
    // The flag lives in this call's frame, so a later dispose must not find its address.
    self->disposedFlag = nullptr;
    self->lastTime = now;
    AutoFreePool_empty();
    return stepCount;
}

void FixedIntervalRunLoop_pause(FixedIntervalRunLoop *self) {
    if (!self->paused) {
        self->paused = true;
        self->pauseTime = self->timeFunction();
    }
}

void FixedIntervalRunLoop_resume(FixedIntervalRunLoop *self) {
    if (self->paused) {
        self->paused = false;
        // Time from before the pause still counts: with a last run at 100, a pause at 104 and a
        // resume at 150, `lastTime` becomes 146 and 4 remains elapsed.
        self->lastTime += self->timeFunction() - self->pauseTime;
    }
}

void FixedIntervalRunLoop_setTolerance(FixedIntervalRunLoop *self, double tolerance) {
    self->tolerance = tolerance;
}
