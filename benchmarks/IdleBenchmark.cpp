// What a still menu costs: the real main loop with nothing but a timer at the rate at which the game polls its pads.
// It fails above 2 % of one core.

#include "framework/platform/shell/Shell.h"
#include "framework/platform/shell/WGLTarget.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr double SETTLING_SECONDS = 1;
constexpr double MEASURED_SECONDS = 5;
constexpr double PERCENTAGE_MAX = 2;

double startTime;
clock_t startProcessorTime;
unsigned tickCount;

void finish(unsigned, void *) {
    double seconds = Shell_getCurrentTime() - startTime;
    double percentage = 100.0 * static_cast<double>(clock() - startProcessorTime) / CLOCKS_PER_SEC / seconds;
    printf("Idle main loop: %.2f %% of one core, at %.1f ticks a second\n", percentage, tickCount / seconds);
    exit(percentage <= PERCENTAGE_MAX ? EXIT_SUCCESS : EXIT_FAILURE);
}

void tick(unsigned, void *) {
    tickCount++;
}

void start(unsigned, void *) {
    startTime = Shell_getCurrentTime();
    startProcessorTime = clock();
    Shell_setTimer(1.0 / 60, true, tick, nullptr);
    Shell_setTimer(MEASURED_SECONDS, false, finish, nullptr);
}

} // namespace

void WGLTarget_configure(void *, void *, const char *, int, int, char **, WGLShellConfiguration *) {}

void Target_init() {
    Shell_setTimer(SETTLING_SECONDS, false, start, nullptr);
    Shell_mainLoop();
}
