/*
 * Checks the arithmetic that places a 640 x 480 frame in a window or on a screen. Window sizes are
 * chosen from the room available, and fitFrame's result is read both ways: as the rectangle drawn
 * and as the mapping from mouse to frame.
 */
#include "game/FrameFit.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(FrameFit, TheFirstWindowIsAWholeMultipleOrFractionOfTheFrame) {
    // In the first case 1920 x 1040 has room for twice the frame, 1280 x 960, centred at (320,
    // 40). A room of no size gets the plain 640 x 480 at its own origin.
    const std::pair<WindowRect, WindowRect> cases[] = {
        {{0, 0, 1920, 1040}, {320, 40, 1280, 960}}, {{-1366, 30, 1366, 728}, {-1003, 154, 640, 480}},
        {{0, 0, 640, 440}, {160, 100, 320, 240}},   {{0, 0, 1080, 1920}, {220, 720, 640, 480}},
        {{0, 0, 1600, 1160}, {159, 99, 1281, 961}}, // single precision rounds this one up
        {{20, 50, 0, 0}, {20, 50, 640, 480}},
    };
    for (auto [room, window] : cases) {
        EXPECT_EQ(chooseWindowRect(room), window) << room.width << " x " << room.height;
    }
}

TEST(FrameFit, TheMouseMeetsTheFrameWhereItIsDrawn) {
    const struct {
        unsigned width, height;
        bool integerScale;
        WindowRect frame;
    } cases[] = {
        {1600, 1200, false, {0, 0, 1600, 1200}}, {1600, 1200, true, {160, 120, 1280, 960}},
        {700, 400, true, {190, 80, 320, 240}},   {1920, 1080, false, {240, 0, 1440, 1080}},
        {400, 900, false, {0, 300, 400, 300}},
    };
    for (auto [width, height, integerScale, frame] : cases) {
        SCOPED_TRACE(width);
        const FrameFit fit = fitFrame(width, height, integerScale);
        EXPECT_EQ(frameRectOf(fit), frame);
        const Point2D corner =
            framePositionOf(fit, static_cast<float>(frame.x), static_cast<float>(frame.y + frame.height));
        EXPECT_NEAR(corner.x, 0, 1e-3);
        EXPECT_NEAR(corner.y, 480, 1e-3);
    }
}

// With no height the scale would come to 0, and dividing by it would give infinity or NaN.
TEST(FrameFit, AMinimisedWindowGivesFinitePositions) {
    for (bool integerScale : {false, true}) {
        for (unsigned width : {0u, 800u}) {
            const Point2D position = framePositionOf(fitFrame(width, 0, integerScale), 5, 5);
            EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y));
        }
    }
}
