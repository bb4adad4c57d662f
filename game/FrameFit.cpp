/*
 * Works out how the frame lies in a window and converts between the two. fitFrame finds the
 * window's shape and the scale, and the other functions derive rectangles and positions from that
 * FrameFit. The side that limits the frame decides everything: the height in a wide window, the
 * width otherwise.
 */
#include "game/FrameFit.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of `length` that the largest whole multiple, or whole fraction, of `frameLength` takes.
float wholeShareOf(unsigned length, float frameLength) {
    const auto available = static_cast<float>(length);
    // The unit is the frame's length, or that length divided by the smallest whole number that
    // makes it fit. For a frame of 480, a length of 1000 holds 960 and gives 0.96; a length of 300
    // has a unit of 240 and gives 0.8.
    const float unit = available > frameLength ? frameLength : frameLength / std::ceil(1 / (available / frameLength));
    return static_cast<float>((length - std::fmod(static_cast<double>(length), unit)) / length);
}

} // namespace

FrameFit fitFrame(unsigned windowWidth, unsigned windowHeight, bool integerScale) {
    // At least one pixel each way keeps the divisions here and in framePositionOf from dividing by
    // zero.
    FrameFit fit = {.windowWidth = std::max(windowWidth, 1u), .windowHeight = std::max(windowHeight, 1u), .scale = 1};
    fit.aspect = static_cast<float>(fit.windowWidth) / static_cast<float>(fit.windowHeight);
    if (integerScale) {
        fit.scale =
            fit.isWide() ? wholeShareOf(fit.windowHeight, FRAME_HEIGHT) : wholeShareOf(fit.windowWidth, FRAME_WIDTH);
    }
    return fit;
}

WindowRect frameRectOf(const FrameFit &fit) {
    const auto windowWidth = static_cast<float>(fit.windowWidth);
    const auto windowHeight = static_cast<float>(fit.windowHeight);
    // At scale 1, a window of 1920 x 1080 gives a frame of 1440 x 1080 at (240, 0).
    const auto width = static_cast<unsigned>((fit.isWide() ? FRAME_ASPECT * windowHeight : windowWidth) * fit.scale);
    const auto height = static_cast<unsigned>((fit.isWide() ? windowHeight : windowWidth / FRAME_ASPECT) * fit.scale);
    return {static_cast<int>(fit.windowWidth - width) / 2, static_cast<int>(fit.windowHeight - height) / 2, width,
            height};
}

Point2D framePositionOf(const FrameFit &fit, float windowX, float windowY) {
    // The window first runs from -1 to 1 each way, and the longer side is then stretched so that
    // the frame does. In that 1920 x 1080 window, x = 240 gives -0.75, stretched by 4/3 to -1,
    // which is the frame's left edge, 0.
    float x = 2 * windowX / static_cast<float>(fit.windowWidth) - 1;
    float y = 2 * windowY / static_cast<float>(fit.windowHeight) - 1;
    if (fit.isWide()) {
        x *= fit.aspect / FRAME_ASPECT;
    } else {
        y *= FRAME_ASPECT / fit.aspect;
    }
    constexpr float CENTER_Y = FRAME_HEIGHT / 2.0f;
    return {x / fit.scale * FRAME_CENTER_X + FRAME_CENTER_X, y / fit.scale * CENTER_Y + CENTER_Y};
}

WindowRect chooseWindowRect(WindowRect room) {
    if (room.width == 0 || room.height == 0) {
        return {room.x, room.y, FRAME_WIDTH, FRAME_HEIGHT};
    }
    const FrameFit fit = fitFrame(room.width, room.height, true);
    WindowRect window;
    if (fit.isWide()) {
        // Rounding up keeps a product just below a whole number from losing a pixel. A room of
        // 1920 x 1024 has the scale 0.9375, giving a window of 1280 x 960, set 320 and 32 pixels
        // in.
        window.height = static_cast<unsigned>(std::ceil(static_cast<float>(room.height) * fit.scale));
        window.width = static_cast<unsigned>(static_cast<float>(window.height) * FRAME_ASPECT);
    } else {
        window.width = static_cast<unsigned>(std::ceil(static_cast<float>(room.width) * fit.scale));
        window.height = static_cast<unsigned>(static_cast<float>(window.width) / FRAME_ASPECT);
    }
    window.x = room.x + static_cast<int>(room.width - window.width) / 2;
    window.y = room.y + static_cast<int>(room.height - window.height) / 2;
    return window;
}
