#include "framework/platform/application/Preferences.h"

#include "framework/core/data/HashTable.h"
#include "framework/core/utilities/SafeStrings.h"
#include "framework/platform/shell/UserFolder.h"

namespace {

DataValue zeroOfType(DataValueType type) {
    DataValue zero;
    memset(&zero, 0, sizeof(zero));
    zero.type = type;
    return zero;
}

void Preferences_getFilePathPrivate(const char *fileName, char *outPath, size_t maxLength) {
    snprintf_safe(outPath, maxLength, "%s/%s", userDataFolder().c_str(), fileName);
}

} // namespace

Preferences *Preferences_create() {
    return createObject(Preferences_init);
}

bool Preferences_init(Preferences *self) {
    TorvoObject_init(self);
    self->dispose = Preferences_dispose;
    self->values = hashCreate();
    self->eventDispatcher = EventDispatcher_create();
    return true;
}

void Preferences_dispose(TorvoObject *object) {
    auto *self = static_cast<Preferences *>(object);
    hashDispose(self->values);
    disposeObject(self->eventDispatcher);
    TorvoObject_dispose(self);
}

void Preferences_set(Preferences *self, const char *name, DataValue value) {
    const DataValue *stored = Preferences_get(self, name);
    PreferencesValueChangedEvent event = {name, value, stored != nullptr ? *stored : zeroOfType(value.type)};
    EventDispatcher_dispatchEvent(self->eventDispatcher, Atom_fromString(PREFERENCES_EVENT_VALUE_CHANGED), &event);
    hashSet(self->values, name, valueCopy(&value));
}

DataValue *Preferences_get(Preferences *self, const char *name) {
    return hashGet(self->values, name);
}

void Preferences_import(Preferences *self, HashTable *table) {
    hashForEach(table, [self](const char *name, const DataValue &value) { Preferences_set(self, name, value); });
}

HashTable *Preferences_export(Preferences *self) {
    return hashCopy(self->values);
}

void Preferences_getFilePath(const char *fileName, char *outPath, size_t maxLength) {
    Preferences_getFilePathPrivate(fileName, outPath, maxLength);
}
