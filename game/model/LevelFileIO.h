#pragma once

// Level sets as .lvl files. A file holds levels as the editor leaves them: no title, and nothing of a state of play.

#include "game/model/LevelSetModel.h"

// The caller owns the set. Null, without a message, for data that end early, that count no levels or too many levels or
// powerups, or that put the start or a powerup outside the grid. Bytes after the last level are ignored.
LevelSetModel *LevelFileIO_createLevelSetFromData(const void *data, size_t length, const char *name);
// The same from a file. With a null `name`, the set is titled with the last part of the path.
LevelSetModel *LevelFileIO_createLevelSetFromFile(const char *filePath, const char *name);

// The caller frees the result, which is null when memory runs out. Water values beyond +-32768 are stored as that.
void *LevelFileIO_writeLevelSetToData(const LevelSetModel *levelSet, size_t *outLength);
bool LevelFileIO_writeLevelSetToFile(const LevelSetModel *levelSet, const char *filePath);
