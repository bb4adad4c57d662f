#include "tests/game/model/support/SampleLevels.h"
#include "tools/replay/Attempt.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <malloc.h>
#include <vector>

namespace {

double millisecondsOfWork() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Plays the level's first ticks again and again. Each tick counts with its best time, which leaves out the machine's
// other work.
void tick(benchmark::State &state, LevelModel (*makeLevel)(), size_t tickCount) {
    const Attempt start(makeLevel());
    std::vector<double> times(tickCount, 1e9);
    const size_t heapBefore = mallinfo2().uordblks;
    size_t heapAfter = heapBefore;
    for (auto _ : state) {
        Attempt attempt = start;
        for (double &time : times) {
            const double began = millisecondsOfWork();
            stepPlay(&attempt.player, attempt.tick);
            time = std::min(time, millisecondsOfWork() - began);
        }
        heapAfter = mallinfo2().uordblks;
    }
    double total = 0;
    for (const double time : times) {
        total += time;
    }
    state.counters["mean_ms"] = total / static_cast<double>(tickCount);
    state.counters["worst_ms"] = std::ranges::max(times);
    state.counters["heap_growth"] = static_cast<double>(heapAfter) - static_cast<double>(heapBefore);
}

LevelModel emptyLevel() {
    return drawLevel();
}

} // namespace

BENCHMARK_CAPTURE(tick, empty, emptyLevel, 600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tick, typical, typicalLevel, 600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tick, 868_boulders, boulderLevel, 120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tick, 651_floating, floatingLevel, 120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tick, 868_moving, movingLevel, 120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tick, pile, pileLevel, 40)->Unit(benchmark::kMillisecond);
