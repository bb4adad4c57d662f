#pragma once

#include "framework/core/object/TorvoObject.h"

// Turns irregular calls, one for each drawn frame, into steps of a fixed length. All times are in seconds.
struct FixedIntervalRunLoop : TorvoObject {
    double (*timeFunction)();
    double stepInterval;
    void (*stepCallback)(void *context);
    void *stepContext;
    double lastTime;
    double slop;      // time carried to the next run; negative after an early step
    double tolerance; // how early or late a frame may be and still get exactly one step
    bool paused;
    double pauseTime;
    bool *disposedFlag; // during a run: how dispose tells the run that its object is gone
};

FixedIntervalRunLoop *FixedIntervalRunLoop_create(double (*timeFunction)(), double stepInterval,
                                                  void (*stepCallback)(void *context), void *context);
bool FixedIntervalRunLoop_init(FixedIntervalRunLoop *self, double (*timeFunction)(), double stepInterval,
                               void (*stepCallback)(void *context), void *context);
// A step may dispose its own run loop.
void FixedIntervalRunLoop_dispose(TorvoObject *object);

// Runs the steps that are due, however many, then empties the autorelease pool. Returns their number.
unsigned int FixedIntervalRunLoop_run(FixedIntervalRunLoop *self);

// The time between these two is never caught up. Neither call nests.
void FixedIntervalRunLoop_pause(FixedIntervalRunLoop *self);
void FixedIntervalRunLoop_resume(FixedIntervalRunLoop *self);

void FixedIntervalRunLoop_setTolerance(FixedIntervalRunLoop *self, double tolerance);
