/*
 * Lays items and tools out in a grid of 7 by 4 and turns presses on it into a current item and a
 * current tool. One table, toolLayout, serves drawing, highlighting and hit testing, so an entry
 * is moved by moving its value there. Choosing a block item resets blockToPlace and shows it in
 * the inspector, while choosing a tool leaves a block that is already inspected alone. The stroke
 * code later reads the item, the tool and blockToPlace from the screen.
 */
#include "game/editor/Palette.h"

#include "framework/core/utilities/SaturatingCast.h"
#include "game/editor/LevelEditorScreen.h"
#include "game/model/BlockKinds.h"

#include <algorithm>

namespace {

constexpr int COLUMN_COUNT = 7;
constexpr int ROW_COUNT = 4;
constexpr int ENTRY_COUNT = COLUMN_COUNT * ROW_COUNT;

// clang-format off
constexpr uint32_t toolLayout[ENTRY_COUNT] = {
    BLOCK_TYPE_STONE,   BLOCK_TYPE_LADDER,   BLOCK_TYPE_BLUE_SPONGE, BLOCK_TYPE_YELLOW_SPONGE, BLOCK_TYPE_LOCKED,
        LEVEL_EDITOR_ITEM_KEY,          LEVEL_EDITOR_TOOL_PENCIL,
    BLOCK_TYPE_DEADLY,  BLOCK_TYPE_TELEPORT, BLOCK_TYPE_SWITCH,      BLOCK_TYPE_SWITCHABLE,    BLOCK_TYPE_CRUMBLING,
        LEVEL_EDITOR_ITEM_HEART,        LEVEL_EDITOR_TOOL_RECTANGLE,
    BLOCK_TYPE_FALLING, BLOCK_TYPE_PUSHABLE, BLOCK_TYPE_FLOATING,    BLOCK_TYPE_ICE,           BLOCK_TYPE_FIRE,
        LEVEL_EDITOR_ITEM_GEM,          LEVEL_EDITOR_TOOL_ERASER,
    BLOCK_TYPE_MOVING,  BLOCK_TYPE_PHASING,  BLOCK_TYPE_TRAMPOLINE,  BLOCK_TYPE_SAND,          BLOCK_TYPE_STICKY,
        LEVEL_EDITOR_ITEM_PLAYER_START, LEVEL_EDITOR_TOOL_SELECT,
};
// clang-format on

// Around every entry; a highlight fills it.
constexpr int GAP = 2;
constexpr int PITCH = TILE_SIZE + GAP;
// Ties the height in the header to the layout here: 2 + 4 * 18 = 74, with tiles of 16 and gaps of
// 2. Another row or tile size needs a new PALETTE_BOTTOM.
static_assert(PALETTE_BOTTOM == GAP + ROW_COUNT * PITCH);

constexpr ColorRGBA HIGHLIGHT = {0, 0, 1, 1};
constexpr ColorRGBA IDLE_HIGHLIGHT = {0.75f, 0.75f, 1, 1}; // of an item that the tool does not place

// Entries run row by row. Entry 9 is column 2 of row 1, so its left is 2 + 2 * 18 = 38 from the
// sidebar's edge and its top is 2 + 18 = 20.
PixelRect rectOfEntry(int entry) {
    const int left = SIDEBAR_LEFT + GAP + entry % COLUMN_COUNT * PITCH;
    const int top = GAP + entry / COLUMN_COUNT * PITCH;
    return rectAt(static_cast<float>(left), static_cast<float>(top), TILE_SIZE, TILE_SIZE);
}

// The column or row at a distance from the palette's edge. Neighbours share the gap between them.
int slotAt(float distance, int count) {
    // The border between slots lies in the middle of their gap: at 18.5 the quotient is 17.5 / 18,
    // which is slot 0, and at 19 it is 18 / 18, slot 1. Distances outside the palette clamp to the
    // first or last slot.
    return std::clamp(saturatingCast<int>((distance - GAP / 2.0f) / PITCH), 0, count - 1);
}

// That of the first entry for a value that has none.
PixelRect rectOfValue(uint32_t value) {
    const auto entry = static_cast<int>(std::ranges::find(toolLayout, value) - toolLayout);
    return rectOfEntry(entry < ENTRY_COUNT ? entry : 0);
}

PixelRect withGap(PixelRect rect) {
    return {rect.left - GAP, rect.right + GAP, rect.top - GAP, rect.bottom + GAP};
}

bool placesItem(LevelEditorTool tool) {
    return tool == LEVEL_EDITOR_TOOL_PENCIL || tool == LEVEL_EDITOR_TOOL_RECTANGLE;
}

void chooseTool(LevelEditorScreen *self, LevelEditorTool tool) {
    // With nothing inspected, a placing tool chooses the item again, so a block item starts from
    // its defaults. An inspected block is left as it is, and with it the settings that selectBlock
    // copied into blockToPlace.
    if (placesItem(tool) && self->inspector->block == nullptr) {
        chooseItem(self, self->item);
    }
    self->tool = tool;
}

// Each white rectangle covers the middle of its highlight and leaves a frame as wide as the gap.
// Where item and tool are neighbors, the tool's frame is drawn later and takes the shared gap.
void drawHighlights(const LevelEditorScreen *self) {
    const PixelRect item = rectOfValue(self->item);
    const PixelRect tool = rectOfValue(self->tool);
    fillRect(withGap(item), placesItem(self->tool) ? HIGHLIGHT : IDLE_HIGHLIGHT);
    fillRect(withGap(tool), HIGHLIGHT);
    fillRect(item, COLOR_WHITE);
    fillRect(tool, COLOR_WHITE);
}

} // namespace

// Assigning from the type alone first resets the other fields, so nothing of the previous block
// stays behind. The cases then set only what a kind needs beyond that. Strokes also call this with
// BLOCK_TYPE_EMPTY to get a block that erases.
void initBlockToPlace(Block *outBlock, BlockType type) {
    *outBlock = {type};
    switch (type) {
    case BLOCK_TYPE_SWITCHABLE:
        outBlock->switchIDs[0] = 1;
        outBlock->switchedOn = true;
        break;
    case BLOCK_TYPE_MOVING:
        outBlock->direction = DIRECTION_RIGHT;
        outBlock->speed = BLOCK_SPEED_ONE;
        break;
    case BLOCK_TYPE_PHASING:
        outBlock->onPeriod = 1;
        outBlock->offPeriod = 1;
        outBlock->initiallyOn = true;
        break;
    case BLOCK_TYPE_SWITCH:
        outBlock->switchID = 1;
        break;
    case BLOCK_TYPE_TELEPORT:
        outBlock->teleportID = 1;
        break;
    default:
        break;
    }
}

// Block and powerup names come from the model, so only the player's start and the tools need a
// case here.
const char *getToolSpriteName(uint32_t value) {
    if (isBlockItem(value)) {
        return blockKindOf(blockTypeOf(value)).spriteName;
    }
    if (isPowerupItem(value)) {
        return getPowerupName(powerupTypeOf(value));
    }
    switch (value) {
    case LEVEL_EDITOR_ITEM_PLAYER_START:
        return PLAYER_START_SPRITE;
    case LEVEL_EDITOR_TOOL_PENCIL:
        return "pencil";
    case LEVEL_EDITOR_TOOL_RECTANGLE:
        return "cross";
    case LEVEL_EDITOR_TOOL_ERASER:
        return "eraser";
    case LEVEL_EDITOR_TOOL_SELECT:
        return "arrow";
    default:
        return nullptr;
    }
}

void chooseItem(LevelEditorScreen *self, LevelEditorItem item) {
    self->item = item;
    // Cleared first because powerups and the player's start have no block to inspect.
    self->inspector->block = nullptr;
    if (isBlockItem(item)) {
        initBlockToPlace(&self->blockToPlace, blockTypeOf(item));
        self->inspector->block = &self->blockToPlace;
    }
}

void pressPalette(LevelEditorScreen *self, const MouseEvent &event) {
    const int column = slotAt(event.x - SIDEBAR_LEFT, COLUMN_COUNT);
    // Row 2 and column 5 give 2 * 7 + 5 = 19, the gem.
    const uint32_t value = toolLayout[slotAt(event.y, ROW_COUNT) * COLUMN_COUNT + column];
    // Tools are numbered from LEVEL_EDITOR_TOOL_PENCIL up and items lie below it, so one
    // comparison tells them apart.
    if (value < LEVEL_EDITOR_TOOL_PENCIL) {
        chooseItem(self, static_cast<LevelEditorItem>(value));
    } else {
        chooseTool(self, static_cast<LevelEditorTool>(value));
    }
}

void drawPalette(const LevelEditorScreen *self) {
    drawHighlights(self);
    drawSprites(self->buffers, self->spriteTexture, self->spriteAtlas, [](SpriteWriter &sprites) {
        for (int entry = 0; entry < ENTRY_COUNT; entry++) {
            sprites.sprite(getToolSpriteName(toolLayout[entry]), rectOfEntry(entry));
        }
    });
}
