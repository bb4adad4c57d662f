/*
 * Checks the player's own operations, partly without any tick of the level, so that a rule shows
 * by itself. Actions are found by name and handed to pressAction and releaseAction. Animation
 * events and sprite names go through function pointers on the player, which take him as their
 * argument.
 */
#include "game/model/PlayerActions.h"
#include "tests/game/model/Scene.h"

namespace {

TEST(PlayerModel, AJumpRequestHoldsForFourUpdatesInTheAir) {
    for (const int updatesInAir : {4, 5}) {
        Scene scene({"P"});
        Block *floor = std::exchange(scene.player.standingOn, nullptr);
        PlayerModel_jump(&scene.player);
        // The request waits for an update that finds ground. After four updates in the air the
        // fifth still jumps; after five it has lapsed.
        for (int count = 0; count < updatesInAir; count++) {
            PlayerModel_update(&scene.player);
        }
        scene.player.standingOn = floor;
        PlayerModel_update(&scene.player);
        EXPECT_EQ(scene.player.vy, updatesInAir == 4 ? -4.25f : 0);
    }
}

TEST(PlayerModel, ActionsReachTheirOperations) {
    Scene scene({"P"});
    PlayerModel *player = &scene.player;
    pressAction(player, *playerActionNamed("up"));
    EXPECT_EQ(player->animState, PLAYER_ANIMATION_BACK);
    pressAction(player, *playerActionNamed("right"));
    pressAction(player, *playerActionNamed("down"));
    EXPECT_EQ(player->animState, PLAYER_ANIMATION_BACK);
    EXPECT_EQ(player->ladderIntent, 1);
    // He is walking right, so letting go of left must not stop him.
    EXPECT_TRUE(releaseAction(player, *playerActionNamed("left")));
    EXPECT_EQ(player->vx, 1.5f);
    EXPECT_FALSE(releaseAction(player, *playerActionNamed("jump")));
    EXPECT_EQ(playerActionNamed("pause"), std::nullopt);
}

TEST(PlayerModel, TeleportsLeadBackwardsThroughTheirID) {
    Scene scene({"@.@", "@.@", "@.P"});
    scene.at(2, 26)->teleportID = scene.at(0, 27)->teleportID = 2;
    scene.at(0, 28)->teleportID = 3;
    // The copy brings its ID along, so three teleports share one. The search runs back through the
    // cells: from (2, 28) to (2, 27), past those with ID 2 to (0, 26), then round to (2, 28)
    // again.
    LevelModel_placeBlock(&scene.level, 2, 28, *scene.at(0, 26));
    for (const TilePosition exit : {TilePosition{2, 27}, {0, 26}, {2, 28}}) {
        PlayerModel_action(&scene.player);
        EXPECT_EQ(scene.player.x, tileCenter(exit.col));
        EXPECT_EQ(scene.player.y, tileCenter(exit.row));
    }
    // The teleport in this cell is the only one with ID 3, so it leads to itself.
    scene.player.tileCol = 0;
    scene.sounds.take();
    PlayerModel_action(&scene.player);
    EXPECT_EQ(cellIndex(scene.player.tileCol, scene.player.tileRow), cellIndex(0, 28));
    EXPECT_EQ(scene.sounds.take(), "teleport");
}

// For each event, what the states 0 to 20 turn into: a letter from 'a' for state 0, or '.' for no change at all.
TEST(PlayerModel, AnimationEventsKeepTheWayHeFaces) {
    const std::pair<PlayerAnimationEvent, std::string> cases[] = {
        {PLAYER_ANIMATION_EVENT_STOP, "....bbbbccccddddcdab."},
        {PLAYER_ANIMATION_EVENT_WALK_LEFT, "iiiiiiii....iiiiiiiii"},
        {PLAYER_ANIMATION_EVENT_WALK_RIGHT, "mmmmmmmmmmmm....mmmmm"},
        {PLAYER_ANIMATION_EVENT_CLIMB, "eeee....eeeeeeeeeeeee"},
        {PLAYER_ANIMATION_EVENT_AIRBORNE, "stqrttttqqqqrrrr....."},
        {PLAYER_ANIMATION_EVENT_FACE_FRONT, std::string(21, 'a')},
    };
    Scene scene({});
    PlayerModel &player = scene.player;
    for (const auto &[event, expected] : cases) {
        std::string results;
        for (uint8_t state = 0; state <= 20; state++) {
            player.animState = static_cast<PlayerAnimationState>(state);
            // A timer that has left 3 shows a restart. Facing front in state 0 therefore gives 'a'
            // and not '.', although the state is the same.
            player.animTimer = 3;
            player.setAnimationState(&player, event);
            results +=
                player.animState == state && player.animTimer == 3 ? '.' : static_cast<char>('a' + player.animState);
        }
        EXPECT_EQ(results, expected);
    }
    player.animState = static_cast<PlayerAnimationState>(25);
    EXPECT_STREQ(player.getSpriteName(&player), "player_front");
}

TEST(PlayerModel, WalkingGoesRoundFourFramesAtHalfThePaceInWater) {
    for (const unsigned int period : {5, 10}) {
        Scene scene({"P"});
        scene.setWater(period == 10 ? 100 : 0);
        scene.hold(REPLAY_KEY_RIGHT, 2);
        std::string frames;
        // The two ticks before this keep the samples clear of the frame changes. Six samples show
        // the round 1, 2, 3, 2 and its return to 1.
        for (int count = 0; count < 6; count++) {
            frames += std::string(scene.player.getSpriteName(&scene.player)).back();
            scene.hold(REPLAY_KEY_RIGHT, period);
        }
        EXPECT_EQ(frames, "123212");
    }
}

} // namespace
