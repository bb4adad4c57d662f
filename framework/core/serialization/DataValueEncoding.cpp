/*
 * Writes a tree of data values through a serialization context and rebuilds one from a
 * deserialization context. Writing goes round from writeBody to writeEntry to writePayload, and
 * back to writeBody for a nested container; readBody, readEntry and readPayload mirror this and
 * carry a depth that bounds the nesting. An encoded value follows the name of its type, and the
 * root's body follows a kind name from ROOT_KINDS. Array elements have no keys to be found by, so
 * both sides must handle them in exactly the same order.
 */
#include "framework/core/serialization/DataValueEncoding.h"

#include "framework/core/data/AssociativeArray.h"
#include "framework/core/data/DataArray.h"
#include "framework/core/data/HashTable.h"

namespace {

constexpr const char *ROOT_KEY = "data";

struct RootKind {
    const char *name;
    DataValueType type;
};

// The names are part of the encoded data: if one changes, data written before reads as an unknown
// kind and is rejected.
constexpr RootKind ROOT_KINDS[] = {
    {"structure", DATA_TYPE_HASH_TABLE},
    {"array", DATA_TYPE_ARRAY},
    {"dictionary", DATA_TYPE_ASSOCIATIVE_ARRAY},
};

// Calls an enumeration operation with `arguments`, followed by the name and value of each type that can be encoded.
template <typename Operation, typename... Arguments>
auto callWithTypeNames(Operation operation, Arguments... arguments) {
    // clang-format off
    return operation(arguments...,
                     "DATA_TYPE_BOOLEAN", DATA_TYPE_BOOLEAN,
                     "DATA_TYPE_INT8", DATA_TYPE_INT8,
                     "DATA_TYPE_UINT8", DATA_TYPE_UINT8,
                     "DATA_TYPE_INT16", DATA_TYPE_INT16,
                     "DATA_TYPE_UINT16", DATA_TYPE_UINT16,
                     "DATA_TYPE_INT32", DATA_TYPE_INT32,
                     "DATA_TYPE_UINT32", DATA_TYPE_UINT32,
                     "DATA_TYPE_INT64", DATA_TYPE_INT64,
                     "DATA_TYPE_UINT64", DATA_TYPE_UINT64,
                     "DATA_TYPE_FLOAT", DATA_TYPE_FLOAT,
                     "DATA_TYPE_DOUBLE", DATA_TYPE_DOUBLE,
                     "DATA_TYPE_STRING", DATA_TYPE_STRING,
                     "DATA_TYPE_BLOB", DATA_TYPE_BLOB,
                     "DATA_TYPE_HASH_TABLE", DATA_TYPE_HASH_TABLE,
                     "DATA_TYPE_ARRAY", DATA_TYPE_ARRAY,
                     "DATA_TYPE_ASSOCIATIVE_ARRAY", DATA_TYPE_ASSOCIATIVE_ARRAY,
                     nullptr);
    // clang-format on
}

void writeBody(SerializationContext *context, const DataValue &container);

// Keys are null because each value goes into an array, where keys are ignored.
void writePayload(SerializationContext *context, const DataValue &value) {
    switch (value.type) {
    case DATA_TYPE_BOOLEAN:
        return context->writeBoolean(context, nullptr, value.value.boolean);
    case DATA_TYPE_INT8:
        return context->writeInt8(context, nullptr, value.value.int8);
    case DATA_TYPE_UINT8:
        return context->writeUInt8(context, nullptr, value.value.uint8);
    case DATA_TYPE_INT16:
        return context->writeInt16(context, nullptr, value.value.int16);
    case DATA_TYPE_UINT16:
        return context->writeUInt16(context, nullptr, value.value.uint16);
    case DATA_TYPE_INT32:
        return context->writeInt32(context, nullptr, value.value.int32);
    case DATA_TYPE_UINT32:
        return context->writeUInt32(context, nullptr, value.value.uint32);
    case DATA_TYPE_INT64:
        return context->writeInt64(context, nullptr, value.value.int64);
    case DATA_TYPE_UINT64:
        return context->writeUInt64(context, nullptr, value.value.uint64);
    case DATA_TYPE_FLOAT:
        return context->writeFloat(context, nullptr, value.value.float32);
    case DATA_TYPE_DOUBLE:
        return context->writeDouble(context, nullptr, value.value.float64);
    case DATA_TYPE_STRING:
        return context->writeString(context, nullptr, value.value.string);
    case DATA_TYPE_BLOB:
        return context->writeBlob(context, nullptr, value.value.blob, value.blobLength);
    default:
        // The container types end up here and become an array nested in the current one. Pointers
        // do not, since writeEntry drops them first.
        return writeBody(context, value);
    }
}

// `key` is null for an element of an array.
void writeEntry(SerializationContext *context, const char *key, const DataValue &value) {
    // This must come before the key is written, or the reader's fixed number of elements per entry
    // would no longer fit. A table with a pointer and a boolean yields three elements: the
    // boolean's key, type and payload.
    if (value.type == DATA_TYPE_POINTER) {
        return;
    }
    if (key != nullptr) {
        context->writeString(context, nullptr, key);
    }
    // The type precedes the payload because readEntry needs it to choose the read operation.
    callWithTypeNames(context->writeEnumeration, context, nullptr, value.type);
    writePayload(context, value);
}

// Entries lie flat in one array, without a wrapper each: a hash table of two numbers gives six
// elements, an array of two numbers gives four. A nested container adds its body as a single
// element.
void writeBody(SerializationContext *context, const DataValue &container) {
    context->beginArray(context, nullptr);
    if (const HashTable *table = valueGetHashTable(&container)) {
        hashForEach(table, [context](const char *key, const DataValue &value) { writeEntry(context, key, value); });
    } else if (const AssociativeArray *pairs = valueGetAssociativeArray(&container)) {
        for (size_t index = 0; index < pairs->count; index++) {
            writeEntry(context, pairs->keys[index], pairs->values[index]);
        }
    } else if (const DataArray *array = valueGetArray(&container)) {
        for (size_t index = 0; index < array->count; index++) {
            writeEntry(context, nullptr, array->values[index]);
        }
    }
    context->endArray(context);
}

// The status keeps a failure through later successes, so this tells whether anything has failed so
// far, not just the last call.
bool hasFailed(const DeserializationContext *context) {
    return context->status != SERIALIZATION_ERROR_OK;
}

// The default also serves DATA_TYPE_NONE, which DataValue_deserialize passes for a root of unknown
// kind.
DataValue createContainer(DataValueType type) {
    switch (type) {
    case DATA_TYPE_HASH_TABLE:
        return valueCreateHashTable(hashCreate(), true, false);
    case DATA_TYPE_ASSOCIATIVE_ARRAY:
        return valueCreateAssociativeArray(associativeArrayCreate(), true, false);
    default:
        return valueCreateArray(arrayCreate(), true, false);
    }
}

// `container` is const and still grows, because the value merely points to its collection. An
// array ignores `key`.
void addToContainer(const DataValue &container, const char *key, DataValue value) {
    if (HashTable *table = valueGetHashTable(&container)) {
        hashSet(table, key, value);
    } else if (AssociativeArray *pairs = valueGetAssociativeArray(&container)) {
        associativeArrayAppend(pairs, key, value);
    } else {
        arrayAppend(valueGetArray(&container), value);
    }
}

// A container comes back empty, with its body still to be read.
DataValue readPayload(DeserializationContext *context, DataValueType type) {
    // A failed read goes unnoticed here. readEntry tests the status once the value has joined its
    // container.
    switch (type) {
    case DATA_TYPE_BOOLEAN:
        return valueCreateBoolean(context->readBoolean(context, nullptr));
    case DATA_TYPE_INT8:
        return valueCreateInt8(context->readInt8(context, nullptr));
    case DATA_TYPE_UINT8:
        return valueCreateUInt8(context->readUInt8(context, nullptr));
    case DATA_TYPE_INT16:
        return valueCreateInt16(context->readInt16(context, nullptr));
    case DATA_TYPE_UINT16:
        return valueCreateUInt16(context->readUInt16(context, nullptr));
    case DATA_TYPE_INT32:
        return valueCreateInt32(context->readInt32(context, nullptr));
    case DATA_TYPE_UINT32:
        return valueCreateUInt32(context->readUInt32(context, nullptr));
    case DATA_TYPE_INT64:
        return valueCreateInt64(context->readInt64(context, nullptr));
    case DATA_TYPE_UINT64:
        return valueCreateUInt64(context->readUInt64(context, nullptr));
    case DATA_TYPE_FLOAT:
        return valueCreateFloat(context->readFloat(context, nullptr));
    case DATA_TYPE_DOUBLE:
        return valueCreateDouble(context->readDouble(context, nullptr));
    case DATA_TYPE_STRING:
        return valueCreateString(context->readString(context, nullptr), DATA_WHOLE_STRING, true, true);
    case DATA_TYPE_BLOB: {
        size_t length = 0;
        const void *bytes = context->readBlob(context, nullptr, &length);
        // A failed read gives null, and the length is then forced to 0 so that the value never
        // claims bytes it lacks.
        return valueCreateBlob(bytes, bytes != nullptr ? length : 0, true, true);
    }
    default:
        // Only container types are left, as each plain type in callWithTypeNames has its own case
        // above.
        return createContainer(type);
    }
}

// `depth` is the level of `container` itself, 1 for the root.
bool readBody(DeserializationContext *context, const DataValue &container, int depth);

// The value joins its container before anything more can fail, so disposing the root always frees all that was built.
bool readEntry(DeserializationContext *context, const DataValue &container, int depth) {
    // An array entry has no key, so a non-null literal takes its place. Null below can then only
    // mean that readString failed.
    const char *key = container.type != DATA_TYPE_ARRAY ? context->readString(context, nullptr) : "";
    if (key == nullptr) {
        return false;
    }
    auto type = static_cast<DataValueType>(callWithTypeNames(context->readEnumeration, context, nullptr));
    // Without a valid type there is no telling which payload to read, so this test cannot wait
    // until after readPayload.
    if (hasFailed(context)) {
        return false;
    }
    DataValue value = readPayload(context, type);
    addToContainer(container, key, value);
    // Relies on the container types being numbered from DATA_TYPE_HASH_TABLE up, with the plain
    // types below it. A new plain type placed after it would be read as a container.
    bool isContainer = type >= DATA_TYPE_HASH_TABLE;
    // The body is filled in through `value` after it was added, so the copy in the parent must
    // refer to the same collection.
    return isContainer ? readBody(context, value, depth + 1) : !hasFailed(context);
}

// Stops at the first failure, and leaves its arrays open then.
bool readBody(DeserializationContext *context, const DataValue &container, int depth) {
    // Level 256 is still read and 257 is refused. This leaves the context's status alone, so
    // callers must heed the returned false.
    if (depth > DATA_VALUE_MAX_DEPTH) {
        return false;
    }
    size_t count = context->beginArray(context, nullptr);
    if (hasFailed(context)) {
        return false;
    }
    size_t elementsPerEntry = container.type == DATA_TYPE_ARRAY ? 2 : 3; // type and payload, perhaps after a key
    // `count` is in elements, not entries: 6 in a hash table means two passes, at 0 and 3. A count
    // of 5 also starts a second pass, which finds no payload and fails.
    for (size_t consumed = 0; consumed < count; consumed += elementsPerEntry) {
        if (!readEntry(context, container, depth)) {
            return false;
        }
    }
    context->endArray(context);
    return !hasFailed(context);
}

// `name` must not be null, which is why the caller tests the status first.
DataValueType typeOfRootKind(const char *name) {
    for (const RootKind &kind : ROOT_KINDS) {
        if (strcmp(kind.name, name) == 0) {
            return kind.type;
        }
    }
    return DATA_TYPE_NONE;
}

} // namespace

// The root array holds two elements, the kind's name and then the body. A type outside ROOT_KINDS
// matches nothing and leaves both out.
void DataValue_serialize(const DataValue *value, SerializationContext *context) {
    context->beginArray(context, ROOT_KEY);
    for (const RootKind &kind : ROOT_KINDS) {
        if (kind.type == value->type) {
            context->writeString(context, nullptr, kind.name);
            writeBody(context, *value);
        }
    }
    context->endArray(context);
}

DataValue DataValue_deserialize(DeserializationContext *context) {
    context->beginArray(context, ROOT_KEY);
    const char *kind = context->readString(context, nullptr);
    if (hasFailed(context)) {
        return valueCreateBoolean(false);
    }

    // The body of an unknown kind is read as an array's, and dropped.
    DataValueType type = typeOfRootKind(kind);
    DataValue root = createContainer(type);
    bool isComplete = readBody(context, root, 1);
    if (isComplete) {
        // After a failure, inner arrays may still be open, and this call would then not pair with
        // the root's begin.
        context->endArray(context);
    }
    // The type needs its own test, since a body of unknown kind can be read without any failure.
    // In that case, as with excessive nesting, the status may still be OK, and only the returned
    // boolean false tells the caller.
    if (!isComplete || hasFailed(context) || type == DATA_TYPE_NONE) {
        valueDispose(&root);
        return valueCreateBoolean(false);
    }
    return root;
}
