#pragma once

// The values that an author can set, in the editor or in a built-in level's source. Each fits its field of a level
// file, which may hold others too.

constexpr int BLOCK_ID_MAX = 15;           // of a switch or a teleport
constexpr int BLOCK_SPEED_STEPS_MAX = 31;  // of BLOCK_SPEED_STEP each
constexpr int PHASING_SECONDS_MAX = 30;    // for the delay and for each period
constexpr double WATER_SPEED_STEP = 0.005; // in pixels a tick
