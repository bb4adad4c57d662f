#pragma once

#include "game/model/Block.h"

// Whether a cell is in the way, at this water level and tick of the level. Free-moving blocks never count as cells.
bool isBlockSolid(const Block *block, float waterLevel, unsigned int tick);

// A yellow sponge is solid once the water covers its whole row, a blue one until then.
bool isSpongeBlockSolid(const Block *block, float waterLevel);

// A block with both periods 0 keeps its initial state.
bool isPhasingBlockSolid(const Block *block, unsigned int tick);
