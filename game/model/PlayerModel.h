#pragma once

#include "game/model/Geometry.h"
#include "game/model/LevelModel.h"

enum PlayerAnimationState : uint8_t {
    PLAYER_ANIMATION_FRONT,
    PLAYER_ANIMATION_BACK,
    PLAYER_ANIMATION_LEFT,
    PLAYER_ANIMATION_RIGHT,
    PLAYER_ANIMATION_CLIMB_1,
    PLAYER_ANIMATION_CLIMB_2,
    PLAYER_ANIMATION_CLIMB_3,
    PLAYER_ANIMATION_CLIMB_4,
    PLAYER_ANIMATION_WALK_LEFT_1,
    PLAYER_ANIMATION_WALK_LEFT_2,
    PLAYER_ANIMATION_WALK_LEFT_3,
    PLAYER_ANIMATION_WALK_LEFT_4,
    PLAYER_ANIMATION_WALK_RIGHT_1,
    PLAYER_ANIMATION_WALK_RIGHT_2,
    PLAYER_ANIMATION_WALK_RIGHT_3,
    PLAYER_ANIMATION_WALK_RIGHT_4,
    PLAYER_ANIMATION_JUMP_LEFT,
    PLAYER_ANIMATION_JUMP_RIGHT,
    PLAYER_ANIMATION_JUMP_FRONT,
    PLAYER_ANIMATION_JUMP_BACK,
};

enum PlayerAnimationEvent : int {
    PLAYER_ANIMATION_EVENT_STOP,
    PLAYER_ANIMATION_EVENT_WALK_LEFT,
    PLAYER_ANIMATION_EVENT_WALK_RIGHT,
    PLAYER_ANIMATION_EVENT_CLIMB,
    PLAYER_ANIMATION_EVENT_AIRBORNE,
    PLAYER_ANIMATION_EVENT_FACE_FRONT,
    PLAYER_ANIMATION_EVENT_FACE_BACK,
};

constexpr float PLAYER_HALF_WIDTH = 4;     // pixels; he is one tile high
constexpr float PLAYER_CLIMB_SPEED = 1.5f; // pixels a tick
constexpr int PLAYER_AIR_MAX = 15 * TICKS_PER_SECOND;
constexpr int16_t PLAYER_INITIAL_HEARTS = 3;
constexpr int PLAYER_ALPHA_MAX = 255;

// The player during one attempt at one level.
struct PlayerModel : TorvoObject {
    int tileCol, tileRow; // the tile of his centre, as of the last tick or teleport
    float x, y;           // his centre, in pixels
    float vx, vy;         // pixels a tick
    Block *standingOn;    // in `level`, or null
    bool inWater;
    int8_t ladderIntent; // -1 up, +1 down, 0 none
    int8_t jumpBuffer;   // ticks left of a request to jump
    bool climbing;
    int air; // ticks left
    int16_t keys;
    int16_t levelPoints;
    int totalPoints;
    int16_t hearts;
    PlayerAnimationState animState;
    int animTimer; // ticks since the frame began
    int alpha;
    bool alphaRising;
    LevelModel *level; // not owned; must outlive the player

    void (*update)(PlayerModel *self);
    void (*startMovingLeft)(PlayerModel *self);
    void (*startMovingRight)(PlayerModel *self);
    void (*startMovingDown)(PlayerModel *self);
    void (*startMovingUp)(PlayerModel *self);
    void (*stopMovingLeft)(PlayerModel *self);
    void (*stopMovingRight)(PlayerModel *self);
    void (*stopMovingDown)(PlayerModel *self);
    void (*stopMovingUp)(PlayerModel *self);
    void (*jump)(PlayerModel *self);
    void (*action)(PlayerModel *self);
    void (*setAnimationState)(PlayerModel *self, PlayerAnimationEvent event);
    const char *(*getSpriteName)(const PlayerModel *self);
};

// A player at rest on the level's start tile. See also placeNewPlayer.
PlayerModel *PlayerModel_create(LevelModel *level);
bool PlayerModel_init(PlayerModel *self, LevelModel *level);
void PlayerModel_dispose(TorvoObject *object);

// Once a tick: carries out a requested jump when he can, and advances the animation.
void PlayerModel_update(PlayerModel *self);

void PlayerModel_startMovingLeft(PlayerModel *self);
void PlayerModel_startMovingRight(PlayerModel *self);
void PlayerModel_startMovingDown(PlayerModel *self);
void PlayerModel_startMovingUp(PlayerModel *self);
void PlayerModel_stopMovingLeft(PlayerModel *self);
void PlayerModel_stopMovingRight(PlayerModel *self);
void PlayerModel_stopMovingDown(PlayerModel *self);
void PlayerModel_stopMovingUp(PlayerModel *self);
// Only asks for a jump, which holds for a few ticks, so that a press just before landing counts.
void PlayerModel_jump(PlayerModel *self);
// Uses the switch or the teleport on his tile.
void PlayerModel_action(PlayerModel *self);

void PlayerModel_setAnimationState(PlayerModel *self, PlayerAnimationEvent event);
// A key of the sprite atlas.
const char *PlayerModel_getSpriteName(const PlayerModel *self);

inline PixelRect rectOf(const PlayerModel *player) {
    return rectAround({player->x, player->y}, PLAYER_HALF_WIDTH);
}

// Standing on a cell, he is in neither half of his tile.
Overlaps overlapsOfPlayerAt(PixelPoint center, TilePosition tile);
