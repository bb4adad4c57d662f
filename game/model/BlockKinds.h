#pragma once

#include "game/model/Block.h"

struct BlockKind {
    const char *name;       // as the editor shows it
    const char *spriteName; // a key of the sprite atlas; null for an empty cell
};

// Defined for every value: a type that the game does not know looks like stone.
const BlockKind &blockKindOf(BlockType type);
