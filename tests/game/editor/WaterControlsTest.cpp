/*
 * Drags the water level and speed labels up and down and checks the stored values, the red
 * highlight and the drawn water.
 */
#include "tests/game/editor/EditorFixture.h"

#include <cmath>

using WaterControls = EditorFixture;

TEST_F(WaterControls, ValuesFollowThePointerAndTheWaterIsDrawn) {
    click(WATER_LEVEL_LABEL);
    EXPECT_FALSE(isDirty());
    game.pass();
    const uint32_t dry = game.pixelAt(100, 400);

    hold(WATER_LEVEL_LABEL);
    // The level starts at -100, so 180 pixels up make it 80 and put the surface at y 480 - 80 =
    // 400.
    moveTo({100, WATER_LEVEL_LABEL.y - 180});
    EXPECT_TRUE(shows(COLOR_RED, {512, 640, 260, 278}));
    EXPECT_FALSE(shows(COLOR_RED, {512, 640, 278, 296}));
    EXPECT_NE(game.pixelAt(100, 400), dry);
    EXPECT_EQ(game.pixelAt(100, 399), dry);
    release({100, WATER_LEVEL_LABEL.y + 20});
    EXPECT_EQ(level().waterLevel, -120);
    EXPECT_TRUE(isDirty());
    EXPECT_FALSE(shows(COLOR_RED, {512, 640, 260, 296}));

    dragUp(WATER_SPEED_LABEL, 40);
    EXPECT_FLOAT_EQ(level().waterSpeed, 0.5f);
    dragUp(WATER_SPEED_LABEL, -102);
    EXPECT_FLOAT_EQ(level().waterSpeed, -0.01f);
}

TEST_F(WaterControls, AStepIsAPixelOfTheWindowAtAnyScale) {
    game.resize(1280, 960);
    // Seven window pixels count as 7, not as 3.5 frame pixels.
    dragUp({WATER_LEVEL_LABEL.x * 2, WATER_LEVEL_LABEL.y * 2}, 7);
    EXPECT_EQ(level().waterLevel, -93);
}

TEST_F(WaterControls, ASpeedFromAFileComesDownToAZeroWithoutASign) {
    level().waterSpeed = 19660 / 65536.0f; // 0.3, as it is stored
    // The drag takes off 0.3, slightly more than the stored 0.29999, so rounding could leave -0,
    // which equals 0.
    dragUp(WATER_SPEED_LABEL, -60);
    EXPECT_EQ(level().waterSpeed, 0);
    EXPECT_FALSE(std::signbit(level().waterSpeed));
}
