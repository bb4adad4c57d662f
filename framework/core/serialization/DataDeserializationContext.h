/*
 * Declares a reader for a tree of data values, together with the state of its cursor. Init points
 * the base's operations at the functions below, which can also be called by name. Values are read
 * through readValue, which finds them and checks their type, while the begin and end functions
 * change `current`, `index` and the stack together.
 */
#pragma once

#include "framework/core/data/DataValue.h"
#include "framework/core/serialization/DeserializationContext.h"

// Reads, once, a tree like those that DataSerializationContext writes. Types must match exactly: no number is
// converted. The tree stays the caller's, and the strings and blobs that are read point into it.
struct DataDeserializationContext : DeserializationContext {
    struct Position {
        DataValue *container;
        size_t index;
    };

    // A copy of the caller's record. `current` points here while the root is the innermost
    // container, so the context must not be copied or moved while it is open.
    DataValue root;
    DataValue *current; // the innermost open container, or null
    size_t index;       // of an array's next element, or a dictionary's next key
    // Zero while the root is the innermost open container, and also before it is begun and after
    // it is closed.
    size_t stackCount;
    Position *stack; // the containers around `current`, outermost first
    bool finished;   // the root has been closed
};

// Copies the record but not what it points to, so the tree must stay alive for as long as the
// context reads it.
DataDeserializationContext *DataDeserializationContext_create(DataValue value);
bool DataDeserializationContext_init(DataDeserializationContext *self, DataValue value);
void DataDeserializationContext_dispose(TorvoObject *object);

void DataDeserializationContext_beginStructure(DeserializationContext *context, const char *key);
size_t DataDeserializationContext_beginDictionary(DeserializationContext *context, const char *key);
size_t DataDeserializationContext_beginArray(DeserializationContext *context, const char *key);
void DataDeserializationContext_endStructure(DeserializationContext *context);
void DataDeserializationContext_endDictionary(DeserializationContext *context);
void DataDeserializationContext_endArray(DeserializationContext *context);
// After `key` come the pairs that the stored number is checked against. A failed check gives 0.
int DataDeserializationContext_readEnumeration(DeserializationContext *context, const char *key, ...);
uint64_t DataDeserializationContext_readBitfield(DeserializationContext *context, const char *key,
                                                 const BitNames &names);
const char *DataDeserializationContext_readString(DeserializationContext *context, const char *key);
const void *DataDeserializationContext_readBlob(DeserializationContext *context, const char *key, size_t *outLength);
// Pass the returned pointer itself as the key of the next read: a copy of its text would select
// the first of several equal keys.
const char *DataDeserializationContext_readNextDictionaryKey(DeserializationContext *context);
bool DataDeserializationContext_hasDictionaryKey(DeserializationContext *context, const char *key);

// The value that a read addresses. Fails and gives null unless there is one of that type.
DataValue *DataDeserializationContext_readValue(DeserializationContext *context, const char *key, DataValueType type);

// The type is checked before the bytes are copied. Asking for an int8_t where an int32 of 5 is
// stored fails and gives 0, not 5.
template <typename Number>
Number DataDeserializationContext_readNumber(DeserializationContext *context, const char *key) {
    Number number = {};
    if (const DataValue *value = DataDeserializationContext_readValue(context, key, DATA_TYPE_OF<Number>)) {
        memcpy(&number, &value->value, sizeof(number));
    }
    return number;
}

// Constant function pointers that name the reader for one number type, so that callers needn't
// write the template argument.
inline constexpr auto DataDeserializationContext_readBoolean = DataDeserializationContext_readNumber<bool>;
inline constexpr auto DataDeserializationContext_readInt8 = DataDeserializationContext_readNumber<int8_t>;
inline constexpr auto DataDeserializationContext_readUInt8 = DataDeserializationContext_readNumber<uint8_t>;
inline constexpr auto DataDeserializationContext_readInt16 = DataDeserializationContext_readNumber<int16_t>;
inline constexpr auto DataDeserializationContext_readUInt16 = DataDeserializationContext_readNumber<uint16_t>;
inline constexpr auto DataDeserializationContext_readInt32 = DataDeserializationContext_readNumber<int32_t>;
inline constexpr auto DataDeserializationContext_readUInt32 = DataDeserializationContext_readNumber<uint32_t>;
inline constexpr auto DataDeserializationContext_readInt64 = DataDeserializationContext_readNumber<int64_t>;
inline constexpr auto DataDeserializationContext_readUInt64 = DataDeserializationContext_readNumber<uint64_t>;
inline constexpr auto DataDeserializationContext_readFloat = DataDeserializationContext_readNumber<float>;
inline constexpr auto DataDeserializationContext_readDouble = DataDeserializationContext_readNumber<double>;
// The same for bitfields: each binds readBitfield, which returns 64 bits, to one result type.
inline constexpr auto DataDeserializationContext_readBitfield8 =
    DeserializationContext_readBitfield<DataDeserializationContext_readBitfield, uint8_t>;
inline constexpr auto DataDeserializationContext_readBitfield16 =
    DeserializationContext_readBitfield<DataDeserializationContext_readBitfield, uint16_t>;
inline constexpr auto DataDeserializationContext_readBitfield32 =
    DeserializationContext_readBitfield<DataDeserializationContext_readBitfield, uint32_t>;
inline constexpr auto DataDeserializationContext_readBitfield64 =
    DeserializationContext_readBitfield<DataDeserializationContext_readBitfield, uint64_t>;
