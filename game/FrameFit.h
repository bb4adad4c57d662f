#pragma once

// How the 640 x 480 frame is fitted into a window: centred, as large as its shape allows, with bars round it.

#include "game/screen/Frame.h"

constexpr float FRAME_ASPECT = 4.0f / 3.0f;

// In the window's or the screen's pixels.
struct WindowRect {
    int x, y;
    unsigned width, height;

    bool operator==(const WindowRect &) const = default;
};

struct FrameFit {
    unsigned windowWidth, windowHeight; // never 0
    float aspect;                       // the window's
    float scale;                        // 1, or less to bring the frame to a whole multiple or fraction of its size

    // With bars at the sides rather than above and below.
    bool isWide() const { return aspect > FRAME_ASPECT; }
};

// A minimised window, of no size, counts as one pixel.
FrameFit fitFrame(unsigned windowWidth, unsigned windowHeight, bool integerScale);

// Where in the window the frame lies.
WindowRect frameRectOf(const FrameFit &fit);

// A position on the bars comes out beyond the frame's edges.
Point2D framePositionOf(const FrameFit &fit, float windowX, float windowY);

// The window to start with: the largest whole multiple or fraction of the frame, centred in the room there is.
// With no room at all it is just the frame's size.
WindowRect chooseWindowRect(WindowRect room);
