#pragma once

#include "game/model/LevelModel.h"

constexpr unsigned int LEVEL_COUNT_MAX = 100;
constexpr size_t LEVEL_SET_NAME_LENGTH_MAX = 64; // bytes, without the terminator

// A titled list of levels in the order of play. One that is played or saved holds at least one.
struct LevelSetModel : TorvoObject {
    unsigned int levelCount;
    LevelModel **levels; // owned, and so is each level
    char *name;          // owned; from malloc
};

// A set without levels. A longer title is cut to LEVEL_SET_NAME_LENGTH_MAX bytes.
LevelSetModel *LevelSetModel_create(const char *name);
bool LevelSetModel_init(LevelSetModel *self, const char *name);
LevelSetModel *LevelSetModel_copy(const LevelSetModel *levelSet);
bool LevelSetModel_initCopy(LevelSetModel *self, const LevelSetModel *levelSet);
void LevelSetModel_dispose(TorvoObject *object);

// The caller owns the copy. Null when there is no such level.
LevelModel *LevelSetModel_copyLevelAtIndex(const LevelSetModel *self, unsigned int index);
// Does nothing unless both levels exist.
void LevelSetModel_swapLevels(LevelSetModel *self, unsigned int first, unsigned int second);
// Takes the level over; an index past the end appends it. A full set does nothing, and the level stays the caller's.
void LevelSetModel_addLevelAtIndex(LevelSetModel *self, LevelModel *level, unsigned int index);
// Does nothing when there is no such level, or no other.
void LevelSetModel_deleteLevelAtIndex(LevelSetModel *self, unsigned int index);
