#pragma once

// What a block or the player would meet. In a list of colliders, and as a mover, null stands for the player.

#include "game/model/Physics.h"

#include <span>

// Names the cell in which a free-moving block is stored.
struct BlockRef {
    int col, row;
    BlockRef *next;
};

// The free-moving blocks that overlap a tile of the grid, in the order of their cells and at most BLOCK_REF_COUNT_MAX;
// null for none. The list lives until the autorelease pool is emptied. For many tiles at once, use a TileIndex.
BlockRef *LevelModel_getBlockRefsOccupyingTilePosition(const LevelModel *level, int col, int row);

constexpr short COLLISION_OUT_OF_BOUNDS = -1;

// Stores what the mover would run into within `distance`: the player first, then at most one solid cell, then
// free-moving blocks. Returns their number, or COLLISION_OUT_OF_BOUNDS when the mover would leave the playfield (a
// block only sideways). With `narrow` a block probes with a thin strip down its middle. The player meets only what he
// touches already.
short detectCollision(LevelModel *level, PlayerModel *player, unsigned int tick, const Block *mover,
                      Direction direction, float distance, Block **outColliders, short maxCount, bool narrow);

// The same within a tick. There must be room for one collider at least.
int detectCollision(const Physics &physics, const Block *mover, Direction direction, float distance,
                    std::span<Block *> outColliders, bool narrow);

// Stores what lies on top of a block, or did before it went down by `descent`, and returns the number.
int detectRiders(const Physics &physics, const Block *carrier, float descent, std::span<Block *> outRiders);
