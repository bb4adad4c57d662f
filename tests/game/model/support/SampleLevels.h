#pragma once

// Levels for tests, benchmarks and fuzzing.

#include "game/model/LevelModel.h"
#include "tools/replay/Replay.h"

#include <initializer_list>
#include <string_view>

Block movingBlock(Direction direction, float pixelsPerTick = 1);
Block phasingBlock(int initialDelay, int onPeriod, int offPeriod, bool initiallyOn);

// Fills the rectangle that has these two corners.
void fill(LevelModel &level, TilePosition first, TilePosition last, const Block &block);

// A new level whose water stays below the floor, with the rows drawn from column 0 so that the last is `lastRow`.
//   P start      # stone      b y sponges   c crumbling   = switchable   x deadly   < > ^ v moving
//   w floating   p phasing    L locked      H ladder      ! switch       o pushable T trampoline
//   @ teleport   f fire       i ice         s sand        g sticky       F falling  . empty
//   k key        h heart      * gem
// Moving blocks go a pixel a tick, phasing ones are on and off for a second each, and every ID is 1.
LevelModel drawLevel(std::initializer_list<std::string_view> rows = {}, int lastRow = LEVEL_HEIGHT - 2);

// Every kind of block and powerup, in the numbers of a real level.
LevelModel typicalLevel();

// One drag of the rectangle tool each: 868 boulders, 651 floating blocks in rising water, 868 moving blocks.
LevelModel boulderLevel();
LevelModel floatingLevel();
LevelModel movingLevel();

// From its 17th tick, a moving block meets a pile in which its push doubles with every column.
LevelModel pileLevel();

// These are the same for a seed on every system. `crowding` is the percentage of cells that hold a block.
LevelModel randomLevel(unsigned int seed, int crowding);
Replay randomReplay(unsigned int seed, unsigned int ticks);
