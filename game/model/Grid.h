#pragma once

// The playfield: a grid of square tiles, stored row by row, with row 0 at the top.

#include "game/model/Direction.h"

constexpr int LEVEL_WIDTH = 32;  // columns
constexpr int LEVEL_HEIGHT = 30; // rows
constexpr int LEVEL_CELL_COUNT = LEVEL_WIDTH * LEVEL_HEIGHT;

// In pixels.
constexpr int TILE_SIZE = 16;
constexpr float HALF_TILE = TILE_SIZE / 2.0f;
constexpr int PLAYFIELD_WIDTH = LEVEL_WIDTH * TILE_SIZE;
constexpr int PLAYFIELD_HEIGHT = LEVEL_HEIGHT * TILE_SIZE;

constexpr int TICKS_PER_SECOND = 60;

struct TilePosition {
    int col, row;
};

constexpr bool isInsideGrid(int col, int row) {
    return col >= 0 && col < LEVEL_WIDTH && row >= 0 && row < LEVEL_HEIGHT;
}

constexpr int cellIndex(int col, int row) {
    return row * LEVEL_WIDTH + col;
}

// The pixel in the middle of a column or of a row.
constexpr float tileCenter(int colOrRow) {
    return static_cast<float>(colOrRow * TILE_SIZE) + HALF_TILE;
}

// The tile next to `tile`, which may lie outside the grid.
constexpr TilePosition neighborOf(TilePosition tile, Direction direction) {
    (isHorizontal(direction) ? tile.col : tile.row) += signOf(direction);
    return tile;
}
