#pragma once

// Where things are, in playfield pixels with y growing downward.

#include "game/model/Block.h"
#include "game/model/Powerup.h"

struct PixelPoint {
    float x, y;
};

struct PixelRect {
    float left, right, top, bottom;
};

constexpr PixelRect PLAYFIELD = {0, PLAYFIELD_WIDTH, 0, PLAYFIELD_HEIGHT};

inline PixelRect rectAround(PixelPoint center, float halfWidth = HALF_TILE) {
    return {center.x - halfWidth, center.x + halfWidth, center.y - HALF_TILE, center.y + HALF_TILE};
}

inline PixelPoint getBlockPixelCenter(const Block *block) {
    if (isFreeMoving(block->type)) {
        return {block->x, block->y};
    }
    return {tileCenter(block->col), tileCenter(block->row)};
}

inline PixelPoint getPowerupPixelCenter(const Powerup *powerup) {
    return {tileCenter(powerup->col), tileCenter(powerup->row)};
}

inline PixelRect rectOf(const Block *block) {
    return rectAround(getBlockPixelCenter(block));
}

inline PixelRect *getBlockPixelRect(PixelRect *outRect, const Block *block) {
    *outRect = rectOf(block);
    return outRect;
}

inline PixelRect *getPowerupPixelRect(PixelRect *outRect, const Powerup *powerup) {
    *outRect = rectAround(getPowerupPixelCenter(powerup));
    return outRect;
}

inline void advance(float &x, float &y, Direction direction, float distance) {
    (isHorizontal(direction) ? x : y) += signOf(direction) < 0 ? -distance : distance;
}

// How far `mover` can go before its leading edge meets the facing edge of `other`; negative when it is past it.
inline float gapBetween(PixelRect mover, PixelRect other, Direction direction) {
    if (isHorizontal(direction)) {
        return direction == DIRECTION_LEFT ? mover.left - other.right : other.left - mover.right;
    }
    return direction == DIRECTION_UP ? mover.top - other.bottom : other.top - mover.bottom;
}

// How far `mover` can go before it begins to leave the playfield.
inline float roomAhead(PixelRect mover, Direction direction) {
    const PixelRect insideOut = {PLAYFIELD.right, PLAYFIELD.left, PLAYFIELD.bottom, PLAYFIELD.top};
    return gapBetween(mover, insideOut, direction);
}

// Whether the leading edge of `a` lies on the facing edge of `b`, or less than half a tile behind it.
inline bool rectTouch(PixelRect a, PixelRect b, Direction direction) {
    const bool shareRows = a.top < b.bottom && a.bottom > b.top;
    const bool shareColumns = a.left < b.right && a.right > b.left;
    switch (direction) {
    case DIRECTION_LEFT:
        return shareRows && a.left <= b.right && a.left > b.right - HALF_TILE;
    case DIRECTION_RIGHT:
        return shareRows && a.right >= b.left && a.right < b.left + HALF_TILE;
    case DIRECTION_UP:
        return shareColumns && a.top <= b.bottom && a.top > b.bottom - HALF_TILE;
    case DIRECTION_DOWN:
        return shareColumns && a.bottom >= b.top && a.bottom < b.top + HALF_TILE;
    }
    return false;
}

// Whether `a` has run into `b`: a touch that is more than edge on edge.
inline bool rectCollision(PixelRect a, PixelRect b, Direction direction) {
    return rectTouch(a, b, direction) && gapBetween(a, b, direction) < 0;
}

// The sides on which something reaches out of its tile into another tile of the grid.
struct Overlaps {
    bool nearLeft, nearRight, upperHalf, lowerHalf;

    bool toward(Direction side) const {
        if (isHorizontal(side)) {
            return side == DIRECTION_LEFT ? nearLeft : nearRight;
        }
        return side == DIRECTION_UP ? upperHalf : lowerHalf;
    }
};
