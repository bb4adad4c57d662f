#pragma once

#include "game/model/Contact.h"
#include "game/model/LevelTick.h"
#include "game/model/Pushing.h"
#include "tests/game/model/support/SampleLevels.h"
#include "tools/replay/Attempt.h"
#include "tools/replay/SoundRecorder.h"

#include <gtest/gtest.h>

// An attempt with its sounds, and short ways to drive it.
struct Scene : Attempt {
    SoundRecorder sounds;

    explicit Scene(const LevelModel &start) : Attempt(start) {}
    Scene(std::initializer_list<std::string_view> rows, int lastRow = LEVEL_HEIGHT - 2)
        : Attempt(drawLevel(rows, lastRow)) {}

    Block *at(int col, int row) { return &level.blocks[cellIndex(col, row)]; }

    void setWater(float waterLevel, float waterSpeed = 0) {
        level.waterLevel = waterLevel;
        level.waterSpeed = waterSpeed;
        level.waterRow = waterRowAt(waterLevel);
    }

    PlayOutcome hold(ReplayKeys keys, unsigned int ticks) { return play({{ticks, keys}}); }

    // Ticks of the level alone, with the player as a mere obstacle.
    void updateLevel(int ticks) {
        while (ticks-- > 0) {
            LevelModel_update(&level, &player, ++tick);
        }
    }

    // The test and the real push; returns what the test gave.
    float push(Block *mover, Direction direction, float distance) {
        const float room = pushBlock(&level, &player, tick, mover, direction, distance, true);
        if (room > 0) {
            pushBlock(&level, &player, tick, mover, direction, room, false);
        }
        return room;
    }
};
