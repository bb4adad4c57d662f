/*
 * Runs a level set through the game's own file writer and returns the bytes as a string, freeing
 * the buffer.
 */
#pragma once

#include "game/model/LevelFileIO.h"

#include <cstdlib>
#include <string>

// What the set's file would hold.
inline std::string bytesOf(const LevelSetModel *levelSet) {
    size_t length = 0;
    void *data = LevelFileIO_writeLevelSetToData(levelSet, &length);
    std::string bytes(static_cast<const char *>(data), length);
    free(data);
    return bytes;
}
