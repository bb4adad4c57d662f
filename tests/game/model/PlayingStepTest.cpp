/*
 * Plays attempts with held keys and checks the rules that join player and level: jumping, walking,
 * climbing, collecting, breathing and how an attempt ends. hold plays some ticks with the same
 * keys; play takes a list of such spans, and a callback to watch the ticks. Sounds gather in the
 * recorder until take empties it, so an early take drops those of the preparation.
 */
#include "tests/game/model/Scene.h"
#include "tools/replay/Trace.h"

namespace {

TEST(PlayingStep, HowHighHeGetsDependsOnTheGround) {
    struct Case {
        std::string_view ground;
        float height;
        const char *firstSounds;
    };
    for (const Case &test : {Case{"#", 34, "land"},
                             {"g", 18.75f, "land"},
                             {"s", 0, ""},
                             {"c", 34, "land,crumble"},
                             {">", 38.25f, "land,land"}}) {
        Scene scene({"P#", test.ground}, 20);
        // Stops the moving block, so that its height is measured from the same ground as the
        // others.
        scene.at(0, 20)->speed = 0;
        scene.hold(0, 1);
        scene.sounds.take();
        scene.hold(REPLAY_KEY_JUMP, 1);
        EXPECT_EQ(scene.sounds.take(), test.firstSounds);
        float top = scene.player.y;
        scene.play({{40, 0}}, [&] { top = std::min(top, scene.player.y); });
        // 34 is 4 + 3.75 + ... + 0.25: the take-off speed of 4.25 loses 0.25 before it first
        // counts. 38.25 is the same sum with the full 4.25 added.
        EXPECT_EQ(tileCenter(19) - top, test.height) << test.ground;
    }
}

TEST(PlayingStep, ATrampolineThrowsHimFiveTiles) {
    Scene scene({"P", ".", "T"});
    float top = scene.player.y;
    scene.play({{50, 0}}, [&] { top = std::min(top, scene.player.y); });
    EXPECT_NEAR(tileCenter(27) - top, 90.9, 0.05);
    EXPECT_EQ(scene.sounds.take(), "land,trampoline");
}

TEST(PlayingStep, HeFallsOnlyOnceAllOfHimIsPastAnEdge) {
    Scene scene({"P", "#"}, 20);
    // He is 8 pixels wide and starts at x 8. Seven ticks of 1.5 bring his left side to 14.5, the
    // eighth to 16, where the block ends.
    scene.hold(REPLAY_KEY_RIGHT, 7);
    EXPECT_EQ(scene.player.standingOn, scene.at(0, 20));
    scene.hold(REPLAY_KEY_RIGHT, 1);
    EXPECT_EQ(scene.player.standingOn, nullptr);
    EXPECT_EQ(scene.player.vy, 0.25f);
}

TEST(PlayingStep, PushingAndStickyGroundHalveHisPace) {
    Scene scene({"Po"});
    // Two ticks at 1.5 leave one pixel to the block; the other ten move it by 0.75 each.
    scene.hold(REPLAY_KEY_RIGHT, 12);
    EXPECT_EQ(scene.at(1, 28)->x, tileCenter(1) + 10 * 0.75f);
    EXPECT_EQ(scene.player.x, scene.at(1, 28)->x - 12);

    Scene sticky({"P", "g"});
    sticky.hold(REPLAY_KEY_RIGHT, 4);
    EXPECT_EQ(sticky.player.x, 8 + 4 * 0.75f);
}

TEST(PlayingStep, HeClimbsALadderStandsOnItsTopAndClimbsDown) {
    Scene scene({".H", ".H", "PH"});
    scene.play({{8, REPLAY_KEY_RIGHT}, {5, REPLAY_KEY_UP}, {9, 0}});
    EXPECT_EQ(scene.player.x, tileCenter(1));
    // Five ticks give four steps, as one goes into getting hold of the ladder. Without a key he
    // hangs where he is.
    EXPECT_EQ(scene.player.y, tileCenter(28) - 4 * 1.5f);
    scene.hold(REPLAY_KEY_UP, 60);
    EXPECT_EQ(scene.player.y, tileCenter(25));
    EXPECT_EQ(scene.player.standingOn, scene.at(1, 26));
    scene.hold(REPLAY_KEY_DOWN, 60);
    EXPECT_EQ(scene.player.y, tileCenter(28));
}

TEST(PlayingStep, HeCollectsPowerupsAndAKeyOpensOneLock) {
    Scene scene({"Pkhh*LL"});
    scene.player.hearts = 9;
    scene.hold(REPLAY_KEY_RIGHT, 90);
    EXPECT_EQ(scene.sounds.take(), "key,heart,heart,gem,open_door");
    EXPECT_EQ(scene.player.levelPoints, 310);
    EXPECT_EQ(scene.player.hearts, 10);
    EXPECT_EQ(scene.player.keys, 0);
    // The key went on the first lock, so his right side is stopped by the second one at 96.
    EXPECT_EQ(scene.player.x, 6 * 16 - 4);
}

TEST(PlayingStep, TheseEndAnAttempt) {
    struct Case {
        LevelModel level;
        ReplayKeys keys;
        const char *result, *sounds;
    };
    // Row 29 is the floor, so the '.' in the second level opens it and he falls out.
    const std::vector<Case> cases = {
        {drawLevel({"P", "#"}, 2), REPLAY_KEY_JUMP, "finished 6", "land,finish_level"},
        {drawLevel({"P", "."}, 29), 0, "died 17", "die"},
        {drawLevel({"Px"}), REPLAY_KEY_RIGHT, "died 3", "die"},
        {drawLevel({"f", ".", "P"}), REPLAY_KEY_JUMP, "died 6", "land,die"},
        {drawLevel({"P", ".", "f"}), 0, "died 12", "land,die"},
    };
    for (const Case &test : cases) {
        Scene scene(test.level);
        scene.hold(test.keys, 100);
        EXPECT_EQ(resultLine(scene), test.result);
        EXPECT_EQ(scene.sounds.take(), test.sounds);
    }
}

TEST(PlayingStep, HisAirLasts900TicksAndHeGaspsAfter300) {
    Scene scene({"P"});
    // Coming up for one tick refills his air, so the two dives do not add up.
    for (const auto &[ticksUnder, sounds] : {std::pair{300U, ""}, {301, "breath"}}) {
        scene.setWater(100);
        scene.hold(0, ticksUnder);
        scene.setWater(0);
        scene.hold(0, 1);
        EXPECT_EQ(scene.sounds.take(), sounds);
    }
    scene.setWater(100);
    scene.player.hearts = 0;
    EXPECT_EQ(scene.hold(0, 899), PLAY_OUTCOME_PLAYING);
    EXPECT_EQ(scene.hold(0, 1), PLAY_OUTCOME_DIED);
    EXPECT_EQ(scene.sounds.take(), "game_over");
}

TEST(PlayingStep, ANewPlayerInheritsOnlyHeartsAndScore) {
    Scene scene({"P"}, 29);
    scene.player.hearts = 7;
    scene.player.totalPoints = 1200;
    scene.player.keys = 2;
    // The list of touched blocks is global, so placing a new player has to clear what an earlier
    // one left.
    numberOfTouchedBlocks = 3;
    PlayerModel *player = PlayerModel_create(&scene.level);
    placeNewPlayer(player, &scene.player);
    EXPECT_EQ(player->hearts, 7);
    EXPECT_EQ(player->totalPoints, 1200);
    EXPECT_EQ(player->keys, 0);
    EXPECT_EQ(player->standingOn, nullptr);
    EXPECT_EQ(numberOfTouchedBlocks, 0);
    disposeObject(player);
}

// Levels depend on the pixel. If this changes, so have the rules, or one build computes differently from the others.
TEST(PlayingStep, BusyLevelsGiveTheSameTraceOnEveryBuild) {
    uint32_t hash = EMPTY_HASH;
    for (unsigned int seed = 0; seed < 60; seed++) {
        Scene scene(seed % 3 == 0 ? typicalLevel() : randomLevel(seed, 5 + static_cast<int>(seed) % 25));
        // Taking the sounds here ties them to their tick. The hash runs on from level to level, so
        // a difference in a single tick shows in the final value.
        scene.play(randomReplay(seed, 600), [&] { hash = hashBytes(hash, traceLine(scene, scene.sounds.take())); });
    }
    EXPECT_EQ(hash, 3968939833U);
}

} // namespace
