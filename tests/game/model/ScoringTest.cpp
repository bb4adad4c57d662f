/*
 * Checks the pay for the pixels between water and top, in steps and at once, and that scores stop
 * at INT_MAX.
 */
#include "game/model/Scoring.h"

#include "tests/game/model/Scene.h"

#include <climits>

namespace {

TEST(Scoring, TheBonusPaysForEachPixelByTheWatersRoundedSpeed) {
    // At 400, 80 pixels are left. The rounded speed counts as at least 1, so 0.3 pays 80, while
    // 2.5 counts as 3 and pays 240.
    for (const auto &[speed, points] : {std::pair{0.3f, 80}, {1.4f, 80}, {2.5f, 240}}) {
        Scene scene({});
        scene.setWater(400, speed);
        countWaterBonus(&scene.player);
        // One step pays for 2 pixels, so 2 * 3 = 6 at speed 2.5.
        EXPECT_EQ(scene.player.totalPoints, points / 40);
        EXPECT_TRUE(hasWaterBonusLeft(&scene.level));
        finishWaterBonus(&scene.player);
        EXPECT_EQ(scene.player.totalPoints, points);
        EXPECT_FALSE(hasWaterBonusLeft(&scene.level));
    }
}

TEST(Scoring, TheScoreSaturates) {
    for (const auto add : {countWaterBonus, finishWaterBonus, bankLevelPoints}) {
        Scene scene({});
        scene.setWater(-32768, 40000);
        scene.player.totalPoints = INT_MAX - 1;
        scene.player.levelPoints = 200;
        add(&scene.player);
        EXPECT_EQ(scene.player.totalPoints, INT_MAX);
    }
}

} // namespace
