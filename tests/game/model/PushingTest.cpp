/*
 * Checks how blocks and the player shove and carry each other. Scene::push asks pushBlock for the
 * room first and then moves by that much, so it returns the distance granted, 0 if blocked. A null
 * mover stands for the player. The last tests work on Physics directly, which holds the pushes
 * left for one tick and the depth of nested ones.
 */
#include "tests/game/model/Scene.h"

namespace {

TEST(Pushing, ARowClosesItsGapsAndStopsAtAWall) {
    Scene scene({"oo.#"});
    scene.at(1, 28)->x += 2;
    // The true at the end makes this a trial, which returns the room and moves nothing.
    EXPECT_EQ(pushBlock(&scene.level, &scene.player, 0, scene.at(0, 28), DIRECTION_RIGHT, 5, true), 5);
    EXPECT_EQ(scene.at(0, 28)->x, 8);
    // The first push closes the gap of 2 and moves the second block by 5 to 31. The next takes it
    // to 38, with its side at 46, which leaves 2 up to the wall.
    for (const float expected : {7.0f, 7.0f, 2.0f, 0.0f}) {
        EXPECT_EQ(scene.push(scene.at(0, 28), DIRECTION_RIGHT, 7), expected);
    }
    EXPECT_EQ(scene.at(0, 28)->x, 24);
    EXPECT_EQ(scene.at(1, 28)->x, 40);
}

TEST(Pushing, StopsAtThePlayfieldsEdgeAndAtAFallingBlock) {
    Scene scene({"o.oF"});
    // Puts its right side at 511, one pixel short of the edge.
    scene.at(0, 28)->x = 503;
    EXPECT_EQ(scene.push(scene.at(0, 28), DIRECTION_RIGHT, 3), 1);
    EXPECT_EQ(scene.push(scene.at(0, 28), DIRECTION_RIGHT, 3), 0);
    EXPECT_EQ(scene.push(scene.at(2, 28), DIRECTION_RIGHT, 3), 0);
}

TEST(Pushing, IceMeltsInFireButOnlyShovesThePlayer) {
    Scene scene({"if.iP"});
    EXPECT_EQ(scene.push(scene.at(0, 28), DIRECTION_RIGHT, 2), 2);
    EXPECT_EQ(scene.sounds.take(), "ice_block_melt,ice_block_melt");
    EXPECT_TRUE(scene.at(0, 28)->destroyed && scene.at(1, 28)->destroyed);

    EXPECT_EQ(scene.push(scene.at(3, 28), DIRECTION_RIGHT, 6), 6);
    // The gap to him was 4 pixels, so he moves by only 2 of the 6.
    EXPECT_EQ(scene.player.x, tileCenter(4) + 2);
    EXPECT_FALSE(scene.at(3, 28)->destroyed);
}

TEST(Pushing, AMovingBlockTurnsFromABlockButNotFromALoadOrASidewaysPush) {
    Scene scene({"...w..", ">o.^.^"}, 20);
    EXPECT_EQ(scene.push(scene.at(0, 20), DIRECTION_RIGHT, 1), 1);
    EXPECT_EQ(scene.at(1, 20)->x, tileCenter(1) + 1);
    EXPECT_EQ(scene.at(0, 20)->direction, DIRECTION_LEFT);

    EXPECT_EQ(scene.push(scene.at(3, 20), DIRECTION_UP, 1), 1);
    EXPECT_EQ(scene.at(3, 19)->y, tileCenter(19) - 1);
    EXPECT_EQ(scene.at(3, 20)->direction, DIRECTION_UP);

    EXPECT_EQ(scene.push(scene.at(5, 20), DIRECTION_RIGHT, 1), 0);
    EXPECT_EQ(scene.at(5, 20)->direction, DIRECTION_UP);
}

// At the very edge, the edge plus the distance, rounded to a float, decides whether a moving block still fits.
TEST(Pushing, AMovingBlockFitsWhileItsEdgeAndTheDistanceRoundToTheEdge) {
    constexpr float distance = 0x1.4p-15f; // just more than the room left, but not by half the sum's precision
    for (const Direction direction : {DIRECTION_RIGHT, DIRECTION_DOWN}) {
        // The block overshoots the edge by 0.25 * 2^-15 = 2^-17. Floats near 480 lie 2^-15 apart
        // and those above 512 2^-14, so both sums round back to the edge.
        Scene scene({});
        Block *block = LevelModel_placeBlock(&scene.level, 31, 29, movingBlock(direction));
        (direction == DIRECTION_RIGHT ? block->x : block->y) -= 0x1p-15f;
        EXPECT_EQ(scene.push(block, direction, distance), distance) << direction;
    }
}

// Riders are found with the carrier's edges raised by 0.01 pixel in double precision, and that rounding decides for a
// rider that hangs just so far above it.
TEST(Pushing, ARiderJustAboveTheRaisedTopIsCarried) {
    Scene scene({"w", ">"}, 2);
    scene.at(0, 1)->y = 0x1.ffd70cp+4f - 8; // its bottom just above 31.99 as a float
    carryBlocks(&scene.level, &scene.player, 0, scene.at(0, 2), DIRECTION_RIGHT, 1, CARRY_ALWAYS);
    EXPECT_EQ(scene.at(0, 1)->x, tileCenter(0) + 1);
}

TEST(Pushing, CarriesThePlayerIntoWallsAndABlockOnlyByItsMiddle) {
    Scene scene({"#P.w..w.", ".<.<..<<"}, 20);
    scene.player.x = 20;
    // Puts its middle at 112, just where the carriers in columns 6 and 7 meet, so neither takes it
    // along.
    scene.at(6, 19)->x += 8;
    for (const int col : {1, 3, 6}) {
        scene.push(scene.at(col, 20), DIRECTION_LEFT, 2);
    }
    carryBlocks(&scene.level, &scene.player, 0, scene.at(7, 20), DIRECTION_LEFT, 2, CARRY_ALWAYS);
    EXPECT_EQ(scene.player.x, 18);
    EXPECT_EQ(scene.at(3, 19)->x, tileCenter(3) - 2);
    EXPECT_EQ(scene.at(6, 19)->x, tileCenter(6) + 8);

    // The push above has already carried this block in the same tick, so it stays. CARRY_ALWAYS
    // ignores that.
    carryBlocks(&scene.level, &scene.player, 0, scene.at(3, 20), DIRECTION_LEFT, 2, CARRY_ONCE_A_TICK);
    EXPECT_EQ(scene.at(3, 19)->x, tileCenter(3) - 2);
    carryBlocks(&scene.level, &scene.player, 0, scene.at(3, 20), DIRECTION_LEFT, 2, CARRY_ALWAYS);
    EXPECT_EQ(scene.at(3, 19)->x, tileCenter(3) - 4);
}

TEST(Pushing, NotesWhatThePlayerTouchesUntilTheListIsFull) {
    Scene scene({"Px"});
    scene.player.x = 12;
    for (int count = 1; count <= TOUCHED_BLOCK_COUNT_MAX + 5; count++) {
        // A blocked push ends after the trial, so it notes the block once. Repeats are not merged,
        // which lets a single block fill the list.
        ASSERT_EQ(scene.push(nullptr, DIRECTION_RIGHT, 1), 0);
        ASSERT_EQ(numberOfTouchedBlocks, std::min(count, TOUCHED_BLOCK_COUNT_MAX));
    }
    EXPECT_EQ(touchedBlocks[TOUCHED_BLOCK_COUNT_MAX - 1].col, 1);
}

TEST(Pushing, TheHeaviestOrdinaryLevelStaysWithinTheBound) {
    Scene scene(movingLevel());
    int most = 0;
    for (unsigned int tick = 1; tick <= 40; tick++) {
        // Each tick needs a new Physics, because pushesLeft only counts down from PUSH_COUNT_MAX.
        Physics physics = {&scene.level, &scene.player, tick};
        advanceLevel(physics);
        most = std::max(most, PUSH_COUNT_MAX - physics.pushesLeft);
    }
    EXPECT_EQ(most, 15624);
}

TEST(Pushing, APileThatDoublesEveryPushBlocksItsPusherButNothingElse) {
    LevelModel level = pileLevel();
    LevelModel_placeBlock(&level, 30, 27, movingBlock(DIRECTION_UP));
    Scene scene(level);
    scene.updateLevel(16);
    // Tick 17 is run by hand, so that the pushes it has left can be read.
    Physics physics = {&scene.level, &scene.player, 17};
    advanceLevel(physics);
    EXPECT_LT(physics.pushesLeft, 10);
    EXPECT_EQ(scene.at(1, 14)->direction, DIRECTION_LEFT);
    EXPECT_EQ(scene.at(3, 14)->x, tileCenter(3));
    EXPECT_EQ(scene.at(30, 27)->y, tileCenter(27) - 17);
}

TEST(Pushing, APushTooDeepForTheStackIsBlocked) {
    Scene scene({"ooo"});
    Physics physics = {&scene.level, &scene.player, 1};
    physics.pushDepth = PUSH_DEPTH_MAX - 2;
    // A row of three needs three levels of depth, and two are left. The next call needs two and
    // gets them, so the depth must have been put back.
    EXPECT_EQ(tryPush(physics, scene.at(0, 28), DIRECTION_RIGHT, 1), 0);
    EXPECT_EQ(tryPush(physics, scene.at(1, 28), DIRECTION_RIGHT, 1), 1);
}

} // namespace
