// The cost of one playing tick. model_full_scan_benchmark plays the same ticks without the tile index.

#include "tests/game/model/support/SampleLevels.h"
#include "tools/replay/Attempt.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <malloc.h>
#include <numeric>
#include <vector>

namespace {

double microsecondsOfWork() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_nsec) / 1e3;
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
            const double began = microsecondsOfWork();
            stepPlay(&attempt.player, attempt.tick);
            time = std::min(time, microsecondsOfWork() - began);
        }
        heapAfter = mallinfo2().uordblks;
    }
    state.counters["mean_tick_us"] = std::reduce(times.begin(), times.end()) / static_cast<double>(tickCount);
    state.counters["worst_tick_us"] = std::ranges::max(times);
    state.counters["heap_growth"] = static_cast<double>(heapAfter) - static_cast<double>(heapBefore);
}

LevelModel emptyLevel() {
    return drawLevel();
}

} // namespace

BENCHMARK_CAPTURE(tick, empty, emptyLevel, 600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tick, typical, typicalLevel, 600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tick, 868_boulders, boulderLevel, 120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tick, 651_floating, floatingLevel, 720)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tick, 868_moving, movingLevel, 120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tick, pile, pileLevel, 120)->Unit(benchmark::kMillisecond);
