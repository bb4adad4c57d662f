/*
 * Manages a growing array of level pointers and a title, all owned by the set. Copying a set
 * copies each level too, so the two sets share nothing. The levels beyond levelCount do not exist
 * for any function here, which lets a half-built set be disposed of like a full one.
 */
#include "game/model/LevelSetModel.h"

#include "framework/core/utilities/GrowingList.h"

#include <algorithm>
#include <string_view>

namespace {

char *copyOfName(std::string_view name) {
    name = name.substr(0, LEVEL_SET_NAME_LENGTH_MAX);
    char *copy = nullptr;
    resizeList(copy, name.size() + 1);
    // The inner copy returns the number of bytes copied, which is where the terminator belongs: 3
    // for a name of three bytes in a list of four.
    copy[name.copy(copy, name.size())] = '\0';
    return copy;
}

} // namespace

LevelSetModel *LevelSetModel_create(const char *name) {
    return createObject(LevelSetModel_init, name);
}

bool LevelSetModel_init(LevelSetModel *self, const char *name) {
    TorvoObject_init(self);
    self->dispose = LevelSetModel_dispose;
    // An empty list is a null pointer with a count of zero. It must be in place before anything is
    // appended, and dispose copes with it too.
    self->levelCount = 0;
    self->levels = nullptr;
    self->name = copyOfName(name);
    return true;
}

LevelSetModel *LevelSetModel_copy(const LevelSetModel *levelSet) {
    return createObject(LevelSetModel_initCopy, levelSet);
}

bool LevelSetModel_initCopy(LevelSetModel *self, const LevelSetModel *levelSet) {
    LevelSetModel_init(self, levelSet->name);
    for (unsigned int index = 0; index < levelSet->levelCount; index++) {
        LevelModel *level = LevelModel_copy(levelSet->levels[index]);
        if (level == nullptr) {
            // The count covers just the levels copied so far, so this releases exactly those,
            // along with the name.
            LevelSetModel_dispose(self);
            return false;
        }
        appendToList(self->levels, self->levelCount, level);
    }
    return true;
}

void LevelSetModel_dispose(TorvoObject *object) {
    auto *self = static_cast<LevelSetModel *>(object);
    // The levels go before the array that holds the pointers to them, and the base part goes last.
    std::for_each_n(self->levels, self->levelCount, disposeObject);
    free(self->levels);
    free(self->name);
    TorvoObject_dispose(self);
}

LevelModel *LevelSetModel_copyLevelAtIndex(const LevelSetModel *self, unsigned int index) {
    return index < self->levelCount ? LevelModel_copy(self->levels[index]) : nullptr;
}

void LevelSetModel_swapLevels(LevelSetModel *self, unsigned int first, unsigned int second) {
    if (first < self->levelCount && second < self->levelCount) {
        std::swap(self->levels[first], self->levels[second]);
    }
}

void LevelSetModel_addLevelAtIndex(LevelSetModel *self, LevelModel *level, unsigned int index) {
    if (self->levelCount >= LEVEL_COUNT_MAX) {
        return;
    }
    // The index is limited by the old count, before appending raises it; otherwise it could point
    // past the new level.
    index = std::min(index, self->levelCount);
    LevelModel **appended = &appendToList(self->levels, self->levelCount, level);
    // The new level moves from the end to its index and the ones after it shift up by one: D added
    // at 1 to A, B, C gives A, D, B, C.
    std::rotate(self->levels + index, appended, appended + 1);
}

void LevelSetModel_deleteLevelAtIndex(LevelSetModel *self, unsigned int index) {
    if (index < self->levelCount && self->levelCount > 1) {
        // The level is disposed of first, because removing its entry loses the pointer.
        LevelModel_dispose(self->levels[index]);
        removeFromList(self->levels, self->levelCount, index);
    }
}
