#pragma once

// The top of the sidebar, where the author chooses what to place and what to place it with.

#include "game/model/Block.h"
#include "game/model/Powerup.h"
#include "game/screen/ScreenEvents.h"

struct LevelEditorScreen;

// Items and tools share one range of numbers, since they share the palette. An item below these is a BlockType.
enum LevelEditorItem : uint32_t {
    LEVEL_EDITOR_ITEM_KEY = BLOCK_TYPE_COUNT,
    LEVEL_EDITOR_ITEM_HEART,
    LEVEL_EDITOR_ITEM_GEM,
    LEVEL_EDITOR_ITEM_PLAYER_START,
};

enum LevelEditorTool : uint32_t {
    LEVEL_EDITOR_TOOL_PENCIL = 100,
    LEVEL_EDITOR_TOOL_RECTANGLE,
    LEVEL_EDITOR_TOOL_ERASER,
    LEVEL_EDITOR_TOOL_SELECT,
};

constexpr float PALETTE_BOTTOM = 74;

constexpr bool isBlockItem(uint32_t item) {
    return item >= BLOCK_TYPE_STONE && item < BLOCK_TYPE_COUNT;
}

constexpr bool isPowerupItem(uint32_t item) {
    return item >= LEVEL_EDITOR_ITEM_KEY && item <= LEVEL_EDITOR_ITEM_GEM;
}

constexpr LevelEditorItem itemOf(BlockType type) {
    return static_cast<LevelEditorItem>(type);
}

constexpr BlockType blockTypeOf(uint32_t item) {
    return static_cast<BlockType>(item);
}

constexpr PowerupType powerupTypeOf(uint32_t item) {
    return static_cast<PowerupType>(item - LEVEL_EDITOR_ITEM_KEY + POWERUP_TYPE_KEY);
}

// A block of the kind as the palette hands it out.
void initBlockToPlace(Block *outBlock, BlockType type);

// Null for a value that is neither an item nor a tool.
const char *getToolSpriteName(uint32_t value);

void chooseItem(LevelEditorScreen *self, LevelEditorItem item);
// Chooses the entry nearest to the pointer.
void pressPalette(LevelEditorScreen *self, const MouseEvent &event);
void drawPalette(const LevelEditorScreen *self);
