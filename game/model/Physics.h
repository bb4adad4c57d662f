#pragma once

#include "game/model/PlayerModel.h"
#include "game/model/Solidity.h"
#include "game/model/TileIndex.h"

#include <algorithm>

// Pushes multiply in a pile of blocks, twice over for each column of it. A tick makes this many, which is about twice
// what the heaviest ordinary level needs; the rest count as blocked.
constexpr int PUSH_COUNT_MAX = 32768;

// Bounds the stack. It is longer than any chain of different blocks, so only blocks pushing in a ring could reach it.
constexpr int PUSH_DEPTH_MAX = 1024;

// What colliding and pushing work on. It lives on the stack for one tick, and nothing of it is needed by the next.
struct Physics {
    LevelModel *level;
    PlayerModel *player;
    unsigned int tick;
    TileIndex tiles{level};
    int pushesLeft = PUSH_COUNT_MAX;
    int pushDepth = 0;

    Block *cellAt(TilePosition tile) const { return &level->blocks[cellIndex(tile.col, tile.row)]; }

    bool isSolid(TilePosition tile) const { return isBlockSolid(cellAt(tile), level->waterLevel, tick); }

    // Wherever a block may stand for the player, null does.
    PixelRect rectOf(const Block *block) const { return block != nullptr ? ::rectOf(block) : ::rectOf(player); }

    // Free-moving blocks are moved only through these two, which keep `tiles` up to date.
    void setY(Block *block, float y) {
        block->y = y;
        tiles.update(block);
    }

    void move(Block *block, Direction direction, float distance) {
        if (block == nullptr) {
            advance(player->x, player->y, direction, distance);
        } else {
            advance(block->x, block->y, direction, distance);
            tiles.update(block);
        }
    }

    // Visits the free-moving blocks on the three tiles that lie ahead of `tile`, and with `alsoAbreast` on the tile and
    // the two at its sides: row by row, and a block once for each tile that it overlaps. Ends when `visit` returns
    // false.
    template <typename Visit>
    void visitBlocksAhead(TilePosition tile, Direction direction, bool alsoAbreast, Visit visit) const {
        const TilePosition ahead = neighborOf(tile, direction);
        const TilePosition nearest = alsoAbreast ? tile : ahead;
        const int colSpread = isHorizontal(direction) ? 0 : 1;
        const int rowSpread = 1 - colSpread;
        const int firstCol = std::max(std::min(ahead.col, nearest.col) - colSpread, 0);
        const int lastCol = std::min(std::max(ahead.col, nearest.col) + colSpread, LEVEL_WIDTH - 1);
        const int firstRow = std::max(std::min(ahead.row, nearest.row) - rowSpread, 0);
        const int lastRow = std::min(std::max(ahead.row, nearest.row) + rowSpread, LEVEL_HEIGHT - 1);
        for (int row = firstRow; row <= lastRow; row++) {
            for (int col = firstCol; col <= lastCol; col++) {
                for (const int cell : tiles.blocksOn(col, row)) {
                    if (!visit(&level->blocks[cell])) {
                        return;
                    }
                }
            }
        }
    }
};
