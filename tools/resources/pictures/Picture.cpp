/*
 * Paints pictures and shapes in integer arithmetic. Pictures, patterns, discs and polygons all
 * reach the pixels through paint, which clips and blends, so the loops above it need no bounds
 * checks of their own. Shapes take one color for each row from their gradient, using the same
 * weighted mean that blends pixels.
 */
#include "tools/resources/pictures/Picture.h"

#include <algorithm>

namespace {

constexpr int OPAQUE = 255;

uint8_t weightedMean(int first, int firstWeight, int second, int secondWeight) {
    int total = firstWeight + secondWeight;
    // Adding half the total rounds to the nearest: 10 and 13 at equal weights of 1 give (23 + 1) /
    // 2 = 12. The weights must not both be 0.
    return static_cast<uint8_t>((first * firstWeight + second * secondWeight + total / 2) / total);
}

Color mix(Color first, int firstWeight, Color second, int secondWeight) {
    auto mean = [&](uint8_t Color::*channel) {
        return weightedMean(first.*channel, firstWeight, second.*channel, secondWeight);
    };
    return {mean(&Color::red), mean(&Color::green), mean(&Color::blue), mean(&Color::alpha)};
}

Color colorOfRow(Gradient gradient, int row, int rowCount) {
    // The first row is purely the top color and the last purely the bottom one; row 1 of 5 mixes
    // them 3 to 1. A single row would have two weights of 0, hence the test.
    return rowCount < 2 ? gradient.top : mix(gradient.top, rowCount - 1 - row, gradient.bottom, row);
}

// Whether the middle of a pixel is inside: a ray from it to the left then crosses an odd number of edges.
bool contains(std::span<const Corner> corners, int x, int y) {
    bool inside = false;
    // Starting from the last corner closes the outline.
    Corner previous = corners.back();
    for (Corner corner : corners) {
        auto [upper, lower] = std::ranges::minmax(previous, corner, {}, &Corner::y);
        // Each edge includes its upper end but not its lower, so a corner shared by two edges is
        // not counted twice and level edges never count. The second test compares the edge's x
        // with the pixel's middle, multiplied out to avoid division. For an edge from (0, 0) to
        // (4, 4), pixel (2, 2) gives 20 <= 20 and counts, while (1, 2) gives 20 <= 12 and does
        // not.
        if (upper.y <= y && y < lower.y &&
            (lower.x - upper.x) * (2 * (y - upper.y) + 1) <= (lower.y - upper.y) * (2 * (x - upper.x) + 1)) {
            inside = !inside;
        }
        previous = corner;
    }
    return inside;
}

} // namespace

Picture Picture::mirrored() const {
    Picture result = *this;
    for (auto row = result.pixels.begin(); row != result.pixels.end(); row += width) {
        std::reverse(row, row + width);
    }
    return result;
}

Picture Picture::enlarged(int factor) const {
    Picture result(width * factor, height * factor);
    for (int y = 0; y < result.height; y++) {
        for (int x = 0; x < result.width; x++) {
            result.at(x, y) = at(x / factor, y / factor);
        }
    }
    return result;
}

void Picture::paint(int x, int y, Color color) {
    // A clear color must stop here: over a clear pixel both weights would be 0.
    if (x < 0 || x >= width || y < 0 || y >= height || color.alpha == 0) {
        return;
    }
    Color &pixel = at(x, y);
    // The old pixel shows only through what the new color leaves open. Alpha 128 on an opaque
    // pixel gives 32640 and 32385, together 65025, so the result is opaque again.
    int over = color.alpha * OPAQUE;
    int under = pixel.alpha * (OPAQUE - color.alpha);
    pixel = mix(color, over, pixel, under);
    // Replaces the alpha that mix has averaged, because coverage adds up.
    pixel.alpha = static_cast<uint8_t>((over + under) / OPAQUE);
}

void Picture::draw(const Picture &other, Corner topLeft) {
    tile(other, topLeft, other.width, other.height);
}

void Picture::tile(const Picture &pattern, Corner topLeft, int columns, int rows) {
    for (int y = 0; y < rows; y++) {
        for (int x = 0; x < columns; x++) {
            // The remainder repeats the pattern from the top left and cuts the last copy: 8 pixels
            // across 20 columns give two copies and a half.
            paint(topLeft.x + x, topLeft.y + y, pattern.at(x % pattern.width, y % pattern.height));
        }
    }
}

void Picture::fillDisc(Gradient gradient, Corner center, int radius) {
    for (int y = -radius; y < radius; y++) {
        Color color = colorOfRow(gradient, y + radius, 2 * radius);
        for (int x = -radius; x < radius; x++) {
            // In half pixels, to the middle of the pixel.
            if ((2 * x + 1) * (2 * x + 1) + (2 * y + 1) * (2 * y + 1) <= 4 * radius * radius) {
                paint(center.x + x, center.y + y, color);
            }
        }
    }
}

void Picture::fillPolygon(Gradient gradient, std::span<const Corner> corners) {
    auto [left, right] = std::ranges::minmax(corners, {}, &Corner::x);
    auto [top, bottom] = std::ranges::minmax(corners, {}, &Corner::y);
    for (int y = top.y; y < bottom.y; y++) {
        Color color = colorOfRow(gradient, y - top.y, bottom.y - top.y);
        for (int x = left.x; x < right.x; x++) {
            if (contains(corners, x, y)) {
                paint(x, y, color);
            }
        }
    }
}
