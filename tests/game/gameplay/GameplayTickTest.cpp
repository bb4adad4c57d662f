/*
 * Checks the rules that advance a game tick by tick: the wait for a first move, drowning, the
 * bonus count, the scroll to the next level and the return to the menu or the editor. One test
 * sends recorded keys through the window's events and compares the result with the replay
 * runner's. The others count ticks to the exact one at which a state changes, with `wait` running
 * the given number in one frame. Points are followed from the level's own count to the total.
 */
#include "game/gameplay/GameplayTick.h"

#include "game/gameplay/GameplayView.h"
#include "game/session/AudioManager.h"
#include "tests/game/gameplay/Playthrough.h"
#include "tools/replay/Attempt.h"

namespace {

// Sends each line's keys as key events, in the order that the replay runner keeps, and draws a frame for every tick.
void playThroughKeys(Playthrough &game, const Replay &replay) {
    // The first line of a replay needs at least one key: without a move the state would not be
    // playing after the first tick, and the loop below would return.
    constexpr std::pair<ReplayKey, KeyCode> KEYS[] = {
        {REPLAY_KEY_LEFT, KEY_CODE_LEFT_ARROW}, {REPLAY_KEY_RIGHT, KEY_CODE_RIGHT_ARROW},
        {REPLAY_KEY_DOWN, KEY_CODE_DOWN_ARROW}, {REPLAY_KEY_UP, KEY_CODE_UP_ARROW},
        {REPLAY_KEY_JUMP, KEY_CODE_SPACE},
    };
    ReplayKeys held = 0;
    for (const ReplayLine &line : replay) {
        for (const auto &[key, keyCode] : KEYS) {
            // Only differences are sent, and releases go first. From R to R | J nothing is
            // released and only the space bar goes down.
            if ((held & ~line.keys & key) != 0) {
                game.keyUp(keyCode);
            }
        }
        for (const auto &[key, keyCode] : KEYS) {
            if ((line.keys & ~held & key) != 0) {
                game.keyDown(keyCode);
            }
        }
        held = line.keys;
        for (unsigned tick = 0; tick < line.ticks; tick++) {
            game.runFrames(1);
            if (game.play->state != GAMEPLAY_STATE_PLAYING) {
                return;
            }
        }
    }
}

} // namespace

TEST(GameplayTick, AReplaySentAsKeysEndsAsItDoesInTheReplayRunner) {
    constexpr ReplayKeys L = REPLAY_KEY_LEFT, R = REPLAY_KEY_RIGHT, D = REPLAY_KEY_DOWN, U = REPLAY_KEY_UP,
                         J = REPLAY_KEY_JUMP;
    // Through the teleport and over the deadly block, then throw the switch that clears the way to the ladder.
    const LevelModel course = drawLevel(
        {
            "..............H",
            "..............H",
            "..............H",
            "P@#@.x..*.!.=.H",
            "###############",
        },
        4);
    const struct {
        LevelModel level;
        Replay replay;
        PlayOutcome outcome;
        GameplayState state;
    } cases[] = {
        {course,
         {{10, R}, {2, U}, {6, R}, {34, R | J}, {35, R}, {2, U}, {3, L}, {30, R}, {25, R | U}, {4, D}, {90, U}},
         PLAY_OUTCOME_FINISHED,
         GAMEPLAY_STATE_LEVEL_COMPLETE},
        {course, {{10, R}, {2, U}, {60, R}}, PLAY_OUTCOME_DIED, GAMEPLAY_STATE_DYING},
        {typicalLevel(), randomReplay(1, 150), PLAY_OUTCOME_PLAYING, GAMEPLAY_STATE_PLAYING},
    };
    // Both sides start from the same level, and the positions are compared without a tolerance, so
    // a single key arriving one tick late could show.
    for (const auto &[level, replay, outcome, state] : cases) {
        Playthrough game({level});
        game.begin();
        playThroughKeys(game, replay);

        Attempt attempt(level);
        ASSERT_EQ(attempt.play(replay), outcome);
        const PlayerModel *player = game.play->player;
        EXPECT_EQ(game.play->state, state);
        EXPECT_EQ(game.play->tick, attempt.tick);
        EXPECT_EQ(std::tie(player->x, player->y, player->levelPoints, player->hearts),
                  std::tie(attempt.player.x, attempt.player.y, attempt.player.levelPoints, attempt.player.hearts));
    }
}

TEST(GameplayTick, OnlyThePlayerBlinksUntilAMoveStartsPlayAndTheMusic) {
    Playthrough game({ladderLevel(-100, 1)});
    game.begin();
    // Opacity moves by 8 a tick and is clamped at both ends: 31 ticks give 248, the next stops at
    // 255, 31 more leave 255 - 248 = 7, then come 0 and 8.
    for (const auto &[ticks, alpha] : {std::pair{31, 248}, {1, 255}, {31, 7}, {1, 0}, {1, 8}}) {
        game.wait(ticks);
        EXPECT_EQ(game.play->player->alpha, alpha);
    }
    // Neither this form of key down nor a click may start play, so the water stays at -100.
    game.keyDown(KEY_CODE_RIGHT_ARROW, 0, true);
    game.click(320, 240);
    EXPECT_EQ(game.play->state, GAMEPLAY_STATE_READY);
    EXPECT_EQ(game.play->level->waterLevel, -100);
    EXPECT_TRUE(listen().empty());

    game.keyDown(KEY_CODE_RIGHT_ARROW);
    game.wait(10);
    EXPECT_EQ(game.play->player->alpha, 255);
    EXPECT_EQ(game.play->player->x, 55);
    // Ten ticks at a speed of 1 raise the water from -100 to -90.
    EXPECT_EQ(game.play->level->waterLevel, -90);
    EXPECT_FALSE(listen().empty());
}

TEST(GameplayTick, EachDrowningCostsAHeartAndTheLevelsPointsUntilTheGameIsOver) {
    LevelModel flooded = drawLevel({"P*"});
    // Water at 480 fills the whole height, so the player is under it from the start.
    flooded.waterLevel = 480;
    Playthrough game({flooded});
    game.begin();
    // The attempt with no hearts left is still played, which makes four drownings in all.
    for (int hearts = 3; hearts >= 0; hearts--) {
        ASSERT_EQ(game.play->state, GAMEPLAY_STATE_READY);
        EXPECT_EQ(game.play->player->hearts, hearts);
        EXPECT_EQ(game.play->player->levelPoints + game.play->player->totalPoints, 0);
        game.keyDown(KEY_CODE_RIGHT_ARROW);
        // The air lasts 900 ticks. After 899 the player is alive and has collected the gem's 200
        // points, which the next attempt must not keep.
        game.wait(899);
        game.keyUp(KEY_CODE_RIGHT_ARROW);
        EXPECT_EQ(game.play->state, GAMEPLAY_STATE_PLAYING);
        EXPECT_EQ(game.play->player->levelPoints, 200);

        // Clears what has sounded so far, because `hears` accepts only the named sound by itself.
        listen();
        game.wait(1);
        EXPECT_TRUE(hears(hearts > 0 ? "die" : "game_over"));
        // The fade is over after 108 ticks, but the state changes only on the next one.
        game.wait(108);
        EXPECT_EQ(game.play->state, GAMEPLAY_STATE_DYING);
        EXPECT_EQ(game.play->player->alpha, 0);
        EXPECT_EQ(game.currentScreen(), SCREEN_GAMEPLAY);
        game.wait(1);
    }
    EXPECT_EQ(game.currentScreen(), SCREEN_MAIN_MENU);

    game.begin();
    EXPECT_EQ(game.play->player->hearts, 3);
}

TEST(GameplayTick, ASetGoesFromBonusToScrollToTheNextLevelAndEndsAtTheMenu) {
    Playthrough game({ladderLevel(100, 3), ladderLevel(0, 0.5f), ladderLevel()});
    game.begin();
    game.climbOut();
    ASSERT_EQ(game.play->tick, 12u); // so the water stands at 136
    EXPECT_TRUE(AudioManager_isMusicPlaying());
    // The water stands at 100 + 12 * 3 = 136, which leaves 480 - 136 = 344. The bonus counts two
    // of these a tick, so it takes 172 ticks, and each is worth 3 points at this speed.
    game.wait(172);
    EXPECT_EQ(game.play->state, GAMEPLAY_STATE_LEVEL_COMPLETE);
    EXPECT_EQ(game.play->player->totalPoints, 344 * 3);

    game.wait(1);
    EXPECT_EQ(game.play->levelIndex, 1u);
    // The gem's 200 points join the total only once the bonus has been counted.
    EXPECT_EQ(game.play->player->totalPoints, 344 * 3 + 200);
    game.wait(43);
    EXPECT_EQ(game.play->state, GAMEPLAY_STATE_LEVEL_TRANSITION);
    game.wait(1);
    ASSERT_EQ(game.play->state, GAMEPLAY_STATE_READY);
    EXPECT_EQ(game.play->view->outgoingLevel, nullptr);

    // A jump cuts the count short, and loses nothing.
    game.climbOut();
    game.press(KEY_CODE_SPACE);
    // One tick leaves the finished level, 43 scroll and one more makes the next level ready. Here
    // the water stood at 12 * 0.5 = 6, and the remaining 474 count once each.
    game.wait(45);
    ASSERT_EQ(game.play->state, GAMEPLAY_STATE_READY);
    EXPECT_EQ(game.play->player->totalPoints, 344 * 3 + 474 + 2 * 200);

    // Still water gives no bonus. The ticks that are due after the last one have no game left to run.
    game.climbOut();
    EXPECT_TRUE(hears("finish_level_set"));
    game.wait(10);
    EXPECT_EQ(game.currentScreen(), SCREEN_MAIN_MENU);
    EXPECT_EQ(game.play->player->totalPoints, 344 * 3 + 474 + 3 * 200);

    game.begin();
    EXPECT_EQ(game.play->levelIndex, 0u);
    EXPECT_EQ(game.play->player->totalPoints, 0);
}

TEST(GameplayTick, ATestPlayGoesStraightBackToTheEditor) {
    Playthrough game({ladderLevel(), drawLevel({"Px"})});
    game.beginTestPlay(0);
    game.climbOut();
    EXPECT_EQ(game.currentScreen(), SCREEN_LEVEL_EDITOR);
    EXPECT_TRUE(hears("finish_level"));

    game.beginTestPlay(1);
    game.keyDown(KEY_CODE_RIGHT_ARROW);
    // Sixty ticks are fewer than a normal death's fade takes, so the editor must come back without
    // waiting for it.
    game.wait(60);
    EXPECT_EQ(game.currentScreen(), SCREEN_LEVEL_EDITOR);
    EXPECT_TRUE(hears("die"));

    game.beginTestPlay(2);
    EXPECT_EQ(game.play->levelIndex, 0u) << "in place of a level that the set does not have";
}
