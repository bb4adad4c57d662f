/*
 * Advances a game by one tick at a time, with one function for each state. A death leads from
 * playing through dying back to ready, or out of the screen when the hearts have run out. A
 * finished level leads through the bonus count and the scroll to ready, or out of the screen after
 * the last level. The step from ready to playing is not made here but by the player's first
 * action. Test plays leave at the first finish or death.
 */
#include "game/gameplay/GameplayTick.h"

#include "framework/core/object/AutoFreePool.h"
#include "game/gameplay/GameplayView.h"
#include "game/model/PlayingStep.h"
#include "game/model/Scoring.h"
#include "game/session/AudioManager.h"

#include <algorithm>

namespace {

// The fade could take off 108 * 8 = 864 in this time, and it stops at 0.
constexpr int DEATH_TICKS = 108;
constexpr int ALPHA_PER_TICK = 8;

bool isLastLevel(const GameplayScreen *screen) {
    return screen->levelIndex + 1 >= screen->levelSet->levelCount;
}

// The direction turns only when a step overshoots and is clamped. A falling alpha of 4 would
// become -4, so it is set to 0 and rises to 8 on the next tick.
void blink(PlayerModel *player) {
    const int alpha = player->alpha + (player->alphaRising ? ALPHA_PER_TICK : -ALPHA_PER_TICK);
    player->alpha = std::clamp(alpha, 0, PLAYER_ALPHA_MAX);
    if (player->alpha != alpha) {
        player->alphaRising = !player->alphaRising;
    }
}

void finishLevel(GameplayScreen *screen) {
    const bool testing = screen->session->testingLevel;
    if (testing || isLastLevel(screen)) {
        AudioManager_stopMusic();
    }
    playFinishSound(isLastLevel(screen));
    if (testing) {
        GameScreen_leave(screen, TRANSITION_LEVEL_TEST_ENDED);
    } else {
        screen->state = GAMEPLAY_STATE_LEVEL_COMPLETE;
    }
}

void play(GameplayScreen *screen) {
    const PlayOutcome outcome = stepMotion(screen->player, screen->tick);
    if (outcome == PLAY_OUTCOME_FINISHED) {
        finishLevel(screen);
    } else if (outcome == PLAY_OUTCOME_DIED) {
        killPlayer(screen);
    }
    if (screen->state == GAMEPLAY_STATE_PLAYING && stepBreathing(screen->player) == PLAY_OUTCOME_DIED) {
        killPlayer(screen);
    }
}

// Zero hearts still allow another attempt: a death with 1 heart left leads to a retry at 0, and
// the next one, at -1, ends the game.
void fadeOut(GameplayScreen *screen) {
    if (screen->deathTimer != 0) {
        screen->deathTimer--;
        screen->player->alpha = std::max(screen->player->alpha - ALPHA_PER_TICK, 0);
    } else if (screen->player->hearts < 0) {
        GameScreen_leave(screen, TRANSITION_GAME_OVER);
    } else {
        initLevel(screen);
        screen->state = GAMEPLAY_STATE_READY;
    }
}

// The order matters: the view must copy the finished level before initLevel disposes it, and
// initLevel loads whatever `levelIndex` then names.
void beginNextLevel(GameplayScreen *screen) {
    GameplayView_beginLevelTransition(screen->view);
    screen->levelIndex++;
    initLevel(screen);
    screen->state = GAMEPLAY_STATE_LEVEL_TRANSITION;
    screen->transitionTimer = LEVEL_TRANSITION_TICKS;
}

// Counts one step of the bonus per tick. The points are banked before beginNextLevel, because the
// new player takes his score from the old one.
void countBonus(GameplayScreen *screen) {
    if (hasWaterBonusLeft(screen->level)) {
        countWaterBonus(screen->player);
        return;
    }
    bankLevelPoints(screen->player);
    if (isLastLevel(screen)) {
        GameScreen_leave(screen, TRANSITION_GAME_OVER);
    } else {
        beginNextLevel(screen);
    }
}

// This counts ticks and does not look at the view, whose scroll follows the time between frames.
void waitForScroll(GameplayScreen *screen) {
    if (screen->transitionTimer != 0) {
        screen->transitionTimer--;
    } else {
        screen->state = GAMEPLAY_STATE_READY;
    }
}

} // namespace

void run(void *context) {
    auto *screen = static_cast<GameplayScreen *>(context);
    if (screen->paused) {
        return;
    }
    switch (screen->state) {
    case GAMEPLAY_STATE_READY:
        blink(screen->player);
        break;
    case GAMEPLAY_STATE_PLAYING:
        play(screen);
        break;
    case GAMEPLAY_STATE_DYING:
        fadeOut(screen);
        break;
    case GAMEPLAY_STATE_LEVEL_COMPLETE:
        countBonus(screen);
        break;
    case GAMEPLAY_STATE_LEVEL_TRANSITION:
        waitForScroll(screen);
        break;
    }
    AutoFreePool_empty();
}

// Leaves the state alone, so each caller sets it afterwards. Play changes only the copy, and a
// retry therefore starts from the set's untouched level.
void initLevel(GameplayScreen *screen) {
    disposeObject(screen->level);
    screen->level = LevelSetModel_copyLevelAtIndex(screen->levelSet, screen->levelIndex);
    screen->tick = 0;

    PlayerModel *previous = screen->player;
    // The old player has to live until placeNewPlayer has read him. After beginGame he is null,
    // and nothing is carried over.
    screen->player = PlayerModel_create(screen->level);
    placeNewPlayer(screen->player, previous);
    disposeObject(previous);
}

// A test play returns before any heart is lost or timer set. In a full game the heart goes at
// once, while fadeOut decides what follows when the timer has run down.
void killPlayer(GameplayScreen *screen) {
    AudioManager_stopMusic();
    if (screen->session->testingLevel) {
        AudioManager_play("die");
        GameScreen_leave(screen, TRANSITION_LEVEL_TEST_ENDED);
        return;
    }
    loseHeart(screen->player);
    screen->deathTimer = DEATH_TICKS;
    screen->state = GAMEPLAY_STATE_DYING;
}
