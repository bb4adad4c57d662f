#pragma once

#include "game/model/LevelModel.h"

#include <cstdint>

constexpr int BLOCK_REF_COUNT_MAX = 16;

// The free-moving blocks that overlap one tile, as cell indexes in rising order.
struct TileBlocks {
    int count = 0;
    uint16_t cells[BLOCK_REF_COUNT_MAX];

    const uint16_t *begin() const { return cells; }
    const uint16_t *end() const { return cells + count; }
};

// Finds the free-moving blocks on a tile without looking at the rest of the level. It keeps, for each column and each
// row, the set of blocks that reach into it; a tile's blocks are those in both of its sets.
// An index is built for one tick, so whatever is done to a level between ticks needs no notice.
class TileIndex {
public:
    explicit TileIndex(const LevelModel *level);

    // Must be called after a block of the level has moved or changed its type.
    void update(const Block *block);

    // The tile must be inside the grid. A list that reaches BLOCK_REF_COUNT_MAX ends there, with a warning.
    TileBlocks blocksOn(int col, int row) const;

private:
    static constexpr int WORD_BITS = 64;

    struct CellSet {
        uint64_t words[LEVEL_CELL_COUNT / WORD_BITS];
        uint32_t usedWords; // bit w is clear when words[w] has never held a cell

        void toggle(int cell);
    };

    // Bit n: the block reaches into column or row n.
    struct Reach {
        uint32_t columns, rows;
    };

    CellSet columns[LEVEL_WIDTH] = {};
    CellSet rows[LEVEL_HEIGHT] = {};
    Reach reaches[LEVEL_CELL_COUNT] = {};
};
