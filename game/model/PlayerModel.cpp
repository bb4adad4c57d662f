/*
 * Sets the player up, turns control calls into a velocity, a climbing intent or a jump request,
 * and picks the sprite that shows him. Control calls leave his position to the tick, except that a
 * teleport moves him at once. A jump request waits in jumpBuffer until PlayerModel_update finds
 * him supported or climbing. Events choose a pose or enter a cycle of frames, and the update steps
 * that cycle whenever animTimer, which stepBreathing counts up, has run its time.
 */
#include "game/model/PlayerModel.h"

#include "game/model/Contact.h"
#include "game/model/Sound.h"

#include <iterator>

namespace {

// In pixels a tick.
constexpr float WALK_SPEED = 1.5f;
constexpr float JUMP_VELOCITY = -4.25f;
// Three quarters of the normal speed. Height goes with the square of it, so in air he gets a
// little over half as high.
constexpr float STICKY_JUMP_VELOCITY = -3.1875f;

// In ticks.
constexpr int8_t JUMP_REQUEST_DURATION = 5;
constexpr int FRAME_DURATION = 5;
constexpr int FRAME_DURATION_IN_WATER = 10;

// Not above zero, so PlayerModel_update passes over a used request just as it does over one that
// has run down to 0.
constexpr int8_t JUMP_REQUEST_USED = -1;

// Climbing and walking each go round four frames.
constexpr int CYCLE_LENGTH = 4;

// What he looks like when he stops, and when he leaves the ground, while facing one way.
struct Facing {
    PlayerAnimationState standing, jumping;
};
constexpr Facing FRONT = {PLAYER_ANIMATION_FRONT, PLAYER_ANIMATION_JUMP_FRONT};
constexpr Facing BACK = {PLAYER_ANIMATION_BACK, PLAYER_ANIMATION_JUMP_BACK};
constexpr Facing LEFT = {PLAYER_ANIMATION_LEFT, PLAYER_ANIMATION_JUMP_LEFT};
constexpr Facing RIGHT = {PLAYER_ANIMATION_RIGHT, PLAYER_ANIMATION_JUMP_RIGHT};

struct Frame {
    const char *spriteName;
    Facing facing;
};

// In the order of PlayerAnimationState.
constexpr Frame FRAMES[] = {
    {"player_front", FRONT},        {"player_back", BACK},          {"player_left", LEFT},
    {"player_right", RIGHT},        {"player_climb_1", BACK},       {"player_climb_2", BACK},
    {"player_climb_3", BACK},       {"player_climb_2", BACK},       {"player_walk_left_1", LEFT},
    {"player_walk_left_2", LEFT},   {"player_walk_left_3", LEFT},   {"player_walk_left_2", LEFT},
    {"player_walk_right_1", RIGHT}, {"player_walk_right_2", RIGHT}, {"player_walk_right_3", RIGHT},
    {"player_walk_right_2", RIGHT}, {"player_jump_left", LEFT},     {"player_jump_right", RIGHT},
    {"player_jump_front", FRONT},   {"player_jump_back", BACK},
};

// The state is a byte and can hold values beyond the table, so it is checked before it serves as
// an index.
bool hasKnownFrame(const PlayerModel *self) {
    return self->animState < std::size(FRAMES);
}

bool isInCycle(const PlayerModel *self, PlayerAnimationState firstFrame) {
    return self->animState >= firstFrame && self->animState < firstFrame + CYCLE_LENGTH;
}

void showFrame(PlayerModel *self, PlayerAnimationState state) {
    self->animState = state;
    self->animTimer = 0;
}

// The tick sends the same event again and again while he walks or climbs; restarting the cycle
// each time would freeze him on its first frame.
void enterCycle(PlayerModel *self, PlayerAnimationState firstFrame) {
    if (!isInCycle(self, firstFrame)) {
        showFrame(self, firstFrame);
    }
}

// Keeps the way he faces, and the timer too when he has that pose already.
void takePose(PlayerModel *self, PlayerAnimationState Facing::*pose) {
    // From PLAYER_ANIMATION_WALK_LEFT_3, the jumping pose is PLAYER_ANIMATION_JUMP_LEFT, and from
    // there the standing pose is PLAYER_ANIMATION_LEFT.
    if (hasKnownFrame(self) && self->animState != FRAMES[self->animState].facing.*pose) {
        showFrame(self, FRAMES[self->animState].facing.*pose);
    }
}

PlayerAnimationState nextFrame(const PlayerModel *self) {
    for (const PlayerAnimationState first :
         {PLAYER_ANIMATION_CLIMB_1, PLAYER_ANIMATION_WALK_LEFT_1, PLAYER_ANIMATION_WALK_RIGHT_1}) {
        // Hanging still on a ladder, he holds his frame instead of climbing on the spot.
        const bool resting = first == PLAYER_ANIMATION_CLIMB_1 && self->vy == 0;
        if (isInCycle(self, first) && !resting) {
            // The fourth climbing frame is 3 past the first, and (3 + 1) % 4 = 0 leads back to the
            // first.
            return static_cast<PlayerAnimationState>(first + (self->animState - first + 1) % CYCLE_LENGTH);
        }
    }
    return self->animState;
}

// Reports the block he leaves by itself: stepMotion reads the previous support after this has
// cleared it, so survivesContacts sees no change there.
void leap(PlayerModel *self, float velocity, Block *blockLeft) {
    AudioManager_play("land");
    self->climbing = false;
    self->vy = velocity;
    leaveBlock(blockLeft);
    self->standingOn = nullptr;
    self->setAnimationState(self, PLAYER_ANIMATION_EVENT_AIRBORNE);
}

// A request of 5 is tried in five updates, counting down to 0 in those where he has nothing to
// jump from. Climbing is tested first because a climber may have no support to look at. On sand
// the request is used up without a leap.
void serveJumpRequest(PlayerModel *self) {
    if (!self->climbing && self->standingOn == nullptr) {
        self->jumpBuffer--;
        return;
    }
    self->jumpBuffer = JUMP_REQUEST_USED;
    if (self->climbing) {
        leap(self, JUMP_VELOCITY, nullptr);
    } else if (self->standingOn->type != BLOCK_TYPE_SAND) {
        leap(self, self->standingOn->type == BLOCK_TYPE_STICKY ? STICKY_JUMP_VELOCITY : JUMP_VELOCITY,
             self->standingOn);
    }
}

// Walking off lets go of the ladder, and gravity, which spares a climber, acts on him again.
void startWalking(PlayerModel *self, float velocity) {
    self->climbing = false;
    self->vx = velocity;
}

// On a ladder the key sets his speed directly. Off it, the intent is kept until useLadders finds a
// ladder within reach, so the key may be pressed ahead of time. He turns at once only when at
// rest.
void startClimbing(PlayerModel *self, int8_t intent, PlayerAnimationEvent turn) {
    if (self->climbing) {
        self->vy = static_cast<float>(intent) * PLAYER_CLIMB_SPEED;
        return;
    }
    if (self->vx == 0 && self->vy == 0) {
        self->setAnimationState(self, turn);
    }
    self->ladderIntent = intent;
}

void stopClimbing(PlayerModel *self) {
    // A leftover intent would make him grab the next ladder that he comes to.
    self->ladderIntent = 0;
    if (self->climbing) {
        self->vy = 0;
    }
}

void moveToTile(PlayerModel *self, int col, int row) {
    self->tileCol = col;
    self->tileRow = row;
    self->x = tileCenter(col);
    self->y = tileCenter(row);
}

// He comes out at the nearest teleport with the same ID before this one, in reading order and wrapping round.
void teleportFrom(PlayerModel *self, int entrance) {
    const Block *blocks = self->level->blocks;
    for (int distance = 1; distance < LEVEL_CELL_COUNT; distance++) {
        // Adding the cell count keeps the dividend from going negative: from cell 2, a distance of
        // 3 gives the last cell of the grid. The entrance itself is not tried, so without a
        // partner he stays where he is.
        const int cell = (entrance + LEVEL_CELL_COUNT - distance) % LEVEL_CELL_COUNT;
        if (blocks[cell].type == BLOCK_TYPE_TELEPORT && blocks[cell].teleportID == blocks[entrance].teleportID) {
            moveToTile(self, cell % LEVEL_WIDTH, cell / LEVEL_WIDTH);
            return;
        }
    }
}

} // namespace

PlayerModel *PlayerModel_create(LevelModel *level) {
    return createObject(PlayerModel_init, level);
}

bool PlayerModel_init(PlayerModel *self, LevelModel *level) {
    *self = {};
    // This and all that follows must come after the clearing above, which also leaves him with no
    // speed, support or intent.
    TorvoObject_init(self);
    self->dispose = PlayerModel_dispose;
    moveToTile(self, level->playerStartCol, level->playerStartRow);
    self->air = PLAYER_AIR_MAX;
    self->hearts = PLAYER_INITIAL_HEARTS;
    self->animState = PLAYER_ANIMATION_FRONT;
    self->alphaRising = true;
    self->level = level;

    self->update = PlayerModel_update;
    self->startMovingLeft = PlayerModel_startMovingLeft;
    self->startMovingRight = PlayerModel_startMovingRight;
    self->startMovingDown = PlayerModel_startMovingDown;
    self->startMovingUp = PlayerModel_startMovingUp;
    self->stopMovingLeft = PlayerModel_stopMovingLeft;
    self->stopMovingRight = PlayerModel_stopMovingRight;
    self->stopMovingDown = PlayerModel_stopMovingDown;
    self->stopMovingUp = PlayerModel_stopMovingUp;
    self->jump = PlayerModel_jump;
    self->action = PlayerModel_action;
    self->setAnimationState = PlayerModel_setAnimationState;
    self->getSpriteName = PlayerModel_getSpriteName;
    return true;
}

void PlayerModel_dispose(TorvoObject *object) {
    TorvoObject_dispose(object);
}

// Runs before the collisions of the tick, so a leap begun here is already treated as rising there,
// while his position changes from the next tick on.
void PlayerModel_update(PlayerModel *self) {
    if (self->jumpBuffer > 0) {
        serveJumpRequest(self);
    }
    if (self->animTimer >= (self->inWater ? FRAME_DURATION_IN_WATER : FRAME_DURATION)) {
        showFrame(self, nextFrame(self));
    }
}

void PlayerModel_startMovingLeft(PlayerModel *self) {
    startWalking(self, -WALK_SPEED);
}

void PlayerModel_startMovingRight(PlayerModel *self) {
    startWalking(self, WALK_SPEED);
}

void PlayerModel_startMovingDown(PlayerModel *self) {
    startClimbing(self, 1, PLAYER_ANIMATION_EVENT_FACE_FRONT);
}

void PlayerModel_startMovingUp(PlayerModel *self) {
    startClimbing(self, -1, PLAYER_ANIMATION_EVENT_FACE_BACK);
}

void PlayerModel_stopMovingLeft(PlayerModel *self) {
    // If he has pressed right before letting go of left, vx is already positive and the late
    // release must not stop him.
    if (self->vx < 0) {
        self->vx = 0;
    }
}

void PlayerModel_stopMovingRight(PlayerModel *self) {
    if (self->vx > 0) {
        self->vx = 0;
    }
}

void PlayerModel_stopMovingDown(PlayerModel *self) {
    stopClimbing(self);
}

void PlayerModel_stopMovingUp(PlayerModel *self) {
    stopClimbing(self);
}

void PlayerModel_jump(PlayerModel *self) {
    self->jumpBuffer = JUMP_REQUEST_DURATION;
}

void PlayerModel_action(PlayerModel *self) {
    // The tile is that of the last tick or teleport, not worked out afresh from x and y.
    const int cell = cellIndex(self->tileCol, self->tileRow);
    const Block &block = self->level->blocks[cell];
    if (block.type == BLOCK_TYPE_SWITCH) {
        LevelModel_switchBlocks(self->level, block.switchID);
        AudioManager_play("switch");
    } else if (block.type == BLOCK_TYPE_TELEPORT) {
        teleportFrom(self, cell);
        AudioManager_play("teleport");
    }
}

void PlayerModel_setAnimationState(PlayerModel *self, PlayerAnimationEvent event) {
    switch (event) {
    case PLAYER_ANIMATION_EVENT_STOP:
        takePose(self, &Facing::standing);
        break;
    case PLAYER_ANIMATION_EVENT_WALK_LEFT:
        enterCycle(self, PLAYER_ANIMATION_WALK_LEFT_1);
        break;
    case PLAYER_ANIMATION_EVENT_WALK_RIGHT:
        enterCycle(self, PLAYER_ANIMATION_WALK_RIGHT_1);
        break;
    case PLAYER_ANIMATION_EVENT_CLIMB:
        enterCycle(self, PLAYER_ANIMATION_CLIMB_1);
        break;
    case PLAYER_ANIMATION_EVENT_AIRBORNE:
        takePose(self, &Facing::jumping);
        break;
    case PLAYER_ANIMATION_EVENT_FACE_FRONT:
        showFrame(self, PLAYER_ANIMATION_FRONT);
        break;
    case PLAYER_ANIMATION_EVENT_FACE_BACK:
        showFrame(self, PLAYER_ANIMATION_BACK);
        break;
    }
}

const char *PlayerModel_getSpriteName(const PlayerModel *self) {
    return FRAMES[hasKnownFrame(self) ? self->animState : PLAYER_ANIMATION_FRONT].spriteName;
}

// A centre 3 pixels into its tile reaches 1 pixel into the column on the left; at exactly 4 it
// merely touches. On the outermost columns and rows the outward side stays false, since there is
// no tile to reach into.
Overlaps overlapsOfPlayerAt(PixelPoint center, TilePosition tile) {
    const float across = center.x - static_cast<float>(tile.col * TILE_SIZE);
    const float down = center.y - static_cast<float>(tile.row * TILE_SIZE);
    Overlaps overlaps = {};
    overlaps.nearLeft = tile.col > 0 && across < PLAYER_HALF_WIDTH;
    overlaps.nearRight = tile.col < LEVEL_WIDTH - 1 && across > TILE_SIZE - PLAYER_HALF_WIDTH;
    overlaps.upperHalf = tile.row > 0 && down < HALF_TILE;
    overlaps.lowerHalf = tile.row < LEVEL_HEIGHT - 1 && down > HALF_TILE;
    return overlaps;
}
