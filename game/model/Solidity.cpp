/*
 * Decides from a cell's type, and for some types from its switch, the water or the clock, whether
 * it blocks the way.
 */
#include "game/model/Solidity.h"

namespace {

unsigned int ticksIn(int seconds) {
    return static_cast<unsigned int>(seconds) * TICKS_PER_SECOND;
}

} // namespace

bool isBlockSolid(const Block *block, float waterLevel, unsigned int tick) {
    switch (block->type) {
    case BLOCK_TYPE_STONE:
    case BLOCK_TYPE_CRUMBLING:
    case BLOCK_TYPE_DEADLY:
    case BLOCK_TYPE_LOCKED:
    case BLOCK_TYPE_TRAMPOLINE:
    case BLOCK_TYPE_FIRE:
    case BLOCK_TYPE_SAND:
    case BLOCK_TYPE_STICKY:
        return true;
    case BLOCK_TYPE_BLUE_SPONGE:
    case BLOCK_TYPE_YELLOW_SPONGE:
        return isSpongeBlockSolid(block, waterLevel);
    case BLOCK_TYPE_SWITCHABLE:
        return block->switchedOn;
    case BLOCK_TYPE_PHASING:
        return isPhasingBlockSolid(block, tick);
    default:
        return false;
    }
}

bool isSpongeBlockSolid(const Block *block, float waterLevel) {
    // Water rises from the bottom: the last row needs a level of one tile, row 0 the full height.
    const bool submerged = waterLevel >= static_cast<float>((LEVEL_HEIGHT - block->row) * TILE_SIZE);
    return submerged == (block->type == BLOCK_TYPE_YELLOW_SPONGE);
}

bool isPhasingBlockSolid(const Block *block, unsigned int tick) {
    const unsigned int delay = ticksIn(block->initialDelay);
    const unsigned int cycle = ticksIn(block->onPeriod) + ticksIn(block->offPeriod);
    // The test for 0 also keeps the remainder below from dividing by zero.
    if (tick <= delay || cycle == 0) {
        return block->initiallyOn;
    }
    // Each cycle opens with the on period, whatever the initial state was; the tick that ends that
    // period still counts as on.
    return (tick - delay) % cycle <= ticksIn(block->onPeriod);
}
