// The whole game within this process, on the scripted shell.

#include "benchmarks/game/RunningProgram.h"
#include "game/gameplay/GameplayView.h"
#include "tests/game/gameplay/Playthrough.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

namespace {

// A sprite in every cell, and as many powerups as a level can hold.
LevelModel fullLevel() {
    LevelModel level = drawLevel();
    for (int cell = 0; cell < LEVEL_CELL_COUNT; cell++) {
        const auto type = static_cast<BlockType>(1 + cell % (BLOCK_TYPE_COUNT - 1));
        Block block = type == BLOCK_TYPE_PHASING ? phasingBlock(0, 1, 1, true) : Block{type};
        block.switchedOn = true;
        LevelModel_placeBlock(&level, cell % LEVEL_WIDTH, cell / LEVEL_WIDTH, block);
    }
    for (int index = 0; index < POWERUP_COUNT_MAX; index++) {
        level.powerups[level.powerupCount++] = {POWERUP_TYPE_GEM, index % LEVEL_WIDTH, index / LEVEL_WIDTH};
    }
    level.waterLevel = 200;
    return level;
}

// Both passes over the sprites and the texts. A full level may take 0.5 ms.
void geometry(benchmark::State &state, bool scrolling) {
    Playthrough game({fullLevel()});
    game.begin();
    GameplayView *view = game.play->view;
    if (scrolling) {
        GameplayView_beginLevelTransition(view);
    }
    constexpr size_t ROOM = size_t{3} * LEVEL_CELL_COUNT;
    std::vector<ColoredTexturedVertex> vertices(ROOM * VERTICES_PER_QUAD);
    std::vector<GLushort> indexes(ROOM * INDEXES_PER_QUAD);
    unsigned vertexCount = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (const QuadWriter &pass : {QuadWriter{}, QuadWriter{vertices.data(), indexes.data()}}) {
            SpriteWriter sprites = {pass, view->spriteAtlas};
            GameplayView_writeSprites(view, sprites);
            TextWriter texts = {sprites, view->font};
            GameplayView_writeTexts(view, texts);
            vertexCount = texts.vertexCount;
        }
        benchmark::ClobberMemory();
    }
    state.counters["quads"] = static_cast<double>(vertexCount) / VERTICES_PER_QUAD;
}

double heapKibibytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

// Takes one step for each iteration, after enough of them to fill every cache. Both growths should be about 0.
template <typename Step>
void measureGrowth(benchmark::State &state, Step step) {
    // Everything is still sent to the driver, but a software one would spend minutes on the pixels.
    glEnable(GL_RASTERIZER_DISCARD);
    const auto stepAndFinish = [&step] {
        step();
        glFinish(); // in place of the swap, which the scripted shell leaves out
    };
    for (benchmark::IterationCount count = 0; count < state.max_iterations / 5; count++) {
        stepAndFinish();
    }
    const double heapBefore = heapKibibytes();
    const double residentBefore = residentKibibytesOf(getpid());
    for ([[maybe_unused]] auto _ : state) {
        stepAndFinish();
    }
    state.counters["heap_growth_KiB"] = heapKibibytes() - heapBefore;
    state.counters["resident_growth_KiB"] = residentKibibytesOf(getpid()) - residentBefore;
}

// Climbs out of one level and loses every heart in the next, again and again.
void framesOfPlay(benchmark::State &state) {
    LevelModel hopeless = typicalLevel();
    hopeless.waterSpeed = 1;
    Playthrough game({ladderLevel(0, 1), hopeless});
    unsigned games = 0;
    measureGrowth(state, [&] {
        if (game.currentScreen() == SCREEN_MAIN_MENU) {
            game.begin();
            games++;
        } else if (game.play->state == GAMEPLAY_STATE_READY) {
            game.keyUp(KEY_CODE_UP_ARROW);
            game.keyDown(KEY_CODE_UP_ARROW);
        }
        game.runFrames(1);
    });
    state.counters["games"] = games;
}

// Round a tour of all the screens, drawing each.
void changesOfScreen(benchmark::State &state) {
    constexpr const char *TOUR[] = {
        TRANSITION_START_GAME, TRANSITION_GAME_OVER, TRANSITION_SETTINGS,      TRANSITION_CONTROLS,
        TRANSITION_BACK,       TRANSITION_BACK,      TRANSITION_MANAGE_LEVELS, TRANSITION_EDIT_LEVEL,
        TRANSITION_BACK,       TRANSITION_BACK,      TRANSITION_ABOUT,         TRANSITION_BACK,
    };
    Playthrough game({typicalLevel()});
    game.session()->playLevelSet = game.session()->levelSets[game.session()->selectedLevelSetIndex];
    size_t stop = 0;
    measureGrowth(state, [&] {
        const ScreenIndex from = game.currentScreen();
        ScreenManager_transition(Target_screenManager(), TOUR[stop++ % std::size(TOUR)]);
        if (game.currentScreen() == from) {
            state.SkipWithError("the tour has lost its way");
        }
        game.runFrames(1);
    });
}

} // namespace

BENCHMARK_CAPTURE(geometry, full_level, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(geometry, two_full_levels_scrolling, true)->Unit(benchmark::kMillisecond);
BENCHMARK(framesOfPlay)->Iterations(100'000)->Unit(benchmark::kMillisecond);
// Whole tours, and so is the fifth that comes first: both ends of the measurement find the game at the main menu.
BENCHMARK(changesOfScreen)->Iterations(1080)->Unit(benchmark::kMillisecond);
