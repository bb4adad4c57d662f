#pragma once

// What a level looks like, in play and in the editor alike. `offsetY` moves it down the frame.

#include "game/model/LevelModel.h"
#include "game/screen/QuadWriter.h"

#include <span>

// Draws the shaded wall behind the playfield at once.
void drawLevelBackground();

// On whole pixels, wherever the block has travelled.
void writeBlock(SpriteWriter &sprites, const Block &block, const char *spriteName, float offsetY = 0);
void writePowerups(SpriteWriter &sprites, std::span<const Powerup> powerups, float offsetY = 0);
void writeWater(SpriteWriter &sprites, float waterLevel, float offsetY = 0);
