// Linked in place of the model's TileIndex, to time the same ticks with every tile's blocks found by a full scan.

#include "tests/game/model/support/FullScan.h"

namespace {

const LevelModel *scannedLevel;

} // namespace

TileIndex::TileIndex(const LevelModel *level) {
    scannedLevel = level;
}

void TileIndex::update(const Block *) {}

TileBlocks TileIndex::blocksOn(int col, int row) const {
    return scanForBlocksOn(scannedLevel, col, row);
}
