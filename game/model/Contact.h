#pragma once

// What happens when the player leaves, lands on or touches a block.

#include "game/model/PlayerModel.h"

constexpr int TOUCHED_BLOCK_COUNT_MAX = 50;

// The cells of the blocks that the player has run into during this tick. A tick that he survives leaves it empty.
extern TilePosition touchedBlocks[TOUCHED_BLOCK_COUNT_MAX];
extern int numberOfTouchedBlocks;

// Appends to touchedBlocks, unless it is full.
void noteTouchedBlock(const Block *block);

// Both allow a null block.
void leaveBlock(Block *block);
void enterBlock(PlayerModel *player, Block *block);

// Returns BLOCK_TYPE_DEADLY for any block that kills, BLOCK_TYPE_LOCKED for a locked one, which a key of his opens, and
// BLOCK_TYPE_EMPTY for the rest.
int touchBlock(PlayerModel *player, Block *block);
