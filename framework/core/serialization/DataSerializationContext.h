#pragma once

#include "framework/core/data/DataValue.h"
#include "framework/core/serialization/SerializationContext.h"

// Writes a tree of data values: a structure becomes a HashTable, a dictionary an AssociativeArray and an array a
// DataArray. Enumerations and bitfields are stored as numbers, without their names.
struct DataSerializationContext : SerializationContext {
    DataValue root;
    DataValue *current; // the innermost open container, or null
    size_t stackCount;
    DataValue **stack; // the containers around `current`, outermost first
    bool finished;     // the root has been closed
};

DataSerializationContext *DataSerializationContext_create();
bool DataSerializationContext_init(DataSerializationContext *self);
// Never frees the tree: take the result first.
void DataSerializationContext_dispose(TorvoObject *object);

// The finished tree, or null. Copy the record out of the context: the copy owns the tree.
DataValue *DataSerializationContext_result(DataSerializationContext *self);

void DataSerializationContext_beginStructure(SerializationContext *context, const char *key);
void DataSerializationContext_beginDictionary(SerializationContext *context, const char *key);
void DataSerializationContext_beginArray(SerializationContext *context, const char *key);
void DataSerializationContext_endStructure(SerializationContext *context);
void DataSerializationContext_endDictionary(SerializationContext *context);
void DataSerializationContext_endArray(SerializationContext *context);
void DataSerializationContext_writeEnumeration(SerializationContext *context, const char *key, int value, ...);
void DataSerializationContext_writeBitfield(SerializationContext *context, const char *key, uint64_t value,
                                            const BitNames &names);
void DataSerializationContext_writeString(SerializationContext *context, const char *key, const char *string);
void DataSerializationContext_writeBlob(SerializationContext *context, const char *key, const void *bytes,
                                        size_t length);

// Moves `value` into the open container, or disposes it and fails.
void DataSerializationContext_writeValue(SerializationContext *context, const char *key, DataValue value);

template <typename Number>
void DataSerializationContext_writeNumber(SerializationContext *context, const char *key, Number value) {
    DataSerializationContext_writeValue(context, key, valueCreateScalar(value));
}

inline constexpr auto DataSerializationContext_writeBoolean = DataSerializationContext_writeNumber<bool>;
inline constexpr auto DataSerializationContext_writeInt8 = DataSerializationContext_writeNumber<int8_t>;
inline constexpr auto DataSerializationContext_writeUInt8 = DataSerializationContext_writeNumber<uint8_t>;
inline constexpr auto DataSerializationContext_writeInt16 = DataSerializationContext_writeNumber<int16_t>;
inline constexpr auto DataSerializationContext_writeUInt16 = DataSerializationContext_writeNumber<uint16_t>;
inline constexpr auto DataSerializationContext_writeInt32 = DataSerializationContext_writeNumber<int32_t>;
inline constexpr auto DataSerializationContext_writeUInt32 = DataSerializationContext_writeNumber<uint32_t>;
inline constexpr auto DataSerializationContext_writeInt64 = DataSerializationContext_writeNumber<int64_t>;
inline constexpr auto DataSerializationContext_writeUInt64 = DataSerializationContext_writeNumber<uint64_t>;
inline constexpr auto DataSerializationContext_writeFloat = DataSerializationContext_writeNumber<float>;
inline constexpr auto DataSerializationContext_writeDouble = DataSerializationContext_writeNumber<double>;
inline constexpr auto DataSerializationContext_writeBitfield8 =
    SerializationContext_writeBitfield<DataSerializationContext_writeBitfield, uint8_t>;
inline constexpr auto DataSerializationContext_writeBitfield16 =
    SerializationContext_writeBitfield<DataSerializationContext_writeBitfield, uint16_t>;
inline constexpr auto DataSerializationContext_writeBitfield32 =
    SerializationContext_writeBitfield<DataSerializationContext_writeBitfield, uint32_t>;
inline constexpr auto DataSerializationContext_writeBitfield64 =
    SerializationContext_writeBitfield<DataSerializationContext_writeBitfield, uint64_t>;
