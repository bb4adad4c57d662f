#pragma once

#include "game/model/Physics.h"

// Advances the blocks and the water by one tick; the first tick of a level is 1. Blocks push and carry the player.
void LevelModel_update(LevelModel *level, PlayerModel *player, unsigned int tick);

// The same, for a caller that goes on colliding in this tick.
void advanceLevel(Physics &physics);
