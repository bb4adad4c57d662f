/*
 * Creates and tears down the session, and keeps the player's level sets in step in three places:
 * the slots in memory, the list of titles and paths, and the files on disk. The slots hold the
 * built-in sets first and then the player's, in the same order as the entries of `importedLevels`,
 * so a slot's entry is found by subtraction. A change to that list is copied into the preferences
 * and then saved with them.
 */
#include "game/session/GameSession.h"

#include "framework/core/serialization/DataDeserializationContext.h"
#include "framework/core/serialization/DataSerializationContext.h"
#include "framework/core/utilities/GrowingList.h"
#include "game/model/LevelFileIO.h"
#include "game/session/DefaultBindings.h"
#include "game/session/PlayerFiles.h"
#include "game/session/PreferencesFile.h"
#include "game/session/ResourceTypes.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <unistd.h>
#include <utility>

namespace {

struct BuiltInLevelSet {
    const char *file;
    const char *title;
};

constexpr BuiltInLevelSet BUILT_IN_LEVEL_SETS[BUILT_IN_LEVEL_SET_COUNT] = {
    {"tutorial.lvl", "Tutorial"},
    {"easy.lvl", "Easy Levels"},
    {"intermediate.lvl", "Intermediate Levels"},
    {"advanced.lvl", "Advanced Levels"},
};

// The defaults stand in when no bindings are stored, when the stored value cannot be opened, and
// when it does not deserialize to a map.
InputMap *loadInputMap(Preferences *preferences) {
    InputMap *map = nullptr;
    if (const DataValue *stored = Preferences_get(preferences, PREFERENCE_INPUT_MAP)) {
        DataDeserializationContext *context = DataDeserializationContext_create(*stored);
        if (context->status == SERIALIZATION_ERROR_OK) {
            map = InputMap_deserialize(context);
        }
        disposeObject(context);
    }
    return map != nullptr ? map : createDefaultInputMap();
}

void loadBuiltInLevelSets(GameSession *self) {
    for (const BuiltInLevelSet &builtIn : BUILT_IN_LEVEL_SETS) {
        LevelSetModel *levelSet = LevelFileIO_createLevelSetFromFile(builtIn.file, builtIn.title);
        if (levelSet == nullptr) {
            fprintf(stderr, "Error: Couldn't load %s as a level file\n", builtIn.file);
        }
        // A set that failed to load still takes its slot, as null. Otherwise the later sets would
        // move away from their titles in the table, and the player's sets would not begin at slot
        // 4.
        self->levelSets[self->levelSetCount++] = levelSet;
    }
}

bool isFull(const GameSession *self) {
    return self->levelSetCount == LEVEL_SET_COUNT_MAX;
}

// With six sets in all, only slots 4 and 5 pass.
bool isPlayersSet(const GameSession *self, unsigned int index) {
    return index >= BUILT_IN_LEVEL_SET_COUNT && index < self->levelSetCount;
}

// Slot 5 is entry 1. A built-in slot would wrap round to a huge number, so the index must be known
// to be a player's.
size_t entryOfSlot(unsigned int index) {
    return index - BUILT_IN_LEVEL_SET_COUNT;
}

const char *pathOfSlot(const GameSession *self, unsigned int index) {
    return valueGetString(associativeArrayGetValueAtIndex(self->importedLevels, entryOfSlot(index)));
}

DataValue pathValue(const char *path) {
    return valueCreateString(path, DATA_WHOLE_STRING, true, true);
}

void listLevelSet(GameSession *self, LevelSetModel *levelSet, const char *title, const char *path) {
    associativeArrayAppend(self->importedLevels, title, pathValue(path));
    self->levelSets[self->levelSetCount++] = levelSet;
}

// Takes the set off the list and deletes its file. The set itself becomes the caller's.
LevelSetModel *withdrawLevelSet(GameSession *self, unsigned int index) {
    LevelSetModel *levelSet = self->levelSets[index];
    // The path comes from the list entry, so the file has to go before the entry does.
    unlink(pathOfSlot(self, index));
    associativeArrayDelete(self->importedLevels, entryOfSlot(index));
    // With seven sets, withdrawing slot 5 moves slot 6 down to 5. The old last slot still holds
    // the same pointer after that, so it is cleared as the count drops to six.
    std::shift_left(self->levelSets + index, self->levelSets + self->levelSetCount, 1);
    self->levelSets[--self->levelSetCount] = nullptr;
    return levelSet;
}

// The preference keeps the entries that are passed over here, until the list is next stored.
void loadPlayersLevelSets(GameSession *self) {
    self->importedLevels = associativeArrayCreate();
    const AssociativeArray *stored =
        valueGetAssociativeArray(Preferences_get(self->preferences, PREFERENCE_IMPORTED_LEVELS));
    // A missing list ends the loop at once. An entry without a path, or whose file does not load,
    // takes no slot, so slots and entries still match.
    for (size_t entry = 0; stored != nullptr && entry < stored->count && !isFull(self); entry++) {
        const char *title = stored->keys[entry];
        const char *path = valueGetString(&stored->values[entry]);
        if (LevelSetModel *levelSet = path != nullptr ? LevelFileIO_createLevelSetFromFile(path, title) : nullptr) {
            listLevelSet(self, levelSet, title, path);
        }
    }
}

// Changes the preferences in memory only; savePreferences writes them out.
void storeLevelSetList(GameSession *self) {
    // Marked as owned, and never disposed here, so that the preferences take a deep copy.
    Preferences_set(self->preferences, PREFERENCE_IMPORTED_LEVELS,
                    valueCreateAssociativeArray(self->importedLevels, true, false));
}

bool saveLevelSetList(GameSession *self) {
    storeLevelSetList(self);
    return savePreferences(self->preferences);
}

} // namespace

GameSession *GameSession_create() {
    return createObject(GameSession_init);
}

bool GameSession_init(GameSession *self) {
    *self = {};
    TorvoObject_init(self);
    self->dispose = GameSession_dispose;
    // The preferences come first, because the bindings and the list of the player's sets are read
    // from them.
    self->preferences = loadPreferences();
    self->inputMap = loadInputMap(self->preferences);
    self->resourceManager = ResourceManager_create();
    addResourceTypes(self->resourceManager);
    // The array gets its full length here, since sets are later added without growing it; isFull
    // keeps them within it.
    resizeList(self->levelSets, LEVEL_SET_COUNT_MAX);
    std::fill_n(self->levelSets, LEVEL_SET_COUNT_MAX, nullptr);
    // Both loaders append at `levelSetCount`, so this order is what puts the built-in sets first.
    loadBuiltInLevelSets(self);
    loadPlayersLevelSets(self);
    return true;
}

// Ends the session's hold on every slot in use, built-in or the player's. The base is disposed
// last, once the fields are done with.
void GameSession_dispose(TorvoObject *object) {
    auto *self = static_cast<GameSession *>(object);
    disposeObject(self->inputMap);
    disposeObject(self->preferences);
    disposeObject(self->resourceManager);
    associativeArrayDispose(self->importedLevels);
    for (LevelSetModel *levelSet : std::span(self->levelSets, self->levelSetCount)) {
        disposeObject(levelSet);
    }
    free(self->levelSets);
    TorvoObject_dispose(self);
}

bool GameSession_isEnabled(const GameSession *self, const char *preferenceKey) {
    return valueGetBoolean(Preferences_get(self->preferences, preferenceKey));
}

void GameSession_savePreferences(GameSession *self) {
    savePreferences(self->preferences);
}

void GameSession_saveControlBindings(GameSession *self) {
    DataSerializationContext *context = DataSerializationContext_create();
    InputMap_serialize(self->inputMap, context);
    // Without a result the preferences keep the bindings they had, and are saved all the same.
    if (DataValue *bindings = DataSerializationContext_result(context)) {
        Preferences_set(self->preferences, PREFERENCE_INPUT_MAP, *bindings);
        valueDispose(bindings);
    }
    disposeObject(context);
    GameSession_savePreferences(self);
}

// A built-in title comes from the table, so a null slot is not touched. For the other slots the
// index must be below `levelSetCount`, because the set itself is asked.
const char *GameSession_levelSetTitle(const GameSession *self, unsigned int index) {
    return index < BUILT_IN_LEVEL_SET_COUNT ? BUILT_IN_LEVEL_SETS[index].title : self->levelSets[index]->name;
}

bool GameSession_addLevelSet(GameSession *self, LevelSetModel *levelSet) {
    if (isFull(self)) {
        return false;
    }
    const std::optional<std::string> path = unusedLevelSetPath(levelSet->name);
    // The file is written before anything is listed, so a failure up to here leaves no entry to
    // take back.
    if (!path || !LevelFileIO_writeLevelSetToFile(levelSet, path->c_str())) {
        return false;
    }
    listLevelSet(self, levelSet, levelSet->name, path->c_str());
    if (!saveLevelSetList(self)) {
        // The next start would not know of the set, nor of any work put into it.
        withdrawLevelSet(self, self->levelSetCount - 1);
        // The failed save had already put the longer list into the preferences. Unless the shorter
        // one replaces it, the next save of any setting would write an entry for a deleted file.
        storeLevelSetList(self);
        return false;
    }
    return true;
}

void GameSession_deleteLevelSet(GameSession *self, unsigned int index) {
    if (!isPlayersSet(self, index)) {
        return;
    }
    disposeObject(withdrawLevelSet(self, index));
    // Deleting slot 5 of six while it is selected moves the selection to slot 4. The built-in sets
    // cannot be deleted, so the count stays at four or more and the subtraction cannot wrap.
    self->selectedLevelSetIndex = std::min(self->selectedLevelSetIndex, self->levelSetCount - 1);
    saveLevelSetList(self);
}

bool GameSession_replaceLevelSetAtIndex(GameSession *self, unsigned int index, LevelSetModel *levelSet) {
    if (!isPlayersSet(self, index) || !LevelFileIO_writeLevelSetToFile(levelSet, pathOfSlot(self, index))) {
        return false;
    }
    // The old set is disposed once the new one has its slot. The new set must therefore be a
    // different object from the old one.
    disposeObject(std::exchange(self->levelSets[index], levelSet));
    return true;
}

bool GameSession_levelSetNameUpdated(GameSession *self, unsigned int index) {
    if (!isPlayersSet(self, index)) {
        return false;
    }
    // The entry is replaced where it stands, with the same path under the new title, because its
    // position has to go on matching the slot.
    associativeArrayReplace(self->importedLevels, entryOfSlot(index), self->levelSets[index]->name,
                            pathValue(pathOfSlot(self, index)));
    return saveLevelSetList(self);
}
