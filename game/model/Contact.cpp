/*
 * Carries out what contact does to a block and to the player. Destroying a block only marks it
 * here, so it can be touched again before its cell is emptied.
 */
#include "game/model/Contact.h"

#include "game/model/Sound.h"

namespace {

constexpr float TRAMPOLINE_VELOCITY = -6.375f; // pixels a tick
constexpr int FALLING_BLOCK_DELAY = 50;        // ticks

} // namespace

TilePosition touchedBlocks[TOUCHED_BLOCK_COUNT_MAX];
int numberOfTouchedBlocks;

// Keeps the cell instead of a pointer; once the list is full, further blocks are dropped.
void noteTouchedBlock(const Block *block) {
    if (numberOfTouchedBlocks < TOUCHED_BLOCK_COUNT_MAX) {
        touchedBlocks[numberOfTouchedBlocks++] = {block->col, block->row};
    }
}

void leaveBlock(Block *block) {
    if (isOfType(block, BLOCK_TYPE_CRUMBLING)) {
        block->destroyed = true;
        AudioManager_play("crumble");
    } else if (isOfType(block, BLOCK_TYPE_FALLING)) {
        // Stepping off calls the fall off, and the next entry starts again from the full 50 ticks.
        block->triggered = false;
    }
}

void enterBlock(PlayerModel *player, Block *block) {
    if (isOfType(block, BLOCK_TYPE_TRAMPOLINE)) {
        AudioManager_play("trampoline");
        player->vy = TRAMPOLINE_VELOCITY;
    } else if (isOfType(block, BLOCK_TYPE_FALLING)) {
        block->triggered = true;
        block->countdown = FALLING_BLOCK_DELAY;
    }
}

int touchBlock(PlayerModel *player, Block *block) {
    if (block->type == BLOCK_TYPE_DEADLY || block->type == BLOCK_TYPE_FIRE) {
        return BLOCK_TYPE_DEADLY;
    }
    if (block->type != BLOCK_TYPE_LOCKED) {
        return BLOCK_TYPE_EMPTY;
    }
    // The mark keeps a second touch from costing another key.
    if (!block->destroyed && player->keys > 0) {
        AudioManager_play("open_door");
        player->keys--;
        block->destroyed = true;
    }
    return BLOCK_TYPE_LOCKED;
}
