/*
 * Drives a run loop with a clock that the tests set by hand. readClock returns now, and count
 * serves both as the step function and as a pool callback, adding to whatever counter it is given.
 * Each test sets now before it makes its loop, since the variable is shared.
 */
#include "framework/core/timing/FixedIntervalRunLoop.h"

#include "framework/core/object/AutoFreePool.h"

#include <gtest/gtest.h>

namespace {

double now;

double readClock() {
    return now;
}

void count(void *counter) {
    ++*static_cast<unsigned *>(counter);
}

} // namespace

TEST(FixedIntervalRunLoop, TheToleranceFavoursOneStepARun) {
    const struct {
        double tolerance, elapsed;
        unsigned steps;
    } cases[] = {
        {0.25, 0.74, 0}, {0.25, 0.75, 1}, {0.25, 1, 1}, {0.25, 2.25, 1}, {0.25, 2.26, 2},
        {0.25, 2.9, 2},  {0.25, 3, 3},    {0, 0.99, 0}, {0, 2.01, 2},    {0.25, 1000.5, 1000},
    };
    // The interval is 1. With a tolerance of 0.25 a single step may come early, at 0.75, and 2.25
    // still gives one step, while 2.26 gives two.
    for (auto [tolerance, elapsed, expected] : cases) {
        SCOPED_TRACE(elapsed);
        unsigned steps = 0;
        now = 0;
        FixedIntervalRunLoop loop;
        FixedIntervalRunLoop_init(&loop, readClock, 1, count, &steps);
        FixedIntervalRunLoop_setTolerance(&loop, tolerance);
        now = elapsed;
        EXPECT_EQ(FixedIntervalRunLoop_run(&loop), expected);
        EXPECT_EQ(steps, expected);
        // The slop is the time not covered by steps. It turns negative after an early step: 0.75 -
        // 1 = -0.25.
        EXPECT_NEAR(loop.slop, elapsed - expected, 1e-9);
    }
}

TEST(FixedIntervalRunLoop, CarriesTimeOverButNeverCatchesUpAPause) {
    unsigned steps = 0;
    unsigned emptyings = 0;
    now = 100;
    FixedIntervalRunLoop loop;
    FixedIntervalRunLoop_init(&loop, readClock, 1, count, &steps);
    now += 0.75;
    EXPECT_EQ(FixedIntervalRunLoop_run(&loop), 0u);

    AutoFreePool_addCallback(count, &emptyings);
    for (auto operation : {FixedIntervalRunLoop_pause, FixedIntervalRunLoop_pause, FixedIntervalRunLoop_resume}) {
        // Only a paused loop is run here, and it must take no step.
        EXPECT_EQ(loop.paused ? FixedIntervalRunLoop_run(&loop) : 0, 0u);
        operation(&loop);
        now += loop.paused ? 50 : 0.5;
    }
    EXPECT_EQ(emptyings, 0u);
    // Resuming a running loop must not drop the time since the first resume: 0.75 before the pause
    // and 0.5 after it make 1.25, hence one step. The 100 spent paused do not count.
    FixedIntervalRunLoop_resume(&loop);
    EXPECT_EQ(FixedIntervalRunLoop_run(&loop), 1u);
    EXPECT_EQ(emptyings, 1u);
}

TEST(FixedIntervalRunLoop, AStepMayDisposeItsLoop) {
    now = 0;
    // The context is the address of the variable, read only when the step runs, by which time it
    // holds the new loop.
    FixedIntervalRunLoop *loop = FixedIntervalRunLoop_create(
        readClock, 1, [](void *context) { disposeObject(*static_cast<FixedIntervalRunLoop **>(context)); }, &loop);
    now = 5;
    // Five intervals have passed, but the run must end with the step that disposed the loop.
    EXPECT_EQ(FixedIntervalRunLoop_run(loop), 1u);
}
