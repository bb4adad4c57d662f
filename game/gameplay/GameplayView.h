#pragma once

#include "framework/core/timing/Interpolation.h"
#include "framework/platform/graphics/GLSLShader.h"
#include "game/gameplay/GameplayScreen.h"

// Draws a game: the level and the player, the sidebar with its two meters, and the veil under the pause menu.
struct GameplayView : TorvoObject {
    const GameplayScreen *screen;     // its owner
    ResourceManager *resourceManager; // not owned
    QuadBuffers buffers;
    GLTexture *spriteTexture;
    GLTextureAtlas *spriteAtlas;
    GLBitmapFont *font;
    GLSLShader *airBubbleShader;
    LevelModel *outgoingLevel; // a copy of the finished level while it scrolls away, and otherwise null
    interpolationContext levelScroll;
    bool noShaders; // the driver has none, or refused ours
};

GameplayView *GameplayView_create(const GameplayScreen *screen, ResourceManager *resourceManager);
bool GameplayView_init(GameplayView *self, const GameplayScreen *screen, ResourceManager *resourceManager);
void GameplayView_dispose(TorvoObject *object);

// Call it just before the screen loads the next level, which then pushes the present one down and out of the frame.
void GameplayView_beginLevelTransition(GameplayView *self);

// `elapsedSeconds` is the time since the previous frame.
void GameplayView_draw(GameplayView *self, double elapsedSeconds);

// The two producers of a frame's quads. Neither needs OpenGL.
void GameplayView_writeSprites(const GameplayView *self, SpriteWriter &sprites);
void GameplayView_writeTexts(const GameplayView *self, TextWriter &writer);

// Eases in and out.
float levelScrollCurveFunc(float progress);
