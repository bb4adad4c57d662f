#pragma once

#include "framework/core/object/TorvoObject.h"
#include "game/model/Block.h"
#include "game/model/Powerup.h"

constexpr int POWERUP_COUNT_MAX = 40;

// One level. It holds no pointers into itself and owns nothing else, so a plain copy is a complete one.
struct LevelModel : TorvoObject {
    int playerStartCol, playerStartRow;
    Block blocks[LEVEL_CELL_COUNT]; // by cellIndex
    int powerupCount;
    Powerup powerups[POWERUP_COUNT_MAX];
    float waterLevel; // pixels above the bottom edge; negative below it
    float waterSpeed; // pixels a tick
    int reserved;     // a word of the file, written back as it was read
    int waterRow;     // whole rows under water, as of the last tick
};

// A new level is empty but for a stone floor, with the player in its middle and the water on its way up.
LevelModel *LevelModel_create();
bool LevelModel_init(LevelModel *self);
LevelModel *LevelModel_copy(const LevelModel *level);
bool LevelModel_initCopy(LevelModel *self, const LevelModel *level);
void LevelModel_dispose(TorvoObject *object);

// Replaces a cell, which must be inside the grid, and returns it.
Block *LevelModel_placeBlock(LevelModel *self, int col, int row, const Block &block);

// The index of the first powerup on the tile, or -1.
int LevelModel_getPowerupByLocation(const LevelModel *self, int col, int row);
// Keeps the order of the rest. An index that is not in use is ignored.
void LevelModel_removePowerupAtIndex(LevelModel *self, unsigned int index);

// Toggles, once each, the switchable blocks that list the ID.
void LevelModel_switchBlocks(LevelModel *self, int switchID);

// The `waterRow` that goes with a `waterLevel`.
int waterRowAt(float waterLevel);
