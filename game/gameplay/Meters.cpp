/*
 * Draws the water gauge and the two forms of the breath meter with immediate OpenGL calls, at
 * fixed places in the frame. Nothing is kept between calls: each shape is worked out anew from the
 * levels or the air passed in.
 */
#include "game/gameplay/Meters.h"

#include "game/model/PlayerModel.h"
#include "game/screen/Frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Left, right, top and bottom: 30 wide and 100 high.
constexpr PixelRect TUBE = {561, 591, 128, 228};
constexpr PixelRect TUBE_FRAME = {TUBE.left - 1, TUBE.right + 1, TUBE.top - 1, TUBE.bottom + 1};
// Each notch stands one pixel clear of the frame: 557 to 559 beside its left edge at 560, and 593
// to 595 beside its right edge at 592.
constexpr float NOTCH_LEFTS[] = {557, 593};
constexpr float NOTCH_WIDTH = 2;
constexpr ColorRGBA COLOR_BELOW_PLAYFIELD = {0.625f, 0.625f, 0.625f, 1};
constexpr ColorRGBA COLOR_IN_PLAYFIELD = {0.8125f, 0.8125f, 0.8125f, 1};
constexpr ColorRGBA COLOR_WATER = {0, 15 / 255.0f, 127 / 255.0f, 127 / 255.0f};

constexpr Point2D BUBBLE_CENTER = {SIDEBAR_CENTER_X, 306};
constexpr int BUBBLE_RADIUS = 50; // with full lungs
constexpr float LINE_WIDTH = 2;

// Angles are in radians, counterclockwise from the right.
struct Arc {
    float start, sweep;
    int pointCount;
};
constexpr Arc RING = {0, 2 * std::numbers::pi_v<float>, 128};
// From about 102 to 180 degrees, which is the upper left of the bubble.
constexpr Arc GLINT = {1.7825958f, 1.358997f, 48};
constexpr float GLINT_SCALE = 0.7f;

// Dividing by pointCount - 1 puts the last point exactly on the arc's end, which closes the ring.
// A radius below the line width gives a filled shape.
void drawArc(const Arc &arc, float outerRadius) {
    const float innerRadius = std::max(outerRadius - LINE_WIDTH, 0.0f);
    glBegin(GL_TRIANGLE_STRIP);
    for (int point = 0; point < arc.pointCount; point++) {
        const float angle = arc.start + static_cast<float>(point) * arc.sweep / static_cast<float>(arc.pointCount - 1);
        for (const float radius : {outerRadius, innerRadius}) {
            glVertex2f(BUBBLE_CENTER.x + radius * std::cos(angle), BUBBLE_CENTER.y - radius * std::sin(angle));
        }
    }
    glEnd();
}

} // namespace

// With a start at or above 0 the floor is the tube's bottom, at 228. With a start one playfield
// height below 0 the span doubles, and the floor moves up to 178.
void drawWaterGauge(float waterLevel, float startingLevel) {
    const float span = PLAYFIELD_HEIGHT - std::min(startingLevel, 0.0f);
    const auto yOf = [span](float level) {
        return std::clamp(TUBE.top + (PLAYFIELD_HEIGHT - level) * (TUBE.bottom - TUBE.top) / span, TUBE.top,
                          TUBE.bottom);
    };
    const float floorY = yOf(0);

    fillRect(TUBE_FRAME, COLOR_BLACK);
    for (const float left : NOTCH_LEFTS) {
        fillRect(rectAt(left, floorY, NOTCH_WIDTH, 1), COLOR_BLACK);
    }
    fillRect({TUBE.left, TUBE.right, floorY, TUBE.bottom}, COLOR_BELOW_PLAYFIELD);
    fillRect({TUBE.left, TUBE.right, TUBE.top, floorY}, COLOR_IN_PLAYFIELD);
    fillRect({TUBE.left, TUBE.right, yOf(waterLevel), TUBE.bottom}, COLOR_WATER);
}

void drawAirBubble(GLSLShader *shader, int air) {
    constexpr PixelRect BOUNDS =
        rectAt(BUBBLE_CENTER.x - BUBBLE_RADIUS, BUBBLE_CENTER.y - BUBBLE_RADIUS, 2 * BUBBLE_RADIUS, 2 * BUBBLE_RADIUS);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1, 1, 1, 1);
    shader->activate(shader);
    // Set after activation, because glUniform1f acts on the program in use. The rectangle keeps
    // its size, and only this share of the full radius shrinks.
    glUniform1f(shader->getUniformLocation(shader, "radius"), static_cast<float>(air) / PLAYER_AIR_MAX);
    drawTexturedRect(BOUNDS, {.left = -1, .right = 1, .bottom = -1, .top = 1});
    shader->deactivate(shader);
    glDisable(GL_BLEND);
}

void drawAirRing(int air) {
    // Multiplied before dividing, as air / PLAYER_AIR_MAX alone would be 0 for anything but full
    // lungs.
    const int radius = air * BUBBLE_RADIUS / PLAYER_AIR_MAX; // in whole pixels, so that the line does not shimmer
    glColor4f(1, 1, 1, 1);
    drawArc(RING, static_cast<float>(radius));
    drawArc(GLINT, static_cast<float>(radius) * GLINT_SCALE);
}
