/*
 * Runs one attempt by turning sets of held keys into press and release actions, then advancing the
 * model by a tick. Each step compares the new set with the one held before, so the model is told
 * of changes alone. Playing a replay feeds its lines through step until the outcome is no longer
 * PLAYING. The player points into the level beside it, so a copy has to redirect those pointers.
 */
#include "tools/replay/Attempt.h"

#include "game/model/Contact.h"
#include "game/model/PlayerActions.h"

namespace {

struct Binding {
    ReplayKey key;
    PlayerAction action;
};

// One key may give several actions: UP presses both UP and ACTION, in this order.
constexpr Binding BINDINGS[] = {
    {REPLAY_KEY_LEFT, PLAYER_ACTION_LEFT}, {REPLAY_KEY_RIGHT, PLAYER_ACTION_RIGHT},
    {REPLAY_KEY_DOWN, PLAYER_ACTION_DOWN}, {REPLAY_KEY_UP, PLAYER_ACTION_UP},
    {REPLAY_KEY_UP, PLAYER_ACTION_ACTION}, {REPLAY_KEY_JUMP, PLAYER_ACTION_JUMP},
};

// All releases go before any press, so a change from LEFT to RIGHT within one tick lets go of LEFT
// first.
void changeKeys(PlayerModel *player, ReplayKeys released, ReplayKeys pressed) {
    for (const Binding &binding : BINDINGS) {
        if ((released & binding.key) != 0) {
            releaseAction(player, binding.action);
        }
    }
    for (const Binding &binding : BINDINGS) {
        if ((pressed & binding.key) != 0) {
            pressAction(player, binding.action);
        }
    }
}

} // namespace

Attempt::Attempt(const LevelModel &start, bool lastOfSet) : isLastLevel(lastOfSet) {
    LevelModel_initCopy(&level, &start);
    PlayerModel_init(&player, &level);
    placeNewPlayer(&player, nullptr);
    player.alpha = PLAYER_ALPHA_MAX;
}

Attempt::Attempt(const Attempt &other) {
    *this = other;
}

Attempt &Attempt::operator=(const Attempt &other) {
    if (this == &other) {
        return *this;
    }
    level = other.level;
    player = other.player;
    tick = other.tick;
    heldKeys = other.heldKeys;
    outcome = other.outcome;
    isLastLevel = other.isLastLevel;

    // The copied pointers still lead into the other attempt's level. A player standing on the
    // other's block 37 must stand on block 37 of this one.
    player.level = &level;
    if (player.standingOn != nullptr) {
        player.standingOn = level.blocks + (other.player.standingOn - other.level.blocks);
    }
    return *this;
}

PlayOutcome Attempt::step(ReplayKeys keys) {
    if (outcome != PLAY_OUTCOME_PLAYING) {
        return outcome;
    }
    // With L and R held (3) and R and J wanted (18), released is 1, or L, and pressed is 16, or J;
    // R stays down untouched.
    changeKeys(&player, heldKeys & ~keys, keys & ~heldKeys);
    heldKeys = keys;
    numberOfTouchedBlocks = 0; // another attempt may have ended in the middle of a tick
    outcome = stepPlay(&player, tick);
    if (outcome == PLAY_OUTCOME_FINISHED) {
        playFinishSound(isLastLevel);
    } else if (outcome == PLAY_OUTCOME_DIED) {
        loseHeart(&player);
    }
    return outcome;
}

PlayOutcome Attempt::play(const Replay &replay, const std::function<void()> &afterTick) {
    for (const ReplayLine &line : replay) {
        // The outcome is tested before every tick, so lines left after the end play nothing. The
        // callback still runs after the tick that ends the attempt.
        for (unsigned int count = 0; count < line.ticks && outcome == PLAY_OUTCOME_PLAYING; count++) {
            step(line.keys);
            if (afterTick) {
                afterTick();
            }
        }
    }
    return outcome;
}
