/*
 * Checks lookups, removal and switching on levels drawn from strings, the last of which lands in
 * row 28 unless told otherwise, and the answers given for unknown kinds.
 */
#include "game/model/BlockKinds.h"
#include "tests/game/model/Scene.h"

namespace {

TEST(LevelModel, FindsTheFirstPowerupOnATileAndKeepsTheOrderOnRemoval) {
    LevelModel level = drawLevel({"kh*"});
    level.powerups[2].col = 1;
    EXPECT_EQ(LevelModel_getPowerupByLocation(&level, 1, 28), 1);
    LevelModel_removePowerupAtIndex(&level, 0);
    // Only two powerups are left by now, so index 2 is out of range and removes nothing.
    LevelModel_removePowerupAtIndex(&level, 2);
    ASSERT_EQ(level.powerupCount, 2);
    EXPECT_EQ(level.powerups[0].type, POWERUP_TYPE_HEART);
    EXPECT_EQ(level.powerups[1].type, POWERUP_TYPE_GEM);
    EXPECT_EQ(LevelModel_getPowerupByLocation(&level, 0, 28), -1);
}

TEST(LevelModel, ASwitchTogglesEachBlockThatListsItOnce) {
    Scene scene({"==!"});
    // The first block lists ID 4 twice; a toggle for each entry would leave it switched on.
    scene.at(0, 28)->switchIDs[3] = scene.at(0, 28)->switchIDs[11] = scene.at(2, 28)->switchID = 4;
    LevelModel_switchBlocks(&scene.level, 4);
    EXPECT_FALSE(scene.at(0, 28)->switchedOn);
    EXPECT_TRUE(scene.at(1, 28)->switchedOn);
    EXPECT_FALSE(scene.at(2, 28)->switchedOn);
}

TEST(LevelModel, UnknownKindsAreHarmless) {
    // 32 above a known kind, so a lookup that wrapped at 32 would take it for a moving block.
    const Block unknown = {static_cast<BlockType>(BLOCK_TYPE_MOVING + 32)};
    EXPECT_STREQ(blockKindOf(unknown.type).name, "[unknown]");
    EXPECT_STREQ(blockKindOf(unknown.type).spriteName, "stoneblock");
    EXPECT_FALSE(isFreeMoving(unknown.type));
    EXPECT_FALSE(isBlockSolid(&unknown, 0, 0));
    EXPECT_EQ(getPowerupPointValue(0), 0);
    EXPECT_EQ(getPowerupPointValue(4), 0);
    EXPECT_EQ(getPowerupName(static_cast<PowerupType>(4)), nullptr);
}

} // namespace
