/*
 * Moves interpolations along by time or by progress and checks the value, progress and time that
 * result, first at and beyond the ends and then for each curve.
 */
#include "framework/core/timing/Interpolation.h"

#include <gtest/gtest.h>

TEST(Interpolation, StopsAtItsEndsUnlessItExtrapolates) {
    for (bool extrapolates : {false, true}) {
        interpolationContext context = interpolationContextInit(10, 20, 2, extrapolates, nullptr);
        EXPECT_EQ(context.value, 10);
        interpolationStart(&context, 100);
        // 0.5 of a duration of 2 is a quarter of the way from 10 to 20. The null curve acts as a
        // linear one.
        interpolationAdvance(&context, 0.5);
        EXPECT_EQ(context.value, 12.5);
        // The time is now 3 of 2, a progress of 1.5, which gives 25 unless it is held at the end.
        interpolationAdvance(&context, 2.5);
        EXPECT_EQ(context.value, extrapolates ? 25 : 20);
        interpolationSetCurrentTime(&context, 99);
        EXPECT_EQ(context.progress, extrapolates ? -0.5 : 0);
        // Progress 2 lies at 100 + 2 * 2 = 104; held to 1, it lies at 102.
        interpolationSetProgress(&context, 2);
        EXPECT_EQ(context.currentTime, extrapolates ? 104 : 102);
    }
}

TEST(Interpolation, FollowsItsCurve) {
    // At a third, ease-in is 1 - cos 30°, ease-out is sin 30° and the two combined are (1 - cos
    // 60°) / 2, each times 100.
    const std::pair<InterpolationCurveFunc, float> valuesAtOneThird[] = {
        {InterpolationCurveFunc_linear, 33.3333f},
        {InterpolationCurveFunc_easeInSin, 13.3975f},
        {InterpolationCurveFunc_easeOutSin, 50},
        {InterpolationCurveFunc_easeInOutSin, 25},
    };
    for (auto [curve, expected] : valuesAtOneThird) {
        interpolationContext context = interpolationContextInit(0, 100, 3, false, curve);
        EXPECT_NEAR(context.value, 0, 1e-3);
        interpolationAdvance(&context, 1);
        EXPECT_NEAR(context.value, expected, 1e-3);
        interpolationAdvance(&context, 2);
        EXPECT_NEAR(context.value, 100, 1e-3);
    }
}
