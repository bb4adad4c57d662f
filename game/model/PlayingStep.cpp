/*
 * Plays one tick: stepMotion moves everything and settles contacts, then stepBreathing handles
 * water, air and the animation if he is still playing. Blocks and water move before his collisions
 * are resolved, and ladders and powerups use the overlaps that remain afterwards. Contacts gather
 * in the shared touchedBlocks list, which survivesContacts works off at the end of the motion.
 * placeNewPlayer has to run before the first tick, as it empties that list and finds his first
 * support.
 */
#include "game/model/PlayingStep.h"

#include "game/model/Contact.h"
#include "game/model/LevelTick.h"
#include "game/model/PlayerCollisions.h"
#include "game/model/Sound.h"

namespace {

// He has finished when his head is out at the top, but is lost only when all of him is out at the bottom.
constexpr float FINISH_Y = HALF_TILE;
constexpr float LOST_Y = PLAYFIELD_HEIGHT + HALF_TILE;

constexpr float PACE_IN_WATER = 0.5f;
constexpr float PACE_ON_STICKY = 0.5f;
constexpr int HEARTS_MAX = 10;
constexpr int GASPING_AIR = 10 * TICKS_PER_SECOND; // surfacing with less, he is heard to breathe

// The paces multiply: walking at 1.5 on a sticky block under water, he moves 1.5 * 0.5 * 0.5 =
// 0.375 pixels. Sticky blocks leave vertical speed alone.
void moveByVelocity(PlayerModel *player) {
    const float pace = player->inWater ? PACE_IN_WATER : 1;
    player->x += pace * player->vx * (isOfType(player->standingOn, BLOCK_TYPE_STICKY) ? PACE_ON_STICKY : 1);
    player->y += pace * player->vy;
}

bool isLadderAt(const PlayerModel *player, int row) {
    return row < LEVEL_HEIGHT && player->level->blocks[cellIndex(player->tileCol, row)].type == BLOCK_TYPE_LADDER;
}

// Standing on a cell he is in neither half of his tile, so having a support also counts as
// reaching below; that lets him climb down from a ladder's top.
bool canReachLadder(const PlayerModel *player, bool lowerHalf) {
    const bool reachesBelow = lowerHalf || player->standingOn != nullptr;
    return isLadderAt(player, player->tileRow) || (reachesBelow && isLadderAt(player, player->tileRow + 1)) ||
           isOfType(player->standingOn, BLOCK_TYPE_LADDER);
}

void getOnLadder(PlayerModel *player) {
    player->climbing = true;
    player->vx = 0;
    player->x = tileCenter(player->tileCol);
    leaveBlock(player->standingOn);
    player->vy = player->ladderIntent < 0 ? -PLAYER_CLIMB_SPEED : PLAYER_CLIMB_SPEED;
    player->ladderIntent = 0;
}

void getOffLadder(PlayerModel *player) {
    player->climbing = false;
    player->vy = 0;
    player->y = tileCenter(player->tileRow);
}

void useLadders(PlayerModel *player, bool lowerHalf) {
    if (player->climbing) {
        // Climbing out at the top, he stays on while his lower half is still in the ladder's tile,
        // and is then centred in the tile above.
        if (!lowerHalf && !isLadderAt(player, player->tileRow)) {
            getOffLadder(player);
        }
    } else if (player->ladderIntent != 0 && canReachLadder(player, lowerHalf)) {
        getOnLadder(player);
    }
}

void collectPowerup(PlayerModel *player, int index) {
    const PowerupType type = player->level->powerups[index].type;
    // At the maximum a heart adds none, but is still removed and scored.
    if (type == POWERUP_TYPE_HEART && player->hearts < HEARTS_MAX) {
        player->hearts++;
    } else if (type == POWERUP_TYPE_KEY) {
        player->keys++;
    }
    player->levelPoints = static_cast<int16_t>(player->levelPoints + getPowerupPointValue(type));
    if (const char *sound = getPowerupName(type)) {
        AudioManager_play(sound);
    }
    LevelModel_removePowerupAtIndex(player->level, index);
}

// A side that a collision has resolved no longer counts, so he doesn't collect through that wall.
// Reaching right and up, he covers four tiles, the diagonal one included.
void collectPowerups(PlayerModel *player, Overlaps overlaps) {
    const int leftOffset = overlaps.nearLeft ? -1 : 0;
    const int rightOffset = overlaps.nearRight ? 1 : 0;
    const int upOffset = overlaps.upperHalf ? -1 : 0;
    const int downOffset = overlaps.lowerHalf ? 1 : 0;
    for (int row = player->tileRow + upOffset; row <= player->tileRow + downOffset; row++) {
        for (int col = player->tileCol + leftOffset; col <= player->tileCol + rightOffset; col++) {
            if (const int index = LevelModel_getPowerupByLocation(player->level, col, row); index >= 0) {
                collectPowerup(player, index);
            }
        }
    }
}

bool survivesContacts(const Physics &physics, Block *previousSupport) {
    PlayerModel *player = physics.player;
    if (player->standingOn != previousSupport) {
        leaveBlock(previousSupport);
        enterBlock(player, player->standingOn);
        if (player->standingOn != nullptr && touchBlock(player, player->standingOn) == BLOCK_TYPE_DEADLY) {
            return false;
        }
    }
    // A deadly block ends this early and may leave entries behind, which placeNewPlayer discards.
    while (numberOfTouchedBlocks > 0) {
        if (touchBlock(player, physics.cellAt(touchedBlocks[--numberOfTouchedBlocks])) == BLOCK_TYPE_DEADLY) {
            return false;
        }
    }
    return true;
}

PlayerAnimationEvent animationFor(const PlayerModel *player) {
    if (player->climbing) {
        return PLAYER_ANIMATION_EVENT_CLIMB;
    }
    if (player->standingOn == nullptr) {
        return PLAYER_ANIMATION_EVENT_AIRBORNE;
    }
    if (player->vx == 0) {
        return PLAYER_ANIMATION_EVENT_STOP;
    }
    return player->vx < 0 ? PLAYER_ANIMATION_EVENT_WALK_LEFT : PLAYER_ANIMATION_EVENT_WALK_RIGHT;
}

} // namespace

void placeNewPlayer(PlayerModel *player, const PlayerModel *previous) {
    if (previous != nullptr) {
        player->hearts = previous->hearts;
        player->totalPoints = previous->totalPoints;
    }
    if (isInsideGrid(player->tileCol, player->tileRow + 1)) {
        Block *below = &player->level->blocks[cellIndex(player->tileCol, player->tileRow + 1)];
        // Without a support from the start, his first contact with the floor would count as a
        // landing and be heard. Tick 0 is the state before the first tick.
        player->standingOn = isBlockSolid(below, player->level->waterLevel, 0) ? below : nullptr;
    }
    numberOfTouchedBlocks = 0;
}

PlayOutcome stepPlay(PlayerModel *player, unsigned int &tick) {
    const PlayOutcome outcome = stepMotion(player, tick);
    return outcome == PLAY_OUTCOME_PLAYING ? stepBreathing(player) : outcome;
}

PlayOutcome stepMotion(PlayerModel *player, unsigned int &tick) {
    moveByVelocity(player);
    Physics physics = {player->level, player, ++tick};
    advanceLevel(physics);
    // Comes after the blocks have moved, because they can push him past the sides.
    player->x = std::clamp(player->x, PLAYER_HALF_WIDTH, PLAYFIELD.right - PLAYER_HALF_WIDTH);
    if (player->y < FINISH_Y) {
        return PLAY_OUTCOME_FINISHED;
    }
    if (player->y > LOST_Y) {
        return PLAY_OUTCOME_DIED;
    }

    player->update(player);
    // Taken after the update, since a leap has already left its block and cleared the support.
    Block *previousSupport = player->standingOn;
    const Overlaps overlaps = resolvePlayerCollisions(physics);
    useLadders(player, overlaps.lowerHalf);
    collectPowerups(player, overlaps);
    return survivesContacts(physics, previousSupport) ? PLAY_OUTCOME_PLAYING : PLAY_OUTCOME_DIED;
}

PlayOutcome stepBreathing(PlayerModel *player) {
    player->animTimer++;
    // Holds for the motion of the next tick; his centre decides.
    player->inWater = player->y > PLAYFIELD.bottom - player->level->waterLevel;
    if (!player->inWater) {
        // Of 15 seconds of air, more than 5 must be gone.
        if (player->air < GASPING_AIR) {
            AudioManager_play("breath");
        }
        player->air = PLAYER_AIR_MAX;
    } else if (--player->air <= 0) {
        return PLAY_OUTCOME_DIED;
    }
    player->setAnimationState(player, animationFor(player));
    return PLAY_OUTCOME_PLAYING;
}

void playFinishSound(bool isLastLevel) {
    AudioManager_play(isLastLevel ? "finish_level_set" : "finish_level");
}

// He plays on with 0 hearts, so starting from 3 and finding none, the fourth loss ends the game.
void loseHeart(PlayerModel *player) {
    player->hearts--;
    AudioManager_play(player->hearts < 0 ? "game_over" : "die");
}
