#pragma once

#include "framework/core/data/AssociativeArray.h"
#include "framework/platform/application/Preferences.h"
#include "framework/platform/application/ResourceManager.h"
#include "framework/platform/input/InputMap.h"
#include "game/model/LevelSetModel.h"
#include "game/session/Actions.h"
#include "game/session/PreferenceKeys.h"
#include "game/session/ResourceNames.h"

constexpr unsigned int BUILT_IN_LEVEL_SET_COUNT = 4;
constexpr unsigned int LEVEL_SET_COUNT_MAX = 28;  // the built-in sets and the player's together
constexpr size_t LEVEL_SET_TITLE_LENGTH_MAX = 63; // of a title that the player types

// What lasts as long as the game runs, and what the screens hand to each other. Main thread only.
struct GameSession : TorvoObject {
    Preferences *preferences;
    InputMap *inputMap;
    ResourceManager *resourceManager;
    AssociativeArray *importedLevels; // the title and the file of each of the player's sets, in their order
    LevelSetModel **levelSets;        // owned; the built-in sets come first, and one that could not be read is null
    unsigned int levelSetCount;
    unsigned int selectedLevelSetIndex;
    LevelSetModel *playLevelSet; // not owned: what the next game plays
    unsigned int startLevelIndex;
    bool testingLevel;     // the game is a test play from the editor
    bool settingsFromGame; // the settings screen was opened from the pause menu
    bool editorDirty;      // the editor holds unsaved changes
    bool backgrounded;     // another window is the active one
};

// The working directory must be the resource folder. Needs no OpenGL until a texture is referenced.
GameSession *GameSession_create();
bool GameSession_init(GameSession *self);
void GameSession_dispose(TorvoObject *object);

// Whether one of the preferences' switches is on.
bool GameSession_isEnabled(const GameSession *self, const char *preferenceKey);

// These print a line to standard error when the file cannot be written.
void GameSession_savePreferences(GameSession *self);
void GameSession_saveControlBindings(GameSession *self);

// The title in a slot, also of a built-in set that could not be read.
const char *GameSession_levelSetTitle(const GameSession *self, unsigned int index);

// Gives the set a new file in the player's folder, lists it last and takes it over. False when the list is full or the
// set or the list cannot be saved: nothing has changed then, and the set is still the caller's.
[[nodiscard]] bool GameSession_addLevelSet(GameSession *self, LevelSetModel *levelSet);

// The rest do nothing unless `index` is that of one of the player's sets.

// Deletes the set's file too.
void GameSession_deleteLevelSet(GameSession *self, unsigned int index);

// Writes the set over the old one's file, then takes it over in the old one's place. False when the file cannot be
// written: nothing has changed then, and the set is still the caller's.
[[nodiscard]] bool GameSession_replaceLevelSetAtIndex(GameSession *self, unsigned int index, LevelSetModel *levelSet);

// Records the title that the set now has. Its file keeps its name. False when the list cannot be saved: the title then
// lasts beyond this run only if a later save succeeds.
bool GameSession_levelSetNameUpdated(GameSession *self, unsigned int index);
