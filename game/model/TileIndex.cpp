/*
 * Keeps a bit set of free-moving blocks for every column and row, and finds those on a tile by
 * intersecting two sets. The constructor enters the blocks one by one through update, which
 * compares a block's new reach with the one remembered for its cell and changes only the sets that
 * differ.
 */
#include "game/model/TileIndex.h"

#include <algorithm>
#include <bit>
#include <cstdio>

namespace {

// Clearing the lowest set bit each round makes the visits go in rising order.
template <typename Bits, typename Visit>
void forEachBit(Bits bits, Visit visit) {
    for (; bits != 0; bits &= bits - 1) {
        visit(std::countr_zero(bits));
    }
}

// Bit n is set when a block with this centre overlaps column or row n by more than an edge.
uint32_t linesReached(float center, int lineCount) {
    const float low = (center - HALF_TILE) / TILE_SIZE;
    const float high = (center + HALF_TILE) / TILE_SIZE;
    if (!(high > 0 && low < static_cast<float>(lineCount))) {
        return 0;
    }
    const int first = static_cast<int>(low);
    const int highLine = static_cast<int>(high);
    const int end = std::min(static_cast<float>(highLine) < high ? highLine + 1 : highLine, lineCount);
    return ((1U << (end - first)) - 1) << first;
}

} // namespace

void TileIndex::CellSet::toggle(int cell) {
    words[cell / WORD_BITS] ^= uint64_t{1} << (cell % WORD_BITS);
    // Stays set when the word empties again, which costs blocksOn a look but changes no result.
    usedWords |= 1U << (cell / WORD_BITS);
}

TileIndex::TileIndex(const LevelModel *level) {
    for (const Block &block : level->blocks) {
        if (isFreeMoving(block.type)) {
            update(&block);
        }
    }
}

void TileIndex::update(const Block *block) {
    Reach reach = {};
    if (isFreeMoving(block->type)) {
        reach = {linesReached(block->x, LEVEL_WIDTH), linesReached(block->y, LEVEL_HEIGHT)};
    }
    // The block's home cell is its key, so col and row must stay the same while x and y move.
    const int cell = cellIndex(block->col, block->row);
    forEachBit(reach.columns ^ reaches[cell].columns, [&](int col) { columns[col].toggle(cell); });
    forEachBit(reach.rows ^ reaches[cell].rows, [&](int row) { rows[row].toggle(cell); });
    reaches[cell] = reach;
}

TileBlocks TileIndex::blocksOn(int col, int row) const {
    TileBlocks blocks;
    forEachBit(columns[col].usedWords & rows[row].usedWords, [&](int word) {
        forEachBit(columns[col].words[word] & rows[row].words[word], [&](int bit) {
            if (blocks.count < BLOCK_REF_COUNT_MAX) {
                blocks.cells[blocks.count++] = static_cast<uint16_t>(word * WORD_BITS + bit);
            }
        });
    });
    if (blocks.count == BLOCK_REF_COUNT_MAX) {
        fputs("Warning: blockRefCount >= BLOCK_REF_COUNT_MAX!\n", stdout);
    }
    return blocks;
}
