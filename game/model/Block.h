#pragma once

#include "game/model/Direction.h"
#include "game/model/Grid.h"

#include <cstdint>

// These values are stored in level files. A file may hold higher ones, which are kept, and are neither solid nor moved.
enum BlockType : int {
    BLOCK_TYPE_EMPTY,
    BLOCK_TYPE_STONE,
    BLOCK_TYPE_BLUE_SPONGE,
    BLOCK_TYPE_YELLOW_SPONGE,
    BLOCK_TYPE_CRUMBLING,
    BLOCK_TYPE_SWITCHABLE,
    BLOCK_TYPE_DEADLY,
    BLOCK_TYPE_MOVING,
    BLOCK_TYPE_FLOATING,
    BLOCK_TYPE_PHASING,
    BLOCK_TYPE_LOCKED,
    BLOCK_TYPE_LADDER,
    BLOCK_TYPE_SWITCH,
    BLOCK_TYPE_PUSHABLE,
    BLOCK_TYPE_TRAMPOLINE,
    BLOCK_TYPE_TELEPORT,
    BLOCK_TYPE_FIRE,
    BLOCK_TYPE_ICE,
    BLOCK_TYPE_SAND,
    BLOCK_TYPE_STICKY,
    BLOCK_TYPE_FALLING,
};

constexpr int BLOCK_TYPE_COUNT = BLOCK_TYPE_FALLING + 1;

constexpr int SWITCH_ID_COUNT = 12;
constexpr int BLOCK_SPEED_ONE = 65536;                // a `speed` of one pixel a tick
constexpr int BLOCK_SPEED_STEP = BLOCK_SPEED_ONE / 8; // files keep speeds in these steps
constexpr int BLOCK_VELOCITY_ONE = 256;               // a `velocityY` of one pixel a tick

// One cell of the grid. A free-moving block stays in the cell where the level placed it, however far it travels.
struct Block {
    BlockType type;

    // The kinds share this storage: use only the fields of the block's own type.
    __extension__ union {
        int switchIDs[SWITCH_ID_COUNT]; // switchable: the switches that toggle it, 0..15 each
        int switchID;                   // switch
        int teleportID;                 // teleport
        __extension__ struct {
            float x, y;          // free-moving kinds: the centre, in pixels
            Direction direction; // moving
            int speed;           // moving
            int16_t velocityY;   // floating, pushable, ice and falling: positive downward
            bool triggered;      // falling: the countdown runs
            bool falling;        // falling: it has run out
            int countdown;       // falling: ticks left
            int initialDelay;    // phasing: seconds
            int onPeriod;        // phasing: seconds
            int offPeriod;       // phasing: seconds
            bool initiallyOn;    // phasing: solid during the delay
        };
    };

    bool switchedOn; // switchable
    int col, row;
    uint8_t carriedDirections; // bit d: carried in Direction d during this tick
    bool destroyed;            // still in the way until the next tick empties the cell
};

// False for null.
inline bool isOfType(const Block *block, BlockType type) {
    return block != nullptr && block->type == type;
}

// The kinds that fall, ride on other blocks and give way when the player walks into them.
constexpr bool isRider(BlockType type) {
    return type == BLOCK_TYPE_FLOATING || type == BLOCK_TYPE_PUSHABLE || type == BLOCK_TYPE_ICE;
}

// The kinds that are never solid cells, and collide wherever their `x` and `y` put them.
constexpr bool isFreeMoving(BlockType type) {
    return isRider(type) || type == BLOCK_TYPE_MOVING || type == BLOCK_TYPE_FALLING;
}

constexpr bool isSponge(BlockType type) {
    return type == BLOCK_TYPE_BLUE_SPONGE || type == BLOCK_TYPE_YELLOW_SPONGE;
}

// A copy of `block` as it must be stored in the given cell: it knows its place, and a free-moving one starts there.
inline Block blockPlacedAt(Block block, int col, int row) {
    block.col = col;
    block.row = row;
    if (isFreeMoving(block.type)) {
        block.x = tileCenter(col);
        block.y = tileCenter(row);
    }
    return block;
}
