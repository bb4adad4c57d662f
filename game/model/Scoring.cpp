/*
 * Turns the room left above the water into points, at a rate set by the water's speed, either step
 * by step or in one go, and adds them to the player's total.
 */
#include "game/model/Scoring.h"

#include "framework/core/utilities/SaturatingCast.h"

#include <algorithm>

namespace {

constexpr int BONUS_PIXELS_PER_TICK = 2;

int pointsPerPixel(const LevelModel *level) {
    // Adding 0.5 rounds to the nearest whole: a speed of 2.6 pays 3 points a pixel.
    return level->waterSpeed < 1 ? 1 : saturatingCast<int16_t>(level->waterSpeed + 0.5);
}

void addPoints(PlayerModel *player, int points) {
    // A double holds every int exactly, so the sum cannot overflow before it is clamped.
    player->totalPoints = saturatingCast<int>(static_cast<double>(player->totalPoints) + points);
}

} // namespace

bool hasWaterBonusLeft(const LevelModel *level) {
    return level->waterSpeed > 0 && level->waterLevel < PLAYFIELD.bottom;
}

void countWaterBonus(PlayerModel *player) {
    LevelModel *level = player->level;
    level->waterLevel = std::min(level->waterLevel + BONUS_PIXELS_PER_TICK, PLAYFIELD.bottom);
    addPoints(player, BONUS_PIXELS_PER_TICK * pointsPerPixel(level));
}

void finishWaterBonus(PlayerModel *player) {
    LevelModel *level = player->level;
    const float bonus = (PLAYFIELD.bottom - level->waterLevel) * static_cast<float>(pointsPerPixel(level));
    player->totalPoints = saturatingCast<int>(static_cast<float>(player->totalPoints) + bonus);
    level->waterLevel = PLAYFIELD.bottom;
}

void bankLevelPoints(PlayerModel *player) {
    addPoints(player, player->levelPoints);
}
