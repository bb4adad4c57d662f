/*
 * Loads the preferences from a JSON file and saves them back. Loading sets every switch to its
 * default and then imports the file over that, so whatever the file lacks keeps its default.
 * Saving exports the whole set of preferences and reports any failure in one line.
 */
#include "game/session/PreferencesFile.h"

#include "framework/core/data/HashTable.h"
#include "framework/core/json/JSONDeserializationContext.h"
#include "framework/core/json/JSONSerializationContext.h"
#include "framework/core/serialization/DataValueEncoding.h"
#include "game/session/PlayerFiles.h"
#include "game/session/PreferenceKeys.h"

#include <cstdio>

namespace {

struct Switch {
    const char *key;
    bool isOnByDefault;
};

constexpr Switch SWITCHES[] = {
    {PREFERENCE_PLAY_SOUND, true},       {PREFERENCE_PLAY_MUSIC, true},  {PREFERENCE_INTEGER_SCALE, false},
    {PREFERENCE_LINEAR_FILTER, false},   {PREFERENCE_FULLSCREEN, false}, {PREFERENCE_VSYNC_WINDOW, false},
    {PREFERENCE_VSYNC_FULLSCREEN, true},
};

// They would read as "off", whatever their default.
void dropMistypedSwitches(HashTable *stored) {
    for (const Switch &entry : SWITCHES) {
        const DataValue *value = hashGet(stored, entry.key);
        // A `vsync_fullscreen` stored as the number 1 is dropped, for example, and its default of
        // true stays in force. An absent switch needs nothing.
        if (value != nullptr && value->type != DATA_TYPE_BOOLEAN) {
            hashDelete(stored, entry.key);
        }
    }
}

// A context in error, or contents that are not a hash table, leave the preferences as they were.
void importFile(Preferences *preferences, const char *path) {
    JSONDeserializationContext *context = JSONDeserializationContext_createWithFile(path);
    if (context->status == SERIALIZATION_ERROR_OK) {
        DataValue contents = DataValue_deserialize(context);
        if (HashTable *stored = valueGetHashTable(&contents)) {
            dropMistypedSwitches(stored);
            Preferences_import(preferences, stored);
        }
        valueDispose(&contents);
    }
    disposeObject(context);
}

bool exportFile(Preferences *preferences, const char *path, JSONEmitFailure *outFailure) {
    JSONSerializationContext *context = JSONSerializationContext_create();
    DataValue contents = valueCreateHashTable(Preferences_export(preferences), true, false);
    DataValue_serialize(&contents, context);
    // The contents have been serialized into the context by now, and the writing needs only that.
    valueDispose(&contents);
    const bool written = JSONSerializationContext_writeToFile(context, JSON_TEXT_LAYOUT_MULTILINE, path, outFailure);
    disposeObject(context);
    return written;
}

} // namespace

Preferences *loadPreferences() {
    Preferences *preferences = Preferences_create();
    // This must precede the import, or the defaults would overwrite the player's choices.
    for (const Switch &entry : SWITCHES) {
        Preferences_set(preferences, entry.key, valueCreateBoolean(entry.isOnByDefault));
    }
    if (const std::optional<std::string> path = preferencesPath()) {
        importFile(preferences, path->c_str());
    }
    return preferences;
}

bool savePreferences(Preferences *preferences) {
    // Filled in beforehand for the case without a path, in which exportFile is not called and
    // could not give a reason.
    JSONEmitFailure failure = {.code = JSON_EMIT_ERROR_WRITE_FAILED, .description = "The path is too long"};
    const std::optional<std::string> path = preferencesPath();
    const bool saved = path && exportFile(preferences, path->c_str(), &failure);
    if (!saved) {
        fprintf(stderr, "Error: Couldn't save settings: %s (%d)\n", failure.description, failure.code);
    }
    return saved;
}
