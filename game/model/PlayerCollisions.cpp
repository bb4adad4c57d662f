#include "game/model/PlayerCollisions.h"

#include "framework/core/utilities/SaturatingCast.h"
#include "game/model/Contact.h"
#include "game/model/Pushing.h"
#include "game/model/Sound.h"

namespace {

// In pixels a tick, and for gravity, each tick.
constexpr float TERMINAL_VELOCITY = 7.75f;
constexpr float GRAVITY_IN_AIR = 0.25f;
constexpr float GRAVITY_IN_WATER = 0.125f;

constexpr float PUSHING_PACE = 0.5f; // of his walking speed

// The tile and the overlaps are those from before the passes; a pass clears the overlap that it resolves.
struct PlayerStep : Overlaps {
    Physics &physics;
    PlayerModel *player;
    TilePosition tile;
    int16_t leftLimit = -1; // a wall on his right never puts him further left than one on his left did

    bool isSolid(Direction direction) const { return physics.isSolid(neighborOf(tile, direction)); }
};

TilePosition updateTile(PlayerModel *player) {
    player->tileCol = std::clamp(saturatingCast<int>(player->x / TILE_SIZE), 0, LEVEL_WIDTH - 1);
    player->tileRow = std::clamp(saturatingCast<int>(player->y / TILE_SIZE), 0, LEVEL_HEIGHT - 1);
    return {player->tileCol, player->tileRow};
}

bool isAtEdge(const PlayerStep &step, Direction direction) {
    const TilePosition next = neighborOf(step.tile, direction);
    return !isInsideGrid(next.col, next.row);
}

// The solid cell next to him, or else one diagonally ahead on a side that he reaches into and that `counts`.
template <typename Counts>
Block *solidAhead(const PlayerStep &step, Direction direction, Counts counts) {
    const TilePosition ahead = neighborOf(step.tile, direction);
    if (step.physics.isSolid(ahead)) {
        return step.physics.cellAt(ahead);
    }
    for (const Direction side : sidesOf(direction)) {
        if (step.toward(side) && step.physics.isSolid(neighborOf(ahead, side)) && counts(side)) {
            return step.physics.cellAt(neighborOf(ahead, side));
        }
    }
    return nullptr;
}

Block *solidAhead(const PlayerStep &step, Direction direction) {
    return solidAhead(step, direction, [](Direction) { return true; });
}

// The top of a ladder carries him unless he climbs.
Block *ladderTopBelow(const PlayerStep &step) {
    Block *below = step.physics.cellAt(neighborOf(step.tile, DIRECTION_DOWN));
    const bool carries = below->type == BLOCK_TYPE_LADDER && !step.player->climbing &&
                         step.physics.cellAt(step.tile)->type != BLOCK_TYPE_LADDER;
    return carries ? below : nullptr;
}

Block *firstOf(Block *first, Block *second) {
    return first != nullptr ? first : second;
}

// Of the candidate and the free-moving blocks that touch his head or feet, the first that reaches furthest into him.
Block *deepestTouching(const PlayerStep &step, Direction direction, Block *candidate) {
    const PixelRect box = rectOf(step.player);
    step.physics.visitBlocksAhead(step.tile, direction, true, [&](Block *block) {
        const PixelRect rect = rectOf(block);
        if (rectTouch(box, rect, direction) &&
            (candidate == nullptr ||
             gapBetween(box, rect, direction) < gapBetween(box, rectOf(candidate), direction))) {
            candidate = block;
        }
        return true;
    });
    return candidate;
}

void applyGravity(PlayerModel *player) {
    if (player->vy < TERMINAL_VELOCITY && !player->climbing) {
        player->vy += player->inWater ? GRAVITY_IN_WATER : GRAVITY_IN_AIR;
    }
}

// With no support he falls.
void standOn(PlayerModel *player, Block *support) {
    if (support == nullptr) {
        applyGravity(player);
    } else if (player->standingOn == nullptr) {
        AudioManager_play("land");
    }
    player->standingOn = support;
}

// The downward pass of a player who is not rising. A corner with a wall on top of it is no ledge.
void land(PlayerStep &step) {
    PlayerModel *player = step.player;
    Block *floor = nullptr;
    if (step.lowerHalf) {
        const auto isLedge = [&](Direction side) { return !step.isSolid(side); };
        floor = firstOf(ladderTopBelow(step), solidAhead(step, DIRECTION_DOWN, isLedge));
    }
    floor = deepestTouching(step, DIRECTION_DOWN, floor);
    if (floor != nullptr) {
        player->y = rectOf(floor).top - HALF_TILE;
        player->vy = 0;
        noteTouchedBlock(floor);
        step.lowerHalf = false;
    } else if (player->standingOn != nullptr && !step.upperHalf) {
        floor = firstOf(ladderTopBelow(step), solidAhead(step, DIRECTION_DOWN));
    }
    standOn(player, floor);
}

// The downward pass of a rising player, which never moves him.
void keepSupport(PlayerStep &step) {
    Block *cell = solidAhead(step, DIRECTION_DOWN);
    Block *touched = deepestTouching(step, DIRECTION_DOWN, step.lowerHalf ? cell : nullptr);
    standOn(step.player, step.player->standingOn != nullptr ? firstOf(cell, touched) : touched);
}

// There is nothing to stand on below the last row, but he keeps the support that he has.
void meetFloor(PlayerStep &step, void (*pass)(PlayerStep &)) {
    if (isAtEdge(step, DIRECTION_DOWN)) {
        applyGravity(step.player);
    } else {
        pass(step);
    }
}

void hitCeiling(PlayerStep &step) {
    if (isAtEdge(step, DIRECTION_UP)) {
        return;
    }
    const Block *ceiling =
        deepestTouching(step, DIRECTION_UP, step.upperHalf ? solidAhead(step, DIRECTION_UP) : nullptr);
    if (ceiling != nullptr && step.player->vy < 0) {
        step.player->y = rectOf(ceiling).bottom + HALF_TILE;
        step.player->vy = 0;
        noteTouchedBlock(ceiling);
        step.upperHalf = false;
    }
}

// The last free-moving block that he has run into, or else a cell. A corner in line with the ceiling is no wall.
Block *findWall(const PlayerStep &step, Direction direction) {
    Block *wall = nullptr;
    if (step.toward(direction)) {
        wall = solidAhead(step, direction, [&](Direction side) { return side != DIRECTION_UP || !step.isSolid(side); });
    }
    const PixelRect box = rectOf(step.player);
    step.physics.visitBlocksAhead(step.tile, direction, true, [&](Block *block) {
        if (rectCollision(box, rectOf(block), direction)) {
            wall = block;
        }
        return true;
    });
    return wall;
}

// Returns the wall that he meets on that side, after he has pushed it as far as it gives; null for none.
const Block *leanOnWall(PlayerStep &step, Direction direction) {
    Block *wall = isAtEdge(step, direction) ? nullptr : findWall(step, direction);
    if (wall == nullptr) {
        return nullptr;
    }
    if (isRider(wall->type)) {
        reservePushes(step.physics);
        tryPush(step.physics, wall, direction, static_cast<float>(signOf(direction)) * PUSHING_PACE * step.player->vx);
    }
    noteTouchedBlock(wall);
    return wall;
}

void hitWalls(PlayerStep &step) {
    if (const Block *wall = leanOnWall(step, DIRECTION_LEFT)) {
        step.player->x = rectOf(wall).right + PLAYER_HALF_WIDTH;
        step.leftLimit = saturatingCast<int16_t>(step.player->x);
        step.nearLeft = false;
    }
    if (const Block *wall = leanOnWall(step, DIRECTION_RIGHT)) {
        step.player->x = std::max(rectOf(wall).left - PLAYER_HALF_WIDTH, static_cast<float>(step.leftLimit));
        step.nearRight = false;
    }
}

} // namespace

// Falling, the floor is settled before the walls; rising, after them, so that a jump slides past a ledge.
Overlaps resolvePlayerCollisions(Physics &physics) {
    PlayerModel *player = physics.player;
    const TilePosition tile = updateTile(player);
    PlayerStep step = {overlapsOfPlayerAt({player->x, player->y}, tile), physics, player, tile};
    if (player->vy >= 0) {
        meetFloor(step, land);
        hitCeiling(step);
        hitWalls(step);
    } else {
        hitWalls(step);
        meetFloor(step, keepSupport);
        hitCeiling(step);
    }
    updateTile(player);
    return static_cast<Overlaps &>(step);
}
