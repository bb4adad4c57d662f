#pragma once

#include "game/model/Geometry.h"
#include "game/model/TileIndex.h"

// A tile's blocks by their plain definition, looking at every cell: what TileIndex is checked and timed against.
inline TileBlocks scanForBlocksOn(const LevelModel *level, int col, int row) {
    const PixelRect tile = rectAround({tileCenter(col), tileCenter(row)});
    TileBlocks blocks;
    for (uint16_t cell = 0; cell < LEVEL_CELL_COUNT && blocks.count < BLOCK_REF_COUNT_MAX; cell++) {
        if (isFreeMoving(level->blocks[cell].type)) {
            const PixelRect rect = rectOf(&level->blocks[cell]);
            if (tile.right > rect.left && tile.left < rect.right && tile.bottom > rect.top && tile.top < rect.bottom) {
                blocks.cells[blocks.count++] = cell;
            }
        }
    }
    return blocks;
}
