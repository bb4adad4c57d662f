/*
 * Walks a finished tree of data values with a cursor: `current` is the open container and `index`
 * the place in it. To open a nested container, begin finds it through readValue, pushes the outer
 * position and moves in; the matching end pops that position. Values are read through readValue
 * too, which finds them by position in an array and by key elsewhere, then checks the type. The
 * root must be begun before anything is read, and closing it finishes the context for good. A
 * failure is reported through Serialization_fail, and the read gives null or zero.
 */
#include "framework/core/serialization/DataDeserializationContext.h"

#include "framework/core/data/AssociativeArray.h"
#include "framework/core/data/DataArray.h"
#include "framework/core/data/HashTable.h"
#include "framework/core/utilities/GrowingList.h"

namespace {

// Returns nullptr_t so that a failure can be returned as any pointer type, or share a conditional
// expression with one.
std::nullptr_t fail(DeserializationContext *context, SerializationError error) {
    Serialization_fail(context, error);
    return nullptr;
}

// One of the dictionary's own key pointers selects its own pair, so that each value of a repeated key can be read.
DataValue *findPair(const AssociativeArray *dictionary, const char *key) {
    char **keysEnd = dictionary->keys + dictionary->count;
    // Compares pointers, not text. With the keys "a", "b", "a", the pointer keys[2] selects
    // values[2], while an "a" held elsewhere is looked up by name and gives the first pair.
    char **ownKey = std::find(dictionary->keys, keysEnd, key);
    return ownKey != keysEnd ? &dictionary->values[ownKey - dictionary->keys]
                             : associativeArrayGetFirstValueForKey(dictionary, key);
}

DataValue *findValue(DataDeserializationContext *self, const char *key) {
    if (self->current == nullptr) {
        return fail(self, SERIALIZATION_ERROR_NO_OPEN_CONTAINER);
    }
    // An array ignores the key and hands out its elements in order. The index moves on here,
    // before readValue checks the type, so a read of the wrong type still uses up the element.
    if (const DataArray *array = valueGetArray(self->current)) {
        return self->index < array->count ? arrayGet(array, self->index++)
                                          : fail(self, SERIALIZATION_ERROR_CONTAINER_EXHAUSTED);
    }
    if (key == nullptr) {
        return fail(self, SERIALIZATION_ERROR_NULL_KEY);
    }
    const HashTable *structure = valueGetHashTable(self->current);
    DataValue *value =
        structure != nullptr ? hashGet(structure, key) : findPair(valueGetAssociativeArray(self->current), key);
    return value != nullptr ? value : fail(self, SERIALIZATION_ERROR_KEY_NOT_PRESENT);
}

// Returns the container that it opened, or null after a failure.
DataValue *begin(DeserializationContext *context, const char *key, DataValueType type) {
    auto *self = static_cast<DataDeserializationContext *>(context);
    if (self->finished) {
        return fail(self, SERIALIZATION_ERROR_SECOND_ROOT_CONTAINER);
    }
    DataValue *container = &self->root;
    if (self->current != nullptr) {
        container = DataDeserializationContext_readValue(self, key, type);
        if (container == nullptr) {
            return nullptr;
        }
        // The saved index is already past the nested container. In the array [10, [20], 30],
        // opening element 1 saves index 2, so the read after the matching end gives 30.
        appendToList(self->stack, self->stackCount, {self->current, self->index});
    } else if (container->type != type) {
        return fail(self, SERIALIZATION_ERROR_WRONG_DATA_TYPE);
    }
    self->current = container;
    self->index = 0;
    return container;
}

// A surplus or mismatched end reports its error and leaves the position unchanged.
void end(DeserializationContext *context, DataValueType type) {
    auto *self = static_cast<DataDeserializationContext *>(context);
    if (self->current == nullptr) {
        fail(self, SERIALIZATION_ERROR_TOO_MANY_ENDS);
    } else if (self->current->type != type) {
        fail(self, SERIALIZATION_ERROR_MISMATCHED_END);
    } else if (self->stackCount > 0) {
        DataDeserializationContext::Position outer = self->stack[--self->stackCount];
        self->current = outer.container;
        self->index = outer.index;
    } else {
        self->current = nullptr;
        // Closing the root leaves `current` null, just as it was before the first begin. This flag
        // tells the two states apart and makes a later begin fail.
        self->finished = true;
    }
}

// Maps a bitfield's width to the unsigned type that DataSerializationContext stores for it. Widths
// other than 8, 16 and 32 count as 64.
DataValueType bitfieldType(size_t width) {
    switch (width) {
    case 8:
        return DATA_TYPE_UINT8;
    case 16:
        return DATA_TYPE_UINT16;
    case 32:
        return DATA_TYPE_UINT32;
    default:
        return DATA_TYPE_UINT64;
    }
}

} // namespace

DataDeserializationContext *DataDeserializationContext_create(DataValue value) {
    return createObject(DataDeserializationContext_init, value);
}

// Clears the whole record first, so the caller's storage needn't be zeroed. The base init runs
// before this class's functions are assigned, so that these are the ones that remain.
bool DataDeserializationContext_init(DataDeserializationContext *self, DataValue value) {
    *self = {};
    DeserializationContext_init(self);
    self->dispose = DataDeserializationContext_dispose;
    self->beginStructure = DataDeserializationContext_beginStructure;
    self->beginDictionary = DataDeserializationContext_beginDictionary;
    self->beginArray = DataDeserializationContext_beginArray;
    self->endStructure = DataDeserializationContext_endStructure;
    self->endDictionary = DataDeserializationContext_endDictionary;
    self->endArray = DataDeserializationContext_endArray;
    self->readEnumeration = DataDeserializationContext_readEnumeration;
    self->readString = DataDeserializationContext_readString;
    self->readBlob = DataDeserializationContext_readBlob;
    self->readNextDictionaryKey = DataDeserializationContext_readNextDictionaryKey;
    self->hasDictionaryKey = DataDeserializationContext_hasDictionaryKey;
    // The lambda's argument matters for its type alone: called with an int8_t, it returns the
    // address of readNumber<int8_t>.
    DeserializationContext_setNumberOperations(
        self, []<typename Number>(Number) { return &DataDeserializationContext_readNumber<Number>; });
    DeserializationContext_setBitfieldOperations<DataDeserializationContext_readBitfield>(self);
    self->root = value;
    return true;
}

void DataDeserializationContext_dispose(TorvoObject *object) {
    free(static_cast<DataDeserializationContext *>(object)->stack);
    DeserializationContext_dispose(object);
}

void DataDeserializationContext_beginStructure(DeserializationContext *context, const char *key) {
    begin(context, key, DATA_TYPE_HASH_TABLE);
}

size_t DataDeserializationContext_beginDictionary(DeserializationContext *context, const char *key) {
    const AssociativeArray *dictionary = valueGetAssociativeArray(begin(context, key, DATA_TYPE_ASSOCIATIVE_ARRAY));
    // Zero stands for an empty dictionary as well as for a failed begin, so the count alone can't
    // tell them apart.
    return dictionary != nullptr ? dictionary->count : 0;
}

size_t DataDeserializationContext_beginArray(DeserializationContext *context, const char *key) {
    const DataArray *array = valueGetArray(begin(context, key, DATA_TYPE_ARRAY));
    return array != nullptr ? array->count : 0;
}

void DataDeserializationContext_endStructure(DeserializationContext *context) {
    end(context, DATA_TYPE_HASH_TABLE);
}

void DataDeserializationContext_endDictionary(DeserializationContext *context) {
    end(context, DATA_TYPE_ASSOCIATIVE_ARRAY);
}

void DataDeserializationContext_endArray(DeserializationContext *context) {
    end(context, DATA_TYPE_ARRAY);
}

int DataDeserializationContext_readEnumeration(DeserializationContext *context, const char *key, ...) {
    // Enumerations are stored as int32, so another integer type is refused even if its number
    // would fit.
    const DataValue *value = DataDeserializationContext_readValue(context, key, DATA_TYPE_INT32);
    if (value == nullptr) {
        return 0;
    }
    va_list pairs;
    va_start(pairs, key);
    int status = Serialization_checkEnumerationErrors(value->value.int32, pairs);
    va_end(pairs);
    return Serialization_require(context, status) ? value->value.int32 : 0;
}

uint64_t DataDeserializationContext_readBitfield(DeserializationContext *context, const char *key,
                                                 const BitNames &names) {
    const DataValue *value = DataDeserializationContext_readValue(context, key, bitfieldType(names.width));
    if (value == nullptr) {
        return 0;
    }
    uint64_t bits = valueGetUInt64(value);
    return Serialization_require(context, Serialization_checkBitfieldErrors(bits, names)) ? bits : 0;
}

const char *DataDeserializationContext_readString(DeserializationContext *context, const char *key) {
    const DataValue *value = DataDeserializationContext_readValue(context, key, DATA_TYPE_STRING);
    // A value typed as a string but holding a null pointer is reported as a wrong type, so that
    // null isn't returned without an error.
    if (value != nullptr && value->value.string == nullptr) {
        return fail(context, SERIALIZATION_ERROR_WRONG_DATA_TYPE);
    }
    return valueGetString(value);
}

const void *DataDeserializationContext_readBlob(DeserializationContext *context, const char *key, size_t *outLength) {
    return valueGetBlob(DataDeserializationContext_readValue(context, key, DATA_TYPE_BLOB), outLength);
}

const char *DataDeserializationContext_readNextDictionaryKey(DeserializationContext *context) {
    auto *self = static_cast<DataDeserializationContext *>(context);
    const AssociativeArray *dictionary = valueGetAssociativeArray(self->current);
    if (dictionary == nullptr) {
        return fail(self, SERIALIZATION_ERROR_INCORRECT_API_USAGE);
    }
    if (self->index >= dictionary->count) {
        return fail(self, SERIALIZATION_ERROR_CONTAINER_EXHAUSTED);
    }
    // Gives out the dictionary's own pointer, which is what lets findPair choose the right one of
    // several equal keys.
    return dictionary->keys[self->index++];
}

bool DataDeserializationContext_hasDictionaryKey(DeserializationContext *context, const char *key) {
    auto *self = static_cast<DataDeserializationContext *>(context);
    const AssociativeArray *dictionary = valueGetAssociativeArray(self->current);
    if (dictionary == nullptr || key == nullptr) {
        fail(self, dictionary == nullptr ? SERIALIZATION_ERROR_INCORRECT_API_USAGE : SERIALIZATION_ERROR_NULL_KEY);
        return false;
    }
    // Leaves the index alone, and an absent key is no error here, unlike in a read.
    return associativeArrayGetFirstValueForKey(dictionary, key) != nullptr;
}

DataValue *DataDeserializationContext_readValue(DeserializationContext *context, const char *key, DataValueType type) {
    DataValue *value = findValue(static_cast<DataDeserializationContext *>(context), key);
    // A null value has already been reported by findValue, so just the type mismatch is reported
    // here.
    if (value != nullptr && value->type != type) {
        return fail(context, SERIALIZATION_ERROR_WRONG_DATA_TYPE);
    }
    return value;
}
