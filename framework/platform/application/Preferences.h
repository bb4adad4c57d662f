#pragma once

#include "framework/core/data/DataValue.h"
#include "framework/core/object/EventDispatcher.h"
#include "framework/core/object/TorvoObject.h"

#include <cstddef>

// The name of the change event (pass it through Atom_fromString). It is dispatched by every Preferences_set, before the
// value is stored, and also when the value is the same as before.
inline constexpr char PREFERENCES_EVENT_VALUE_CHANGED[] = "PREFERENCES_EVENT_VALUE_CHANGED";

// Borrows all that it points to, for the time of the dispatch.
struct PreferencesValueChangedEvent {
    const char *name;
    DataValue value;
    DataValue previousValue; // for a new name: all zero, with the type of `value`
};

// A table of named values. Reading and writing the file is the owner's business.
struct Preferences : TorvoObject {
    HashTable *values;
    EventDispatcher *eventDispatcher;
};

Preferences *Preferences_create();
bool Preferences_init(Preferences *self);
void Preferences_dispose(TorvoObject *object);

// Stores a valueCopy of the value; the caller keeps its own.
void Preferences_set(Preferences *self, const char *name, DataValue value);

// Null when the name is absent. Don't keep the pointer across a Preferences_set.
DataValue *Preferences_get(Preferences *self, const char *name);

// Sets every key of the table, which stays the caller's.
void Preferences_import(Preferences *self, HashTable *table);

// A deep copy, for the caller to dispose.
HashTable *Preferences_export(Preferences *self);

// The path of a file in the per-user folder, cut to `maxLength` - 1 characters and always terminated.
void Preferences_getFilePath(const char *fileName, char *outPath, size_t maxLength);
