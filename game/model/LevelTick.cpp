/*
 * Advances the blocks and the water of a level by one tick. Blocks marked as destroyed in the tick
 * before are cleared first, then the free-moving blocks move one after another in cell order, each
 * seeing where the earlier ones have gone, and the water rises last, so that all blocks of a tick
 * meet the same water level. Moving blocks drive back and forth, falling blocks drop after a
 * countdown, and the remaining free-moving types fall, float and come to rest on what they meet.
 * The Physics object carries the level, the player and the tick through all of this.
 */
#include "game/model/LevelTick.h"

#include "framework/core/utilities/SaturatingCast.h"
#include "game/model/Collision.h"
#include "game/model/Pushing.h"
#include "game/model/Sound.h"

namespace {

// In the units of `velocityY`, and for changes of it, each tick.
struct VelocityLimits {
    int rising, falling;
};
// Negative velocities rise. Gravity takes a block from rest to 63, 126 and so on, and it reaches
// the limit of 1984 on the 32nd tick.
constexpr VelocityLimits LIMITS_IN_AIR = {-992, 1984};
constexpr VelocityLimits LIMITS_IN_WATER = {-496, 992};
constexpr int GRAVITY = 63;
constexpr int BRAKING_IN_AIR = 127; // of a rising block
constexpr int BUOYANCY = 127;
constexpr int BRAKING_IN_WATER = 191;  // of a sinking block
constexpr int SETTLING_VELOCITY = 255; // no faster than this, a block comes to rest at the surface

constexpr float SLIDE_SPEED = 1; // pixels a tick, off a corner

float topOf(const Block *block) {
    return block->y - HALF_TILE;
}

float pixelVelocityOf(const Block *block) {
    return static_cast<float>(block->velocityY) / BLOCK_VELOCITY_ONE;
}

VelocityLimits limitsFor(const Block *block, float waterLevel) {
    // The limits for water apply once the surface reaches the block's top edge. A block at y 400
    // has its top at 392, which is 480 - 392 = 88 pixels above the bottom, so a level of 87 still
    // counts as air.
    return waterLevel < PLAYFIELD.bottom - topOf(block) ? LIMITS_IN_AIR : LIMITS_IN_WATER;
}

void removeDestroyedBlocks(Physics &physics) {
    for (Block &block : physics.level->blocks) {
        // Cleared for every block before any of them moves, so that the limit of CARRY_ONCE_A_TICK
        // starts afresh.
        block.carriedDirections = 0;
        if (block.destroyed) {
            block.type = BLOCK_TYPE_EMPTY;
            block.destroyed = false;
            // The update follows the change of type, so that it finds the cell already empty.
            physics.tiles.update(&block);
        }
    }
}

bool driveOn(Physics &physics, Block *block) {
    return tryPush(physics, block, block->direction, static_cast<float>(block->speed) / BLOCK_SPEED_ONE) > 0;
}

void updateMovingBlock(Physics &physics, Block *block) {
    // A blocked block turns and tries the other way within the same tick. If it moves even a part
    // of its distance, it keeps its direction. Shut in on both sides, it stays put and turns once
    // a tick.
    if (!driveOn(physics, block)) {
        block->direction = oppositeOf(block->direction);
        driveOn(physics, block);
    }
}

// The surface is judged in whole pixels, so that a bobbing block can come to rest on it.
int accelerated(const Block *block, float waterLevel) {
    const int velocity = block->velocityY;
    const int64_t surface = saturatingCast<int>(waterLevel);
    // The sum is done in 64 bits because a saturated position can be as low as the smallest int,
    // and subtracting that would overflow an int.
    const int64_t height = int64_t{PLAYFIELD_HEIGHT} - saturatingCast<int>(topOf(block));
    // A pushable block never floats, so gravity applies to it even under water. Braking stops at
    // zero before the block turns: a rising -200 becomes -73, then 0, then 63.
    if (block->type == BLOCK_TYPE_PUSHABLE || surface < height) {
        return velocity < 0 ? std::min(velocity + BRAKING_IN_AIR, 0) : velocity + GRAVITY;
    }
    if (surface > height) {
        // The same in reverse: a sinking 300 becomes 109, then 0, then -127.
        return velocity <= 0 ? velocity - BUOYANCY : std::max(velocity - BRAKING_IN_WATER, 0);
    }
    // Here the top edge is level with the surface. A slow block stops, while a faster one shoots
    // past and is pulled back in later ticks.
    return std::abs(velocity) <= SETTLING_VELOCITY ? 0 : velocity;
}

void moveFreely(Physics &physics, Block *block, bool carriesRiders) {
    const float velocity = pixelVelocityOf(block);
    physics.setY(block, block->y + velocity);
    if (velocity > 0 && carriesRiders) {
        carryBlocks(physics, block, DIRECTION_DOWN, velocity, CARRY_ONCE_A_TICK);
    }
}

void stopAtPlayer(Physics &physics, Block *block) {
    if (block->velocityY > 0) {
        // Puts the block's bottom edge on the player's top edge: with the player at y 200 the
        // block goes to 184, and both edges lie at 192.
        physics.setY(block, physics.player->y - TILE_SIZE);
    } else if (const float lift = tryPush(physics, nullptr, DIRECTION_UP, -pixelVelocityOf(block)); lift > 0) {
        // A null block stands for the player in tryPush. The block rises just as far as he could
        // be lifted, so it does not move into him.
        physics.move(block, DIRECTION_UP, lift);
    }
    block->velocityY = 0;
}

void stopAtBlock(Physics &physics, Block *block, const Block *obstacle, bool carriesRiders) {
    const float obstacleY = getBlockPixelCenter(obstacle).y;
    if (block->velocityY <= 0) {
        physics.setY(block, obstacleY + TILE_SIZE);
        return;
    }
    // The gap between the facing edges: an obstacle at y 200 and a block at 180 leave 200 - 180 -
    // 16 = 4 pixels. The riders go down by this distance and not by the full velocity.
    const float descent = obstacleY - block->y - TILE_SIZE;
    physics.move(block, DIRECTION_DOWN, descent);
    if (carriesRiders) {
        carryBlocks(physics, block, DIRECTION_DOWN, descent, CARRY_ONCE_A_TICK);
    }
}

void slideOffCorner(Physics &physics, Block *block, const Block *obstacle) {
    const float obstacleX = getBlockPixelCenter(obstacle).x;
    if (obstacleX > block->x) {
        // The second value is the width by which the two still overlap, so the last step does not
        // go too far: a block at x 100 beside an obstacle at 115.5 moves just 0.5 pixels.
        tryPush(physics, block, DIRECTION_LEFT, std::min(SLIDE_SPEED, block->x + TILE_SIZE - obstacleX));
    } else {
        tryPush(physics, block, DIRECTION_RIGHT, std::min(SLIDE_SPEED, obstacleX + TILE_SIZE - block->x));
    }
}

void updateRider(Physics &physics, Block *block) {
    const int col = saturatingCast<int>(block->x / TILE_SIZE);
    const int row = saturatingCast<int>(block->y / TILE_SIZE);
    const bool carriesRiders = isInsideGrid(col, row);

    const float waterLevel = physics.level->waterLevel;
    const VelocityLimits limits = limitsFor(block, waterLevel);
    // Clamping comes before the cast, which keeps the value within the range of int16_t.
    block->velocityY = static_cast<int16_t>(std::clamp(accelerated(block, waterLevel), limits.rising, limits.falling));
    // Below the last row the block moves on without any collision tests.
    if (row >= LEVEL_HEIGHT) {
        moveFreely(physics, block, carriesRiders);
        return;
    }

    const Direction direction = block->velocityY > 0 ? DIRECTION_DOWN : DIRECTION_UP;
    const float distance = std::abs(pixelVelocityOf(block));
    Block *obstacle = nullptr;
    // Both tests share one slot for the obstacle. The one whose find the branches below act on
    // must therefore come second.
    const bool middleIsHeld = detectCollision(physics, block, direction, distance, {&obstacle, 1}, true) > 0;
    if (detectCollision(physics, block, direction, distance, {&obstacle, 1}, false) <= 0) {
        // A hit without an obstacle is the player. When a block is hit, meltOnFire is asked first,
        // and if it returns true there is no stop and no slide.
        moveFreely(physics, block, carriesRiders);
    } else if (obstacle == nullptr) {
        stopAtPlayer(physics, block);
    } else if (!meltOnFire(block, obstacle)) {
        stopAtBlock(physics, block, obstacle, carriesRiders);
        if (!middleIsHeld) {
            slideOffCorner(physics, block, obstacle);
        }
        block->velocityY = 0;
    }
}

// It falls through everything.
void fall(Physics &physics, Block *block) {
    if (topOf(block) > PLAYFIELD.bottom) {
        // The cell is emptied at the start of the next tick. The player must let go of the block
        // before that, and he takes over its velocity so that he falls on at the same pace.
        block->destroyed = true;
        if (physics.player->standingOn == block) {
            physics.player->standingOn = nullptr;
            physics.player->vy = pixelVelocityOf(block);
        }
        return;
    }
    const int limit = limitsFor(block, physics.level->waterLevel).falling;
    block->velocityY = static_cast<int16_t>(std::min(block->velocityY + GRAVITY, limit));
    moveFreely(physics, block, true);
}

void updateFallingBlock(Physics &physics, Block *block) {
    if (block->falling) {
        fall(physics, block);
    } else if (block->triggered && --block->countdown == 0) {
        block->triggered = false;
        block->falling = true;
    }
}

void updateFreeMovingBlock(Physics &physics, Block *block) {
    reservePushes(physics);
    if (block->type == BLOCK_TYPE_MOVING) {
        updateMovingBlock(physics, block);
    } else if (block->type == BLOCK_TYPE_FALLING) {
        updateFallingBlock(physics, block);
    } else {
        updateRider(physics, block);
    }
}

void updateBlocks(Physics &physics) {
    bool phaseChanged = false;
    for (Block &block : physics.level->blocks) {
        if (isFreeMoving(block.type)) {
            // Once one phasing block has changed, the others need no test, so the sound plays once
            // a tick however many change.
            updateFreeMovingBlock(physics, &block);
        } else if (block.type == BLOCK_TYPE_PHASING && !phaseChanged) {
            phaseChanged = isPhasingBlockSolid(&block, physics.tick - 1) != isPhasingBlockSolid(&block, physics.tick);
        }
    }
    if (phaseChanged) {
        AudioManager_play("phase");
    }
}

bool holdsSponge(const LevelModel *level, int row) {
    // The cells of a row lie side by side in the array, so a span of LEVEL_WIDTH covers exactly
    // that row.
    const std::span cells(&level->blocks[cellIndex(0, row)], LEVEL_WIDTH);
    return std::ranges::any_of(cells, isSponge, &Block::type);
}

void updateWater(LevelModel *level) {
    level->waterLevel = std::min(level->waterLevel + level->waterSpeed, PLAYFIELD.bottom);
    // A level from a file may start with its water far above the top or below the bottom, so the
    // old row is limited to the grid. The new one needs just the lower limit, as the water level
    // has been capped at the top.
    const int coveredBefore = std::clamp(level->waterRow, 0, LEVEL_HEIGHT);
    level->waterRow = waterRowAt(level->waterLevel);
    const int covered = std::max(level->waterRow, 0);
    // Visits the rows crossed in this tick, whether the water rose or sank. Going from 2 covered
    // rows to 3 gives depth 2, which is row 30 - 1 - 2 = 27.
    for (int depth = std::min(coveredBefore, covered); depth < std::max(coveredBefore, covered); depth++) {
        if (holdsSponge(level, LEVEL_HEIGHT - 1 - depth)) {
            AudioManager_play("block_toggle");
        }
    }
}

} // namespace

void LevelModel_update(LevelModel *level, PlayerModel *player, unsigned int tick) {
    Physics physics = {level, player, tick};
    advanceLevel(physics);
}

// The order matters: the first step resets the carrying marks that the second relies on, and the
// water moves after the blocks have used its level.
void advanceLevel(Physics &physics) {
    removeDestroyedBlocks(physics);
    updateBlocks(physics);
    updateWater(physics.level);
}
