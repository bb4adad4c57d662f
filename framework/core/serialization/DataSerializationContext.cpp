/*
 * Builds a tree of data values as the caller writes. A begin function creates an empty container,
 * which becomes the root or is stored in the open container, and `current` then moves into it; the
 * matching end moves back out. Numbers, strings and blobs reach store through writeValue. It
 * places them in `current` and takes ownership of them even when it fails. The root must be begun
 * before anything else is written, and the result is available once the root has been closed.
 */
#include "framework/core/serialization/DataSerializationContext.h"

#include "framework/core/data/AssociativeArray.h"
#include "framework/core/data/DataArray.h"
#include "framework/core/data/HashTable.h"
#include "framework/core/utilities/GrowingList.h"

namespace {

// Disposes a value that has no place in the tree, before the failure can jump away.
void refuse(DataSerializationContext *self, DataValue value, SerializationError error) {
    // `value` is a copy of the record, so the caller's own copy must not be used after this.
    valueDispose(&value);
    Serialization_fail(self, error);
}

// Returns the value as the open container now holds it, or null after a failure.
DataValue *store(DataSerializationContext *self, const char *key, DataValue value) {
    if (self->current == nullptr) {
        refuse(self, value, SERIALIZATION_ERROR_NO_OPEN_CONTAINER);
        return nullptr;
    }
    // Arrays are handled before the key check because their elements need no key; one that is
    // given is ignored.
    if (DataArray *array = valueGetArray(self->current)) {
        arrayAppend(array, value);
        return arrayGet(array, array->count - 1);
    }
    if (key == nullptr) {
        refuse(self, value, SERIALIZATION_ERROR_NULL_KEY);
        return nullptr;
    }
    if (AssociativeArray *dictionary = valueGetAssociativeArray(self->current)) {
        associativeArrayAppend(dictionary, key, value);
        // Fetched by position, not by key: after a second "a" is appended, a lookup by name could
        // give the first pair, and begin would go on to fill the wrong container.
        return associativeArrayGetValueAtIndex(dictionary, dictionary->count - 1);
    }
    HashTable *structure = valueGetHashTable(self->current);
    hashSet(structure, key, value);
    // begin needs the address of the stored record, not that of the local `value`.
    return hashGet(structure, key);
}

// Only the innermost container ever changes, so the pointers on the stack stay good.
void begin(SerializationContext *context, const char *key, DataValue container) {
    auto *self = static_cast<DataSerializationContext *>(context);
    if (self->finished) {
        refuse(self, container, SERIALIZATION_ERROR_SECOND_ROOT_CONTAINER);
    } else if (self->current == nullptr) {
        self->root = container;
        self->current = &self->root;
    } else if (DataValue *stored = store(self, key, container)) {
        // Pushed once the store has succeeded, so a refused container leaves the position
        // unchanged.
        appendToList(self->stack, self->stackCount, self->current);
        self->current = stored;
    }
}

void end(SerializationContext *context, DataValueType type) {
    auto *self = static_cast<DataSerializationContext *>(context);
    if (self->current == nullptr) {
        Serialization_fail(self, SERIALIZATION_ERROR_TOO_MANY_ENDS);
    } else if (self->current->type != type) {
        Serialization_fail(self, SERIALIZATION_ERROR_MISMATCHED_END);
    } else {
        // Decided before the pop changes the count. With one outer container, the first end sees
        // 1, pops it and leaves 0; the next sees 0, clears `current` and finishes.
        self->finished = self->stackCount == 0;
        self->current = self->finished ? nullptr : self->stack[--self->stackCount];
    }
}

} // namespace

DataSerializationContext *DataSerializationContext_create() {
    return createObject(DataSerializationContext_init);
}

bool DataSerializationContext_init(DataSerializationContext *self) {
    *self = {};
    SerializationContext_init(self);
    self->dispose = DataSerializationContext_dispose;
    self->beginStructure = DataSerializationContext_beginStructure;
    self->beginDictionary = DataSerializationContext_beginDictionary;
    self->beginArray = DataSerializationContext_beginArray;
    self->endStructure = DataSerializationContext_endStructure;
    self->endDictionary = DataSerializationContext_endDictionary;
    self->endArray = DataSerializationContext_endArray;
    self->writeEnumeration = DataSerializationContext_writeEnumeration;
    self->writeString = DataSerializationContext_writeString;
    self->writeBlob = DataSerializationContext_writeBlob;
    SerializationContext_setNumberOperations(
        self, []<typename Number>(Number) { return &DataSerializationContext_writeNumber<Number>; });
    SerializationContext_setBitfieldOperations<DataSerializationContext_writeBitfield>(self);
    // Holds a plain boolean until begin sets the root. The result function doesn't give it out,
    // since `finished` is still false.
    self->root = valueCreateBoolean(false);
    return true;
}

void DataSerializationContext_dispose(TorvoObject *object) {
    // The stack holds pointers to containers, so freeing it leaves the containers themselves in
    // place.
    free(static_cast<DataSerializationContext *>(object)->stack);
    SerializationContext_dispose(object);
}

DataValue *DataSerializationContext_result(DataSerializationContext *self) {
    // This covers a root that was never begun as well as one that is still open. The status is set
    // directly, not through Serialization_fail, so the caller gets null back.
    if (!self->finished) {
        self->status = SERIALIZATION_ERROR_NOTHING_SERIALIZED;
        return nullptr;
    }
    return &self->root;
}

void DataSerializationContext_beginStructure(SerializationContext *context, const char *key) {
    // The table is created before begin checks the state, so begin has to either store it or
    // dispose it.
    begin(context, key, valueCreateHashTable(hashCreate(), true, false));
}

void DataSerializationContext_beginDictionary(SerializationContext *context, const char *key) {
    begin(context, key, valueCreateAssociativeArray(associativeArrayCreate(), true, false));
}

void DataSerializationContext_beginArray(SerializationContext *context, const char *key) {
    begin(context, key, valueCreateArray(arrayCreate(), true, false));
}

void DataSerializationContext_endStructure(SerializationContext *context) {
    end(context, DATA_TYPE_HASH_TABLE);
}

void DataSerializationContext_endDictionary(SerializationContext *context) {
    end(context, DATA_TYPE_ASSOCIATIVE_ARRAY);
}

void DataSerializationContext_endArray(SerializationContext *context) {
    end(context, DATA_TYPE_ARRAY);
}

void DataSerializationContext_writeEnumeration(SerializationContext *context, const char *key, int value, ...) {
    va_list pairs;
    va_start(pairs, value);
    int status = Serialization_checkEnumerationErrors(value, pairs);
    // The list must be ended before Serialization_require, since a failure may leave this function
    // by a jump.
    va_end(pairs);
    if (Serialization_require(context, status)) {
        // Int32 is the type that DataDeserializationContext demands when it reads an enumeration.
        DataSerializationContext_writeInt32(context, key, value);
    }
}

void DataSerializationContext_writeBitfield(SerializationContext *context, const char *key, uint64_t value,
                                            const BitNames &names) {
    // Checked at full width, before the casts below: 0x101 cast to uint8_t would already have
    // become 0x01.
    if (!Serialization_require(context, Serialization_checkBitfieldErrors(value, names))) {
        return;
    }
    switch (names.width) {
    case 8:
        return DataSerializationContext_writeUInt8(context, key, static_cast<uint8_t>(value));
    case 16:
        return DataSerializationContext_writeUInt16(context, key, static_cast<uint16_t>(value));
    case 32:
        return DataSerializationContext_writeUInt32(context, key, static_cast<uint32_t>(value));
    default:
        return DataSerializationContext_writeUInt64(context, key, value);
    }
}

void DataSerializationContext_writeString(SerializationContext *context, const char *key, const char *string) {
    // Checked before valueCreateString, so there is nothing yet to dispose.
    if (string == nullptr) {
        Serialization_fail(context, SERIALIZATION_ERROR_INCORRECT_API_USAGE);
        return;
    }
    DataSerializationContext_writeValue(context, key, valueCreateString(string, DATA_WHOLE_STRING, true, true));
}

void DataSerializationContext_writeBlob(SerializationContext *context, const char *key, const void *bytes,
                                        size_t length) {
    DataSerializationContext_writeValue(context, key, valueCreateBlob(bytes, length, true, true));
}

void DataSerializationContext_writeValue(SerializationContext *context, const char *key, DataValue value) {
    // The returned address matters to begin alone, and store has already reported any failure.
    store(static_cast<DataSerializationContext *>(context), key, value);
}
