// The real program, in its real window.

#include "benchmarks/game/RunningProgram.h"
#include "tests/support/Environment.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr unsigned SETTLING_FRAMES = 30;

// The best of all tries, which leaves out the machine's other work.
struct Start {
    double milliseconds = 1e9; // to the first frame
    double residentMebibytes = 1e9;

    bool measure(const char *path) {
        const auto began = std::chrono::steady_clock::now();
        const RunningProgram program(path);
        program.waitForFrames(1);
        milliseconds = std::min(milliseconds, Milliseconds(std::chrono::steady_clock::now() - began).count());
        const bool running = program.waitForFrames(SETTLING_FRAMES);
        residentMebibytes = std::min(residentMebibytes, program.residentKibibytes() / 1024);
        return running;
    }
};

// The game may take 1.5 times as long as the bare window, and 20 MiB more. Much of the difference is ALSA trying every
// plug-in that is installed, which a configuration without sound cards leaves out.
void startBesideABareWindow(benchmark::State &state, bool withSoundSystem) {
    std::optional<ScopedVariable> noSoundCards;
    if (!withSoundSystem) {
        noSoundCards.emplace("ALSA_CONFIG_PATH",
                             std::filesystem::absolute("tests/support/no-sound-cards.conf").c_str());
    }
    Start bare;
    Start game;
    for ([[maybe_unused]] auto _ : state) {
        if (!bare.measure(BARE_WINDOW_PATH) || !game.measure(GAME_PATH)) {
            state.SkipWithError("a program did not start");
            return;
        }
    }
    state.counters["bare_ms"] = bare.milliseconds;
    state.counters["game_ms"] = game.milliseconds;
    state.counters["time_ratio"] = game.milliseconds / bare.milliseconds;
    state.counters["bare_MiB"] = bare.residentMebibytes;
    state.counters["extra_MiB"] = game.residentMebibytes - bare.residentMebibytes;
}

// A screen that these keys lead to from the main menu may then use 2 % of a core.
void still(benchmark::State &state, const std::string &keys) {
    constexpr auto WATCH = 5s;
    const RunningProgram game(GAME_PATH);
    const std::string command = "xdotool search --sync --name '^Drenchfall$' windowactivate --sync && "
                                "xdotool key --delay 200 " +
                                keys;
    if (!game.waitForFrames(SETTLING_FRAMES) || system(command.c_str()) != 0) {
        state.SkipWithError("the game cannot be driven");
        return;
    }
    std::this_thread::sleep_for(1s);
    if (game.takeFrames() == 0) {
        state.SkipWithError("the game did not answer");
        return;
    }
    const double before = game.processorSeconds();
    for ([[maybe_unused]] auto _ : state) {
        std::this_thread::sleep_for(WATCH);
    }
    state.counters["percent_of_core"] = 100 * (game.processorSeconds() - before) / WATCH.count();
    state.counters["frames"] = game.takeFrames();
}

} // namespace

BENCHMARK_CAPTURE(startBesideABareWindow, as_installed, true)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startBesideABareWindow, no_sound_system, false)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(still, settings, "Down Return")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(still, pause_menu, "Return Escape")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(still, editor, "Down Down Return Return Down Return Return")->Iterations(1)->Unit(benchmark::kSecond);
