#pragma once

// The picture that every screen draws, whatever the window's size: 640 x 480 pixels, with y growing downward.

#include "framework/platform/graphics/Vertices.h"
#include "game/model/Geometry.h"

constexpr int FRAME_WIDTH = 640;
constexpr int FRAME_HEIGHT = 480;
constexpr float FRAME_CENTER_X = FRAME_WIDTH / 2.0f;
constexpr PixelRect WHOLE_FRAME = {0, FRAME_WIDTH, 0, FRAME_HEIGHT};

// To the right of the playfield.
constexpr int SIDEBAR_LEFT = PLAYFIELD_WIDTH;
constexpr int SIDEBAR_WIDTH = FRAME_WIDTH - SIDEBAR_LEFT;
constexpr float SIDEBAR_CENTER_X = SIDEBAR_LEFT + SIDEBAR_WIDTH / 2.0f;

constexpr ColorRGBA COLOR_WHITE = {1, 1, 1, 1};
constexpr ColorRGBA COLOR_BLACK = {0, 0, 0, 1};
constexpr ColorRGBA COLOR_SELECTED = {0.25f, 0.25f, 1, 1};
constexpr ColorRGBA COLOR_DISABLED = {0.5f, 0.5f, 0.5f, 0.5f};
constexpr ColorRGBA COLOR_RED = {1, 0, 0, 1}; // something armed, waiting for input, or wrong

constexpr ColorRGBA itemColor(bool selected, bool enabled = true) {
    if (!enabled) {
        return COLOR_DISABLED;
    }
    return selected ? COLOR_SELECTED : COLOR_BLACK;
}

constexpr PixelRect rectAt(float left, float top, float width, float height) {
    return {left, left + width, top, top + height};
}

// Clears the frame to white and sets its projection.
void beginFrame();

// These draw at once, without a texture, and blend.
void fillRect(PixelRect rect, ColorRGBA color);
// Pales the whole frame, so that a menu or a question stands out over it.
void drawVeil();

// One quad in the current colour, with whatever texture, shader and blending are in force.
void drawTexturedRect(PixelRect rect, TextureRect coordinates);
