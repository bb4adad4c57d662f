/*
 * Draws each frame from the screen's state, which it reads and never changes. GameplayView_draw
 * first advances the scroll, then collects the sprites and the texts through two writers, and then
 * draws the meters straight to the frame. Later drawing covers earlier drawing, so the order of
 * the calls is the order of the layers. During a level transition two levels are drawn, one above
 * the other: the view's own copy of the finished level and the screen's new one.
 */
#include "game/gameplay/GameplayView.h"

#include "framework/core/utilities/SafeStrings.h"
#include "framework/core/utilities/SaturatingCast.h"
#include "framework/platform/shell/GLGraphics.h"
#include "game/gameplay/GameplayTick.h"
#include "game/gameplay/Meters.h"
#include "game/model/BlockKinds.h"
#include "game/model/Solidity.h"
#include "game/screen/LevelDrawing.h"
#include "game/screen/SharedResources.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Derived from the ticks that the game waits, so that the scroll and the wait take equally long.
// Changing LEVEL_TRANSITION_TICKS changes both.
constexpr double SCROLL_SECONDS = static_cast<double>(LEVEL_TRANSITION_TICKS) / TICKS_PER_SECOND;
constexpr double SCROLL_EASING_POWER = 1.9375;

constexpr float SIDEBAR_BORDER = 5;
// Four edges bound three columns, so piece i reaches from edge i to edge i + 1. The borders keep
// their width of 5, and the middle takes up the rest.
constexpr float SIDEBAR_COLUMN_EDGES[] = {SIDEBAR_LEFT, SIDEBAR_LEFT + SIDEBAR_BORDER, FRAME_WIDTH - SIDEBAR_BORDER,
                                          FRAME_WIDTH};
constexpr float SIDEBAR_ROW_EDGES[] = {0, SIDEBAR_BORDER, FRAME_HEIGHT - SIDEBAR_BORDER, FRAME_HEIGHT};
// By row from the top, then by column from the left.
constexpr const char *SIDEBAR_PIECES[3][3] = {
    {"sidebar_topleft", "sidebar_top", "sidebar_topright"},
    {"sidebar_left", "sidebar_center", "sidebar_right"},
    {"sidebar_bottomleft", "sidebar_bottom", "sidebar_bottomright"},
};
constexpr PixelRect HEART_ICON = rectAt(520, 8, TILE_SIZE, TILE_SIZE);
constexpr PixelRect KEY_ICON = rectAt(576, 8, TILE_SIZE, TILE_SIZE);

// The bottom left corner of each text.
constexpr Point2D HEARTS_TEXT = {536, 25};
constexpr Point2D KEYS_TEXT = {592, 25};
constexpr Point2D POINTS_TEXT = {520, 41};
constexpr Point2D LEVEL_TEXT = {520, 57};

// Null for a block that cannot be seen just now.
const char *spriteNameOf(const Block &block, const GameplayScreen *screen) {
    if (isSponge(block.type) && !isSpongeBlockSolid(&block, screen->level->waterLevel)) {
        return "outline";
    }
    const bool switchedOff = block.type == BLOCK_TYPE_SWITCHABLE && !block.switchedOn;
    const bool phasedOut = block.type == BLOCK_TYPE_PHASING && !isPhasingBlockSolid(&block, screen->tick);
    return switchedOff || phasedOut ? nullptr : blockKindOf(block.type).spriteName;
}

// The free-moving blocks come last, so that they cover the fixed ones that they pass.
void writeBlocks(SpriteWriter &sprites, const GameplayScreen *screen, const LevelModel *level, float offsetY) {
    for (const bool freeMoving : {false, true}) {
        for (const Block &block : level->blocks) {
            if (isFreeMoving(block.type) != freeMoving) {
                continue;
            }
            if (const char *spriteName = spriteNameOf(block, screen)) {
                writeBlock(sprites, block, spriteName, offsetY);
            }
        }
    }
}

// The offset is added before the rounding, so that he stays on whole pixels while a level scrolls.
// The opacity carries both the blinking and the fade after a death.
void writePlayer(SpriteWriter &sprites, const PlayerModel *player, float offsetY) {
    const PixelPoint center = {std::round(player->x), std::round(player->y + offsetY)};
    const float opacity = static_cast<float>(player->alpha) / PLAYER_ALPHA_MAX;
    sprites.sprite(player->getSpriteName(player), rectAround(center), {1, 1, 1, opacity});
}

void writeLevel(SpriteWriter &sprites, const GameplayScreen *screen, const LevelModel *level, float offsetY) {
    writeBlocks(sprites, screen, level, offsetY);
    writePowerups(sprites, std::span(level->powerups, level->powerupCount), offsetY);
    // During a transition `player` already belongs to the next level, and this function runs for
    // both levels, so he would appear twice.
    if (screen->state != GAMEPLAY_STATE_LEVEL_COMPLETE && screen->state != GAMEPLAY_STATE_LEVEL_TRANSITION) {
        writePlayer(sprites, screen->player, offsetY);
    }
    // The water comes last, so that it lies over everything in it.
    writeWater(sprites, level->waterLevel, offsetY);
}

void writeSidebar(SpriteWriter &sprites) {
    for (int row = 0; row < 3; row++) {
        for (int column = 0; column < 3; column++) {
            sprites.sprite(SIDEBAR_PIECES[row][column], {SIDEBAR_COLUMN_EDGES[column], SIDEBAR_COLUMN_EDGES[column + 1],
                                                         SIDEBAR_ROW_EDGES[row], SIDEBAR_ROW_EDGES[row + 1]});
        }
    }
    sprites.sprite("heart", HEART_ICON);
    sprites.sprite("key", KEY_ICON);
}

template <typename Number>
void writeCounter(TextWriter &writer, Point2D position, const char *format, Number value) {
    char text[16];
    snprintf_safe(text, sizeof(text), format, value);
    writer.text(text, position, ANCHOR_BOTTOM_LEFT, SMALL_TEXT);
}

// The copy of the finished level is what marks a scroll as running. Once progress reaches 1 it is
// disposed, and from that frame on the new level is drawn without an offset.
void advanceScroll(GameplayView *self, double elapsedSeconds) {
    if (self->outgoingLevel == nullptr) {
        return;
    }
    interpolationAdvance(&self->levelScroll, elapsedSeconds);
    if (self->levelScroll.progress >= 1) {
        disposeObject(std::exchange(self->outgoingLevel, nullptr));
    }
}

} // namespace

GameplayView *GameplayView_create(const GameplayScreen *screen, ResourceManager *resourceManager) {
    return createObject(GameplayView_init, screen, resourceManager);
}

// Needs a current OpenGL context, since it creates buffers and asks for the driver's extensions.
bool GameplayView_init(GameplayView *self, const GameplayScreen *screen, ResourceManager *resourceManager) {
    *self = {};
    TorvoObject_init(self);
    self->dispose = GameplayView_dispose;
    self->screen = screen;
    self->resourceManager = resourceManager;
    self->buffers = QuadBuffers_generate();
    self->spriteTexture = SPRITE_TEXTURE.reference(resourceManager);
    self->spriteAtlas = SPRITE_ATLAS.reference(resourceManager);
    self->font = FONT.reference(resourceManager);
    if (strstr(GLGraphics_getString(GL_EXTENSIONS), "GL_ARB_shader_objects") != nullptr) {
        self->airBubbleShader = GLSLShader_createWithFiles("air_bubble.vert", "air_bubble.frag", nullptr);
    }
    // True both when the extension is missing and when the shader could not be created.
    // GameplayView_draw then uses the ring.
    self->noShaders = self->airBubbleShader == nullptr;
    self->levelScroll.progress = 1;
    return true;
}

// Each release answers one reference taken in GameplayView_init. The outgoing level is still there
// when a game ends in the middle of a scroll.
void GameplayView_dispose(TorvoObject *object) {
    auto *self = static_cast<GameplayView *>(object);
    QuadBuffers_delete(self->buffers);
    SPRITE_TEXTURE.release(self->resourceManager);
    SPRITE_ATLAS.release(self->resourceManager);
    FONT.release(self->resourceManager);
    disposeObject(self->airBubbleShader);
    disposeObject(self->outgoingLevel);
    TorvoObject_dispose(self);
}

void GameplayView_beginLevelTransition(GameplayView *self) {
    // An earlier copy may remain, because the scroll ends by frame time and the transition by
    // ticks.
    disposeObject(self->outgoingLevel);
    self->outgoingLevel = LevelModel_copy(self->screen->level);
    self->levelScroll = interpolationContextInit(0, PLAYFIELD_HEIGHT, SCROLL_SECONDS, false, levelScrollCurveFunc);
}

void GameplayView_draw(GameplayView *self, double elapsedSeconds) {
    const GameplayScreen *screen = self->screen;
    advanceScroll(self, elapsedSeconds);

    beginFrame();
    drawLevelBackground();
    drawSprites(self->buffers, self->spriteTexture, self->spriteAtlas,
                [self](SpriteWriter &sprites) { GameplayView_writeSprites(self, sprites); });
    drawText(self->buffers, self->font, [self](TextWriter &writer) { GameplayView_writeTexts(self, writer); });

    // The starting level comes from the set, since the water in the screen's own copy may have
    // moved.
    drawWaterGauge(screen->level->waterLevel, screen->levelSet->levels[screen->levelIndex]->waterLevel);
    if (self->noShaders) {
        drawAirRing(screen->player->air);
    } else {
        drawAirBubble(self->airBubbleShader, screen->player->air);
    }
    // The veil goes over all of the game. The screen writes the pause menu after this function
    // returns, so the menu stays bright.
    if (screen->paused) {
        drawVeil();
    }
}

// The two offsets always differ by PLAYFIELD_HEIGHT, so the levels touch without a gap. When the
// scroll has covered a quarter of the height, the old level is a quarter down and the new one
// still three quarters up.
void GameplayView_writeSprites(const GameplayView *self, SpriteWriter &sprites) {
    float offsetY = 0;
    if (self->outgoingLevel != nullptr) {
        writeLevel(sprites, self->screen, self->outgoingLevel, self->levelScroll.value);
        offsetY = self->levelScroll.value - PLAYFIELD_HEIGHT;
    }
    writeLevel(sprites, self->screen, self->screen->level, offsetY);
    // Written after the levels, so that it covers whatever reaches beyond the playfield.
    writeSidebar(sprites);
}

void GameplayView_writeTexts(const GameplayView *self, TextWriter &writer) {
    const GameplayScreen *screen = self->screen;
    const PlayerModel *player = screen->player;
    // The heart is already gone from the model when the fade begins, but the display keeps it
    // until the fade is over. A death with 3 hearts shows 3 and then 2, and the last one shows 0
    // rather than -1.
    const int fadingHearts = screen->state == GAMEPLAY_STATE_DYING ? 1 : 0;
    // Added as doubles, so that the sum cannot overflow, and then held to the range of an int:
    // 2147483647 plus 1 shows as 2147483647.
    const long points = saturatingCast<int>(static_cast<double>(player->totalPoints) + player->levelPoints);
    writeCounter(writer, HEARTS_TEXT, " x %d", player->hearts + fadingHearts);
    writeCounter(writer, KEYS_TEXT, " x %d", player->keys);
    writeCounter(writer, POINTS_TEXT, "Points: %ld", points);
    writeCounter(writer, LEVEL_TEXT, "Level: %d", static_cast<int>(screen->levelIndex) + 1);
}

// The second half mirrors the first, and both give 0.5 in the middle. A progress of 0.25 gives
// about 0.13, and 0.75 gives about 0.87.
float levelScrollCurveFunc(float progress) {
    if (progress < 0.5f) {
        return static_cast<float>(std::pow(2.0 * progress, SCROLL_EASING_POWER) / 2);
    }
    return static_cast<float>(1 - std::pow(2 * (1.0 - progress), SCROLL_EASING_POWER) / 2);
}
