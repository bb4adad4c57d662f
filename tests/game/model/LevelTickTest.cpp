/*
 * Advances levels tick by tick, mostly with the player as a mere obstacle, and checks where blocks
 * and water end up and what they sound like. Scene::at finds a block by the cell it was drawn in,
 * even after it has moved away. Block velocities are in 1/256 pixel a tick. y grows downwards,
 * while the water level counts pixels up from the bottom, with 480 at the top.
 */
#include "tests/game/model/Scene.h"

#include <climits>

namespace {

TEST(LevelTick, BlocksAccelerateUpToTheirLimits) {
    struct Case {
        std::string_view block;
        int row;
        float waterLevel;
        int afterTwoTicks, limit;
    };
    // A tick adds 63, or -127 for the floating block. Forty ticks reach the limits: 1984 / 63 is
    // just under 32.
    for (const Case &test : {Case{"o", 0, -100, 126, 1984}, {"o", 0, 480, 126, 992}, {"w", 28, 480, -254, -496}}) {
        Scene scene({test.block}, test.row);
        scene.setWater(test.waterLevel);
        scene.updateLevel(2);
        EXPECT_EQ(scene.at(0, test.row)->velocityY, test.afterTwoTicks);
        scene.updateLevel(38);
        EXPECT_EQ(scene.at(0, test.row)->velocityY, test.limit);
    }
}

TEST(LevelTick, AFloatingBlockSettlesAtTheSurface) {
    Scene scene({"w"});
    scene.setWater(200);
    scene.updateLevel(600);
    // The surface is at 480 - 200 = 280, so the block comes to rest with its top edge level with
    // it.
    EXPECT_EQ(static_cast<int>(scene.at(0, 28)->y), 480 - 200 + 8);
    EXPECT_EQ(scene.at(0, 28)->velocityY, 0);
}

TEST(LevelTick, ABlockRestsOnThePlayersHeadOrLiftsHimToTheCeiling) {
    Scene falling({"w", ".", "P"});
    falling.updateLevel(30);
    EXPECT_EQ(falling.at(0, 26)->y, tileCenter(27));

    Scene rising({"#", ".", "P", "w"});
    rising.setWater(480);
    rising.hold(0, 120);
    EXPECT_NEAR(rising.player.y, tileCenter(26), 1); // only a ceiling that he touches already stops a lift
    EXPECT_EQ(rising.at(0, 28)->y, rising.player.y + 16);
}

TEST(LevelTick, ABlockSlidesOffACorner) {
    for (const float side : {-1.0f, 1.0f}) {
        Scene scene({".o", ".#"});
        // Leaves 2.5 of its 16 pixels on the corner. It slides one pixel a tick until it is clear
        // at 16, and drops.
        scene.at(1, 27)->x += side * 13.5f;
        scene.updateLevel(1);
        EXPECT_EQ(scene.at(1, 27)->x, tileCenter(1) + side * 14.5f);
        scene.updateLevel(30);
        EXPECT_EQ(scene.at(1, 27)->x, tileCenter(1) + side * 16);
        EXPECT_EQ(scene.at(1, 27)->y, tileCenter(28));
    }
}

TEST(LevelTick, IceAndTheFireItFallsOnAreGoneATickLater) {
    Scene scene({"i", "f"});
    scene.updateLevel(1);
    EXPECT_EQ(scene.at(0, 28)->type, BLOCK_TYPE_FIRE);
    scene.updateLevel(1);
    EXPECT_EQ(scene.at(0, 27)->type, BLOCK_TYPE_EMPTY);
    EXPECT_EQ(scene.at(0, 28)->type, BLOCK_TYPE_EMPTY);
    EXPECT_EQ(scene.sounds.take(), "ice_block_melt");
}

TEST(LevelTick, AMovingBlockTurnsAtAWallAndAtTheEdge) {
    Scene scene({">..#"});
    // At 40 the block's side touches the wall at 48. The next tick already moves it back, so
    // turning costs no tick.
    for (const auto &[ticks, x] : {std::pair{32, 40.0f}, {1, 39}, {31, 8}, {1, 9}}) {
        scene.updateLevel(ticks);
        EXPECT_EQ(scene.at(0, 28)->x, x);
    }
}

TEST(LevelTick, AFallingBlockDropsOnThe51stTickThroughEverything) {
    Scene scene({"F", "#"});
    Block *block = scene.at(0, 27);
    enterBlock(&scene.player, block);
    scene.updateLevel(49);
    // Leaving starts the count anew; otherwise the block would drop on the second tick after the
    // return.
    leaveBlock(block);
    scene.updateLevel(10);
    enterBlock(&scene.player, block);
    scene.updateLevel(50);
    EXPECT_EQ(block->y, tileCenter(27));
    scene.updateLevel(1);
    EXPECT_EQ(block->y, tileCenter(27) + 63.0f / 256);

    scene.player.standingOn = block;
    scene.updateLevel(30);
    EXPECT_EQ(block->type, BLOCK_TYPE_EMPTY);
    EXPECT_EQ(scene.player.standingOn, nullptr);
    // The 20th tick of the fall takes the block's top past 480, as 210 * 63 / 256 = 51.7 is more
    // than the 48 pixels it had to go. He keeps the speed it had then.
    EXPECT_EQ(scene.player.vy, 20 * 63.0f / 256);
}

TEST(LevelTick, TheWaterSoundsOnceForEachRowOfSpongesItCrosses) {
    struct Case {
        float level, speed;
        const char *sounds;
    };
    for (const Case &test : {Case{159.9f, 0.3f, "block_toggle"},
                             {160.2f, -0.3f, "block_toggle"},
                             {159, 0.3f, ""},
                             {160, 15, ""},
                             {-100, 1000, "block_toggle,block_toggle"},
                             {480, -1e30f, "block_toggle,block_toggle"}}) {
        // Water covers row 20 from level 480 - 20 * 16 = 160 and row 18 from 192. Row 20 holds two
        // sponges and still sounds once.
        Scene scene({"y", ".", "by"}, 20);
        scene.setWater(test.level, test.speed);
        scene.updateLevel(1);
        EXPECT_EQ(scene.sounds.take(), test.sounds) << test.level;
    }
}

TEST(LevelTick, TheWaterStopsAtTheTopButFallsWithoutEnd) {
    Scene scene({"w"}, 0);
    scene.setWater(479.9f, 0.3f);
    scene.updateLevel(1);
    EXPECT_EQ(scene.level.waterLevel, 480);
    scene.level.waterSpeed = -1e30f;
    scene.updateLevel(3);
    // The row stops at the lowest int, since converting a float beyond that range is undefined.
    EXPECT_EQ(scene.level.waterRow, INT_MIN);
    EXPECT_GT(scene.at(0, 0)->velocityY, 0);
}

TEST(LevelTick, PhasingBlocksShareOneSound) {
    Scene scene({"pp"});
    scene.updateLevel(60);
    EXPECT_EQ(scene.sounds.take(), "");
    scene.updateLevel(1);
    EXPECT_EQ(scene.sounds.take(), "phase");
}

} // namespace
