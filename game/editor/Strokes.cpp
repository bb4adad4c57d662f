/*
 * Carries out presses and drags on the grid. pressGrid either selects a block or begins a stroke,
 * applyDrag extends the stroke from cell to cell, and endStroke writes the result back. Blocks and
 * powerups are painted on copies held by the screen, so a rectangle can be redrawn from the
 * untouched level at every move. Whether a stroke places or erases is settled once, at its first
 * cell, and holds until the release.
 */
#include "game/editor/Strokes.h"

#include "framework/core/utilities/GrowingList.h"
#include "framework/core/utilities/SaturatingCast.h"
#include "game/editor/LevelEditorScreen.h"

#include <algorithm>

namespace {

TilePosition tileOf(uint32_t cell) {
    return {static_cast<int>(cell % LEVEL_WIDTH), static_cast<int>(cell / LEVEL_WIDTH)};
}

// Copies the whole powerup array; the count tells how many of its entries are in use.
void copyLevelToStroke(LevelEditorScreen *self) {
    const LevelModel *level = editedLevel(self);
    std::ranges::copy(level->blocks, self->strokeBlocks);
    std::ranges::copy(level->powerups, self->strokePowerups);
    self->strokePowerupCount = level->powerupCount;
}

void copyStrokeToLevel(const LevelEditorScreen *self) {
    LevelModel *level = editedLevel(self);
    std::ranges::copy(self->strokeBlocks, level->blocks);
    std::ranges::copy(self->strokePowerups, level->powerups);
    level->powerupCount = static_cast<int>(self->strokePowerupCount);
}

Powerup *strokePowerupOn(LevelEditorScreen *self, TilePosition tile) {
    for (Powerup &powerup : std::span(self->strokePowerups, self->strokePowerupCount)) {
        if (powerup.col == tile.col && powerup.row == tile.row) {
            return &powerup;
        }
    }
    return nullptr;
}

// Keeps to one powerup a tile: one already there changes its type instead of gaining a second.
// That check comes before the one for a full list, so types can still be changed when no more
// powerups fit.
void paintPowerup(LevelEditorScreen *self, TilePosition tile) {
    Powerup *present = strokePowerupOn(self, tile);
    if (self->strokeErasesPowerups) {
        if (present != nullptr) {
            removeFromList(self->strokePowerups, self->strokePowerupCount, present - self->strokePowerups);
        }
    } else if (present != nullptr) {
        present->type = powerupTypeOf(self->item);
    } else if (self->strokePowerupCount == POWERUP_COUNT_MAX) {
        // The rest of the stroke goes on without the powerup, and the warning stays until the next
        // press on the grid.
        self->tooManyPowerups = true;
    } else {
        self->strokePowerups[self->strokePowerupCount++] = {powerupTypeOf(self->item), tile.col, tile.row};
    }
}

void paintTile(LevelEditorScreen *self, TilePosition tile) {
    if (isBlockItem(self->item)) {
        // The result goes back into blockToPlace, so each tile of a stroke starts from the block
        // placed before it.
        self->blockToPlace = blockPlacedAt(self->blockToPlace, tile.col, tile.row);
        self->strokeBlocks[cellIndex(tile.col, tile.row)] = self->blockToPlace;
    } else if (isPowerupItem(self->item)) {
        paintPowerup(self, tile);
    }
}

// To the nearest whole number, and halves away from zero. The divisor is positive.
int roundedQuotient(int dividend, int divisor) {
    // Adds half a divisor before a division that truncates, all doubled to stay in integers. 3 / 2
    // becomes (6 + 2) / 4 = 2, -3 / 2 becomes (-6 - 2) / 4 = -2, and 1 / 3 becomes (2 + 3) / 6 =
    // 0.
    return (2 * dividend + (dividend < 0 ? -divisor : divisor)) / (2 * divisor);
}

// Both ends included, and without gaps however far the pointer has jumped.
void paintLine(LevelEditorScreen *self, TilePosition from, TilePosition to) {
    const int across = to.col - from.col;
    const int down = to.row - from.row;
    // Stepping along the longer axis moves at most one tile a step on either axis. From (0, 0) to
    // (4, 2) the columns are 1, 2, 3, 4 and the rows 1, 1, 2, 2. When both ends are the same tile
    // the count is 0, and the loop that divides by it never runs.
    const int stepCount = std::max(std::abs(across), std::abs(down));
    paintTile(self, from);
    for (int step = 1; step <= stepCount; step++) {
        paintTile(self, {from.col + roundedQuotient(step * across, stepCount),
                         from.row + roundedQuotient(step * down, stepCount)});
    }
}

// The corners may come in any order: (5, 2) and (3, 6) cover columns 3 to 5 and rows 2 to 6, ends
// included.
void paintRectangle(LevelEditorScreen *self, TilePosition corner, TilePosition opposite) {
    const auto [left, right] = std::minmax(corner.col, opposite.col);
    const auto [top, bottom] = std::minmax(corner.row, opposite.row);
    for (int row = top; row <= bottom; row++) {
        for (int col = left; col <= right; col++) {
            paintTile(self, {col, row});
        }
    }
}

// The inspector gets the level's own block, while blockToPlace gets a copy, so a placing tool
// chosen next goes on with the same settings. An empty cell only clears the inspector and keeps
// the current item.
void selectBlock(LevelEditorScreen *self, uint32_t cell) {
    Block *block = &editedLevel(self)->blocks[cell];
    if (block->type == BLOCK_TYPE_EMPTY) {
        self->inspector->block = nullptr;
        return;
    }
    self->item = itemOf(block->type);
    self->blockToPlace = *block;
    self->inspector->block = block;
}

// A stroke that begins on what it would place erases instead, whatever the tool.
void beginStroke(LevelEditorScreen *self, uint32_t cell) {
    self->stroking = true;
    self->strokeLastCell = cell;
    // Must come before the checks below, which look for the pressed block or powerup in the
    // copies.
    copyLevelToStroke(self);

    const bool eraser = self->tool == LEVEL_EDITOR_TOOL_ERASER;
    // Only the type is compared, so a ladder stroke begun on a ladder erases whatever the
    // settings. The eraser goes by the current item too: with a block item it clears blocks and
    // leaves powerups, and with a powerup item the reverse.
    if (isBlockItem(self->item) && (eraser || self->strokeBlocks[cell].type == blockTypeOf(self->item))) {
        initBlockToPlace(&self->blockToPlace, BLOCK_TYPE_EMPTY);
    } else if (isPowerupItem(self->item)) {
        const Powerup *present = strokePowerupOn(self, tileOf(cell));
        self->strokeErasesPowerups = eraser || (present != nullptr && present->type == powerupTypeOf(self->item));
    }
    // Paints the first cell at once, so a press without any movement still counts.
    applyDrag(self, cell);
    self->session->editorDirty = true;
}

} // namespace

uint32_t cellAt(const MouseEvent &event) {
    // A pointer outside the grid lands on the nearest border cell, so the index is valid for the
    // block arrays.
    return cellIndex(std::clamp(saturatingCast<int>(event.x / TILE_SIZE), 0, LEVEL_WIDTH - 1),
                     std::clamp(saturatingCast<int>(event.y / TILE_SIZE), 0, LEVEL_HEIGHT - 1));
}

void pressGrid(LevelEditorScreen *self, uint32_t cell) {
    self->tooManyPowerups = false;
    if (self->tool == LEVEL_EDITOR_TOOL_SELECT) {
        selectBlock(self, cell);
    } else {
        beginStroke(self, cell);
    }
}

void applyDrag(LevelEditorScreen *self, uint32_t cell) {
    const TilePosition tile = tileOf(cell);
    // Goes straight to the level, since the stroke's copies hold only blocks and powerups;
    // paintTile does nothing for this item.
    if (self->item == LEVEL_EDITOR_ITEM_PLAYER_START) {
        editedLevel(self)->playerStartCol = tile.col;
        editedLevel(self)->playerStartRow = tile.row;
    }
    if (self->tool == LEVEL_EDITOR_TOOL_RECTANGLE) {
        copyLevelToStroke(self); // so that a rectangle that shrinks gives back what it covered
        paintRectangle(self, tileOf(self->strokeLastCell), tile);
    } else {
        paintLine(self, tileOf(self->strokeLastCell), tile);
        // The next line starts where this one ended. A rectangle skips this, because it needs its
        // first corner until the release.
        self->strokeLastCell = cell;
    }
}

void endStroke(LevelEditorScreen *self) {
    copyStrokeToLevel(self);
    self->stroking = false;
    // An empty blockToPlace is the mark of a stroke that erased blocks. It is replaced by a
    // default block of the current item, ready for the next stroke.
    if (self->blockToPlace.type == BLOCK_TYPE_EMPTY) {
        initBlockToPlace(&self->blockToPlace, blockTypeOf(self->item));
    }
}

int getPowerupIndexByLocation(const LevelModel *level, int col, int row) {
    return LevelModel_getPowerupByLocation(level, col, row);
}
