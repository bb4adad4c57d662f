#include "game/model/Pushing.h"

#include "game/model/Collision.h"
#include "game/model/Contact.h"
#include "game/model/Sound.h"

namespace {

constexpr int COLLIDER_COUNT_MAX = 3;

// Enough for a moving block to carry or shove one thing.
constexpr int RESERVED_PUSH_COUNT = 4;

struct Push {
    Physics &physics;
    Block *mover;
    Direction direction;
    bool testOnly;

    // Colliders are dealt with from the last found to the first, also after one has failed the push: a later one
    // may still melt, or be touched.
    int findColliders(float distance, Block *(&outColliders)[COLLIDER_COUNT_MAX]) const {
        return detectCollision(physics, mover, direction, distance, outColliders, false);
    }

    float gapTo(const Block *collider) const {
        if (mover == nullptr && direction == DIRECTION_UP) {
            return 0;
        }
        return gapBetween(physics.rectOf(mover), physics.rectOf(collider), direction);
    }

    // Pushes a collider on by what is left of the distance when the mover reaches it; returns how far the mover gets.
    float shove(Block *collider, float distance) const {
        const float gap = gapTo(collider);
        return pushBlock(physics, collider, direction, distance - gap, testOnly) + gap;
    }
};

// What lies on a block that goes up has been pushed already.
float moveWithRiders(const Push &push, float distance) {
    if (push.testOnly) {
        return distance;
    }
    if (isHorizontal(push.direction)) {
        carryBlocks(push.physics, push.mover, push.direction, distance, CARRY_ALWAYS);
    }
    push.physics.move(push.mover, push.direction, distance);
    if (push.direction == DIRECTION_DOWN) {
        carryBlocks(push.physics, push.mover, push.direction, distance, CARRY_ALWAYS);
    }
    return distance;
}

float pushPlayer(const Push &push, float distance) {
    Block *colliders[COLLIDER_COUNT_MAX];
    const int count = push.findColliders(distance, colliders);
    bool failed = count == COLLISION_OUT_OF_BOUNDS;
    for (int index = count - 1; index >= 0; index--) {
        noteTouchedBlock(colliders[index]);
        distance = push.shove(colliders[index], distance);
        failed = failed || distance <= 0;
    }
    if (failed) {
        return 0;
    }
    if (!push.testOnly) {
        push.physics.move(nullptr, push.direction, distance);
    }
    return distance;
}

float pushRider(const Push &push, float distance) {
    Block *colliders[COLLIDER_COUNT_MAX];
    const int count = push.findColliders(distance, colliders);
    bool failed = false;
    if (count == COLLISION_OUT_OF_BOUNDS) {
        distance = roomAhead(rectOf(push.mover), push.direction);
        failed = distance <= 0;
    }
    for (int index = count - 1; index >= 0 && !meltOnFire(push.mover, colliders[index]); index--) {
        // Its weight alone pushes nothing down.
        distance =
            push.direction == DIRECTION_DOWN ? push.gapTo(colliders[index]) : push.shove(colliders[index], distance);
        failed = failed || distance <= 0;
    }
    return failed ? 0 : moveWithRiders(push, distance);
}

// A moving block keeps all of itself on the playfield. The sums are formed as written: it is how they round that
// decides at the very edge.
bool staysOnPlayfield(PixelRect rect, Direction direction, float distance) {
    switch (direction) {
    case DIRECTION_LEFT:
        return rect.left - distance >= PLAYFIELD.left;
    case DIRECTION_RIGHT:
        return rect.right + distance <= PLAYFIELD.right;
    case DIRECTION_UP:
        return rect.top - distance >= PLAYFIELD.top;
    case DIRECTION_DOWN:
        return rect.top + distance <= PLAYFIELD.bottom - TILE_SIZE;
    }
    return false;
}

bool sharesAxis(Direction first, Direction second) {
    return (isHorizontal(first) && isHorizontal(second)) || (isVertical(first) && isVertical(second));
}

float pushMovingBlock(const Push &push, float requested) {
    Block *colliders[COLLIDER_COUNT_MAX];
    const int count = push.findColliders(requested, colliders);
    float distance = requested;
    bool blocked = count == COLLISION_OUT_OF_BOUNDS;
    for (int index = count - 1; index >= 0; index--) {
        distance = push.shove(colliders[index], distance);
        // It lifts a load for as long as that gives way, but turns back from any other block that it bumps.
        const bool bumped = colliders[index] != nullptr && push.direction != DIRECTION_UP;
        blocked = blocked || bumped || distance < requested || distance <= 0;
    }
    if (distance <= 0 || !sharesAxis(push.mover->direction, push.direction)) {
        return 0;
    }
    push.mover->direction = blocked && !push.testOnly ? oppositeOf(push.direction) : push.direction;
    if (!staysOnPlayfield(rectOf(push.mover), push.direction, distance)) {
        return 0;
    }
    return moveWithRiders(push, distance);
}

float pushByKind(const Push &push, float distance) {
    if (push.mover == nullptr) {
        return pushPlayer(push, distance);
    }
    if (isRider(push.mover->type)) {
        return pushRider(push, distance);
    }
    return push.mover->type == BLOCK_TYPE_MOVING ? pushMovingBlock(push, distance) : 0;
}

bool wasCarried(const Block *rider, unsigned int bit) {
    return bit < DIRECTION_COUNT && (rider->carriedDirections >> bit & 1) != 0;
}

} // namespace

float pushBlock(LevelModel *level, PlayerModel *player, unsigned int tick, Block *mover, Direction direction,
                float distance, bool testOnly) {
    Physics physics = {level, player, tick};
    return pushBlock(physics, mover, direction, distance, testOnly);
}

void carryBlocks(LevelModel *level, PlayerModel *player, unsigned int tick, const Block *mover, Direction direction,
                 float distance, unsigned int bitOffset) {
    Physics physics = {level, player, tick};
    carryBlocks(physics, mover, direction, distance, bitOffset);
}

float pushBlock(Physics &physics, Block *mover, Direction direction, float distance, bool testOnly) {
    if (physics.pushesLeft == 0 || physics.pushDepth == PUSH_DEPTH_MAX) {
        return 0;
    }
    physics.pushesLeft--;
    physics.pushDepth++;
    const float result = pushByKind({physics, mover, direction, testOnly}, distance);
    physics.pushDepth--;
    return result;
}

void carryBlocks(Physics &physics, const Block *mover, Direction direction, float distance, unsigned int bitOffset) {
    Block *riders[COLLIDER_COUNT_MAX];
    const int count = detectRiders(physics, mover, direction == DIRECTION_DOWN ? distance : 0, riders);
    float riderDistance = distance; // a rider that is held up holds back those after it, but never the player
    for (int index = count - 1; index >= 0; index--) {
        Block *rider = riders[index];
        if (rider == nullptr) {
            physics.move(nullptr, direction, distance);
        } else if (isRider(rider->type) && !wasCarried(rider, direction + bitOffset)) {
            riderDistance = tryPush(physics, rider, direction, riderDistance);
            rider->carriedDirections |= static_cast<uint8_t>(1U << direction);
        }
    }
}

float tryPush(Physics &physics, Block *mover, Direction direction, float distance) {
    const float room = pushBlock(physics, mover, direction, distance, true);
    if (room > 0) {
        pushBlock(physics, mover, direction, room, false);
    }
    return room;
}

void reservePushes(Physics &physics) {
    physics.pushesLeft = std::max(physics.pushesLeft, RESERVED_PUSH_COUNT);
}

bool meltOnFire(Block *mover, Block *collider) {
    if (mover->type != BLOCK_TYPE_ICE || !isOfType(collider, BLOCK_TYPE_FIRE)) {
        return false;
    }
    mover->destroyed = true;
    collider->destroyed = true;
    AudioManager_play("ice_block_melt");
    return true;
}
