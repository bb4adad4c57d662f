/*
 * Works out what a moving block or the player runs into, and what rests on a block. A query makes
 * a Probe, the rectangle to be tested, and a Footprint, which tells where in the grid to look.
 * collectBlocks then keeps the solid cell and the free-moving blocks that pass the query's own
 * rectangle test. The results fill the caller's span in a fixed order, and the search ends when it
 * is full, so a caller with room for one gets the first in that order, not the nearest.
 */
#include "game/model/Collision.h"

#include "framework/core/object/AutoFreePool.h"
#include "framework/core/utilities/GrowingList.h"

#include <optional>

namespace {

// In pixels.
constexpr double NARROW_HALF_WIDTH = 0.1;
// Added even when the carrier has not gone down, so that the probe always reaches a little above
// its top.
constexpr double RIDER_PROBE_HEIGHT = 0.01;

// The tile that a mover is mostly on, and where it reaches out of it.
struct Footprint {
    // The grid cell from which neighbours are counted; `overlaps` says toward which of them the
    // mover extends.
    TilePosition tile;
    Overlaps overlaps;
};

// `mover` is there so that a block does not collide with itself; it is null for the player. `rect`
// may be narrower than the mover or raised above it.
struct Probe {
    const Block *mover;
    PixelRect rect;
    Direction direction;
};

// A view of the caller's array. A copy shares the entries but has its own count, so collectBlocks
// takes it by reference and collectForBlock returns the number. `add` checks no bounds: there must
// be room before it is called.
struct Colliders {
    std::span<Block *> entries;
    size_t count = 0;

    bool isFull() const { return count == entries.size(); }
    bool holds(const Block *block) const { return std::ranges::count(entries.first(count), block) > 0; }
    void add(Block *block) { entries[count++] = block; }
};

bool leavesPlayfieldSideways(PixelRect rect) {
    return rect.left < PLAYFIELD.left || rect.right > PLAYFIELD.right;
}

// How far into its tile an edge lies, in whole quarter pixels; negative for an edge before the playfield.
int quartersIntoTile(float edge) {
    // An edge at 2.6 gives 10, since 10.4 is truncated. At -0.3 it gives -1, as the remainder
    // keeps the sign of its left operand.
    return static_cast<int>(4 * edge) % (4 * TILE_SIZE);
}

std::optional<Footprint> footprintOfBlock(PixelRect rect) {
    // Half a tile from the corner is the middle of a tile-sized block, so the whole part names the
    // tile in which that middle lies.
    const float col = (rect.left + HALF_TILE) / TILE_SIZE;
    const float row = (rect.top + HALF_TILE) / TILE_SIZE;
    // Truncation puts anything above -1 into the first column or row.
    if (!(col > -1 && col < LEVEL_WIDTH && row > -1 && row < LEVEL_HEIGHT)) {
        // A NaN ends here too, because the range test is negated; converting one to int would be
        // undefined.
        return std::nullopt;
    }
    constexpr int MIDDLE = 4 * TILE_SIZE / 2;
    // A left edge a quarter into a tile leaves the middle in that tile, and the block reaches
    // right. At three quarters the middle is in the next tile, and the block reaches back to the
    // left. At exactly half it reaches both ways.
    const int across = quartersIntoTile(rect.left);
    const int down = quartersIntoTile(rect.top);
    return Footprint{{static_cast<int>(col), static_cast<int>(row)},
                     {col > 0 && across >= MIDDLE, col < LEVEL_WIDTH - 1 && across <= MIDDLE, row > 0 && down >= MIDDLE,
                      row < LEVEL_HEIGHT - 1 && down <= MIDDLE}};
}

std::optional<Footprint> footprintOfPlayer(const PlayerModel *player, Direction direction, float distance) {
    const TilePosition tile = {player->tileCol, player->tileRow};
    if (!isInsideGrid(tile.col, tile.row)) {
        return std::nullopt;
    }
    PixelPoint center = {player->x, player->y};
    advance(center.x, center.y, direction, distance);
    if (direction == DIRECTION_UP) {
        center.x -= player->vx; // this tick's step sideways has not been checked against the walls yet
    }
    return Footprint{tile, overlapsOfPlayerAt(center, tile)};
}

// The solid cell straight ahead, or else the first beside that one into whose line the mover reaches.
Block *firstSolidAhead(const Physics &physics, const Footprint &footprint, Direction direction) {
    if (!footprint.overlaps.toward(direction)) {
        return nullptr;
    }
    const TilePosition ahead = neighborOf(footprint.tile, direction);
    if (physics.isSolid(ahead)) {
        return physics.cellAt(ahead);
    }
    // A mover on column 4, row 3 that goes right and also reaches down has looked at column 5, row
    // 3 and now tries column 5, row 4.
    for (const Direction side : sidesOf(direction)) {
        if (footprint.overlaps.toward(side) && physics.isSolid(neighborOf(ahead, side))) {
            return physics.cellAt(neighborOf(ahead, side));
        }
    }
    return nullptr;
}

// Adds the blocks ahead of the probe for which `meets` holds, while there is room.
template <typename Meets>
void collectBlocks(const Physics &physics, const Probe &probe, const Footprint &footprint, Colliders &colliders,
                   Meets meets) {
    Block *solid = firstSolidAhead(physics, footprint, probe.direction);
    if (solid != nullptr && solid != probe.mover && meets(solid)) {
        colliders.add(solid);
        if (colliders.isFull()) {
            return;
        }
    }
    physics.visitBlocksAhead(footprint.tile, probe.direction, !footprint.overlaps.toward(probe.direction),
                             [&](Block *block) {
                                 // A block that is offered more than once must not take two places
                                 // in the list.
                                 if (block != probe.mover && meets(block) && !colliders.holds(block)) {
                                     colliders.add(block);
                                 }
                                 // The visit has to end with the last free place, or the next
                                 // `add` would write past the span.
                                 return !colliders.isFull();
                             });
}

// A block that goes sideways passes under a player whose middle is not below its top.
bool meetsPlayer(const Probe &probe, const PlayerModel *player) {
    // With the top of a sideways block at 100, a player whose middle is at 98 is passed over, and
    // one at 101 is met.
    return rectTouch(probe.rect, rectOf(player), probe.direction) &&
           (!isHorizontal(probe.direction) || probe.rect.top < player->y);
}

// `body` is the mover's whole rectangle at the place of the probe.
template <typename Meets>
int collectForBlock(const Physics &physics, const Probe &probe, PixelRect body, Colliders colliders, Meets meets) {
    if (meetsPlayer(probe, physics.player)) {
        colliders.add(nullptr);
        if (colliders.isFull()) {
            return 1;
        }
    }
    const std::optional<Footprint> footprint = footprintOfBlock(body);
    if (!footprint) {
        return 0;
    }
    collectBlocks(physics, probe, *footprint, colliders, meets);
    return static_cast<int>(colliders.count);
}

int detectForBlock(const Physics &physics, const Block *mover, Direction direction, float distance, Colliders colliders,
                   bool narrow) {
    PixelPoint center = getBlockPixelCenter(mover);
    advance(center.x, center.y, direction, distance);
    const PixelRect body = rectAround(center);
    Probe probe = {mover, body, direction};
    // Only the tested strip shrinks. `body` stays whole because footprintOfBlock finds the middle
    // by adding half a tile to the left edge.
    if (narrow) {
        probe.rect.left = static_cast<float>(center.x - NARROW_HALF_WIDTH);
        probe.rect.right = static_cast<float>(center.x + NARROW_HALF_WIDTH);
    }
    // It is the strip that is tested when `narrow` is set, so part of the block may then stand
    // outside.
    if (leavesPlayfieldSideways(probe.rect)) {
        return COLLISION_OUT_OF_BOUNDS;
    }
    return collectForBlock(physics, probe, body, colliders,
                           [&](const Block *block) { return rectCollision(probe.rect, rectOf(block), direction); });
}

int detectForPlayer(const Physics &physics, Direction direction, float distance, Colliders colliders) {
    // The rectangle stays where the player is; `distance` only shifts the footprint and so decides
    // which cells are looked at.
    const Probe probe = {nullptr, rectOf(physics.player), direction};
    if (leavesPlayfieldSideways(probe.rect) || probe.rect.top < PLAYFIELD.top || probe.rect.bottom > PLAYFIELD.bottom) {
        return COLLISION_OUT_OF_BOUNDS;
    }
    if (const std::optional<Footprint> footprint = footprintOfPlayer(physics.player, direction, distance)) {
        collectBlocks(physics, probe, *footprint, colliders,
                      [&](const Block *block) { return rectTouch(probe.rect, rectOf(block), direction); });
    }
    return static_cast<int>(colliders.count);
}

} // namespace

BlockRef *LevelModel_getBlockRefsOccupyingTilePosition(const LevelModel *level, int col, int row) {
    if (!isInsideGrid(col, row)) {
        return nullptr;
    }
    const TileBlocks blocks = TileIndex(level).blocksOn(col, row);
    if (blocks.count == 0) {
        return nullptr;
    }
    BlockRef *refs = nullptr;
    resizeList(refs, blocks.count);
    for (int index = 0; index < blocks.count; index++) {
        const Block &block = level->blocks[blocks.cells[index]];
        // The links point into the one array, so its size must be settled first, and a single
        // entry in the pool covers the whole list.
        refs[index] = {block.col, block.row, index + 1 < blocks.count ? &refs[index + 1] : nullptr};
    }
    AutoFreePool_add(refs);
    return refs;
}

short detectCollision(LevelModel *level, PlayerModel *player, unsigned int tick, const Block *mover,
                      Direction direction, float distance, Block **outColliders, short maxCount, bool narrow) {
    // Must come before the span is made, where a negative count would turn into a huge size.
    if (maxCount < 1) {
        return 0;
    }
    const std::span<Block *> colliders(outColliders, maxCount);
    return static_cast<short>(detectCollision({level, player, tick}, mover, direction, distance, colliders, narrow));
}

int detectCollision(const Physics &physics, const Block *mover, Direction direction, float distance,
                    std::span<Block *> outColliders, bool narrow) {
    if (!isHorizontal(direction) && !isVertical(direction)) {
        return 0;
    }
    return mover != nullptr ? detectForBlock(physics, mover, direction, distance, {outColliders}, narrow)
                            : detectForPlayer(physics, direction, distance, {outColliders});
}

int detectRiders(const Physics &physics, const Block *carrier, float descent, std::span<Block *> outRiders) {
    // The carrier's rectangle, each edge raised in double precision.
    const double raise = descent + RIDER_PROBE_HEIGHT;
    PixelRect raised = rectOf(carrier);
    // A top now at 100 after a descent of 2 is probed at 97.99, just above where the carrier was
    // before.
    raised.top = static_cast<float>(raised.top - raise);
    raised.bottom = static_cast<float>(raised.bottom - raise);
    const Probe probe = {carrier, raised, DIRECTION_UP};
    // The result is a plain number of riders, so a carrier beyond the side edges reports none
    // instead of COLLISION_OUT_OF_BOUNDS.
    if (leavesPlayfieldSideways(probe.rect)) {
        return 0;
    }
    // A block rides only on what lies under its middle.
    return collectForBlock(physics, probe, probe.rect, {outRiders}, [&](const Block *block) {
        // Kinds that are no riders are tested with their whole rectangle and can be in the result
        // too.
        const PixelRect rect = isRider(block->type) ? rectAround({block->x, block->y}, 0) : rectOf(block);
        return rectCollision(probe.rect, rect, DIRECTION_UP);
    });
}
