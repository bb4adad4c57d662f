/*
 * Builds, copies and edits a single level. Cells are filled through LevelModel_placeBlock, and the
 * powerups in use lie packed at the front of a fixed array. The water row is derived from the
 * water level, so whoever sets the level has to set the row as well.
 */
#include "game/model/LevelModel.h"

#include "framework/core/utilities/GrowingList.h"
#include "framework/core/utilities/SaturatingCast.h"

#include <algorithm>

namespace {

constexpr int FLOOR_ROW = LEVEL_HEIGHT - 1;
// At 0.3 pixels a tick the water takes about 333 ticks, or 5.6 seconds, to climb to the bottom
// edge.
constexpr float DEFAULT_WATER_LEVEL = -100.0f;
constexpr float DEFAULT_WATER_SPEED = 0.3f;

void initBase(LevelModel *self) {
    TorvoObject_init(self);
    self->dispose = LevelModel_dispose;
}

} // namespace

LevelModel *LevelModel_create() {
    return createObject(LevelModel_init);
}

bool LevelModel_init(LevelModel *self) {
    *self = {};
    initBase(self);
    self->playerStartCol = LEVEL_WIDTH / 2;
    self->playerStartRow = FLOOR_ROW - 1;
    for (int row = 0; row < LEVEL_HEIGHT; row++) {
        for (int col = 0; col < LEVEL_WIDTH; col++) {
            LevelModel_placeBlock(self, col, row, {row == FLOOR_ROW ? BLOCK_TYPE_STONE : BLOCK_TYPE_EMPTY});
        }
    }
    self->waterLevel = DEFAULT_WATER_LEVEL;
    self->waterSpeed = DEFAULT_WATER_SPEED;
    self->waterRow = waterRowAt(self->waterLevel);
    return true;
}

LevelModel *LevelModel_copy(const LevelModel *level) {
    return createObject(LevelModel_initCopy, level);
}

bool LevelModel_initCopy(LevelModel *self, const LevelModel *level) {
    *self = *level;
    // The assignment has overwritten the base part as well, so the base is set up after it, not
    // before.
    initBase(self);
    return true;
}

void LevelModel_dispose(TorvoObject *object) {
    TorvoObject_dispose(object);
}

// A column outside the grid would hit another row: column 32 of row 0 gives index 32, which is
// column 0 of row 1.
Block *LevelModel_placeBlock(LevelModel *self, int col, int row, const Block &block) {
    return &(self->blocks[cellIndex(col, row)] = blockPlacedAt(block, col, row));
}

int LevelModel_getPowerupByLocation(const LevelModel *self, int col, int row) {
    for (int index = 0; index < self->powerupCount; index++) {
        if (self->powerups[index].col == col && self->powerups[index].row == row) {
            return index;
        }
    }
    return -1;
}

void LevelModel_removePowerupAtIndex(LevelModel *self, unsigned int index) {
    // A -1 from LevelModel_getPowerupByLocation becomes the largest unsigned value here and so is
    // ignored.
    if (index < static_cast<unsigned int>(self->powerupCount)) {
        removeFromList(self->powerups, self->powerupCount, index);
    }
}

void LevelModel_switchBlocks(LevelModel *self, int switchID) {
    for (Block &block : self->blocks) {
        // A block that lists the ID twice must not be toggled twice, as that would leave it
        // unchanged.
        if (block.type == BLOCK_TYPE_SWITCHABLE && std::ranges::count(block.switchIDs, switchID) > 0) {
            block.switchedOn = !block.switchedOn;
        }
    }
}

int waterRowAt(float waterLevel) {
    // With 40 pixels of water, 40 / 16 = 2.5 makes 2 whole rows.
    return saturatingCast<int>(waterLevel / TILE_SIZE);
}
