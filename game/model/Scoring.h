#pragma once

// The points for a finished level. `totalPoints` stops at the limits of an int.

#include "game/model/PlayerModel.h"

// Whether there is a bonus left to count: the water is rising and has not reached the top.
bool hasWaterBonusLeft(const LevelModel *level);

// While there is, these raise the water in the player's level and pay him for each pixel, more for faster water: the
// first by one tick's worth, the second all the way.
void countWaterBonus(PlayerModel *player);
void finishWaterBonus(PlayerModel *player);

// Adds `levelPoints` to `totalPoints`.
void bankLevelPoints(PlayerModel *player);
