/*
 * Turns the parts of a level into drawing commands. The background goes to OpenGL at once, while
 * blocks, powerups and water become quads in the caller's SpriteWriter and show only when that
 * writer is drawn. Y grows downwards, so a sprite's top is its bottom less its height.
 */
#include "game/screen/LevelDrawing.h"

#include <cmath>

namespace {

constexpr GLubyte BACKGROUND_EDGE[] = {157, 171, 204};
constexpr GLubyte BACKGROUND_MIDDLE[] = {222, 223, 224};

void backgroundColumn(float x, const GLubyte *color) {
    glColor3ubv(color);
    glVertex2f(x, 0);
    glVertex2f(x, PLAYFIELD_HEIGHT);
}

} // namespace

void drawLevelBackground() {
    glBegin(GL_QUAD_STRIP);
    backgroundColumn(0, BACKGROUND_EDGE);
    backgroundColumn(PLAYFIELD_WIDTH / 2.0f, BACKGROUND_MIDDLE);
    backgroundColumn(PLAYFIELD_WIDTH, BACKGROUND_EDGE);
    glEnd();
}

void writeBlock(SpriteWriter &sprites, const Block &block, const char *spriteName, float offsetY) {
    const PixelRect rect = rectOf(&block);
    // Rounding comes after the offset is added, so that the sum is whole: 95.75 moved by 0.5 gives
    // 96.
    const float bottom = std::round(rect.bottom + offsetY);
    sprites.sprite(spriteName, rectAt(std::round(rect.left), bottom - TILE_SIZE, TILE_SIZE, TILE_SIZE));
}

void writePowerups(SpriteWriter &sprites, std::span<const Powerup> powerups, float offsetY) {
    for (const Powerup &powerup : powerups) {
        // A type without a sprite name is skipped.
        if (const char *spriteName = getPowerupName(powerup.type)) {
            const PixelPoint center = getPowerupPixelCenter(&powerup);
            sprites.sprite(spriteName, rectAround({center.x, center.y + offsetY}));
        }
    }
}

void writeWater(SpriteWriter &sprites, float waterLevel, float offsetY) {
    if (waterLevel > 0) {
        const float bottom = PLAYFIELD_HEIGHT + offsetY;
        sprites.sprite("water", {0, PLAYFIELD_WIDTH, bottom - waterLevel, bottom});
    }
}
