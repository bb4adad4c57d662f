#pragma once

// How free-moving blocks and the player move each other. As a mover, null stands for the player.

#include "game/model/Physics.h"

// Moves the mover, pushing whatever is in its way, and returns how far it went: 0 when it cannot move, as cells and
// falling blocks never can. Call it with `testOnly` first and then, when that gives more than 0, for real with the
// result. A test moves nothing, but it does melt ice, turn moving blocks its way and note what the player touches.
float pushBlock(LevelModel *level, PlayerModel *player, unsigned int tick, Block *mover, Direction direction,
                float distance, bool testOnly);

// The `bitOffset` of a carry is added to its direction to give the bit of `carriedDirections` that excuses a rider.
constexpr unsigned int CARRY_ONCE_A_TICK = 0;
constexpr unsigned int CARRY_ALWAYS = DIRECTION_COUNT;

// Takes along what rides on the mover. Call it before the mover goes sideways, but after it has gone down.
void carryBlocks(LevelModel *level, PlayerModel *player, unsigned int tick, const Block *mover, Direction direction,
                 float distance, unsigned int bitOffset);

// The same two within a tick.
float pushBlock(Physics &physics, Block *mover, Direction direction, float distance, bool testOnly);
void carryBlocks(Physics &physics, const Block *mover, Direction direction, float distance, unsigned int bitOffset);

// The test, and then the real push if there is room for any. Returns what the test gave.
float tryPush(Physics &physics, Block *mover, Direction direction, float distance);

// Keeps a few pushes in hand for the next mover, so that a pile that has used up the tick's does not freeze the level.
void reservePushes(Physics &physics);

// Destroys both, and returns true, when an ice block meets fire.
bool meltOnFire(Block *mover, Block *collider);
