#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

struct AssociativeArray;
struct DataArray;
struct HashTable;

enum DataValueType : int {
    DATA_TYPE_NONE = -1, // a disposed value, or the end of a list of values
    DATA_TYPE_BOOLEAN,
    DATA_TYPE_INT8,
    DATA_TYPE_UINT8,
    DATA_TYPE_INT16,
    DATA_TYPE_UINT16,
    DATA_TYPE_INT32,
    DATA_TYPE_UINT32,
    DATA_TYPE_INT64,
    DATA_TYPE_UINT64,
    DATA_TYPE_FLOAT,
    DATA_TYPE_DOUBLE,
    DATA_TYPE_POINTER, // never owned, never encoded
    DATA_TYPE_STRING,
    DATA_TYPE_BLOB,
    DATA_TYPE_HASH_TABLE,
    DATA_TYPE_ARRAY,
    DATA_TYPE_ASSOCIATIVE_ARRAY
};

// A tagged value, passed by value. Storing one in a container moves it in: the container disposes it.
struct DataValue {
    union {
        bool boolean;
        int8_t int8;
        uint8_t uint8;
        int16_t int16;
        uint16_t uint16;
        int32_t int32;
        uint32_t uint32;
        int64_t int64;
        uint64_t uint64;
        float float32;
        double float64;
        void *pointer;
        char *string;
        void *blob;
        HashTable *hashTable;
        DataArray *array;
        AssociativeArray *associativeArray;
    } value;
    size_t blobLength;
    DataValueType type;
    bool owned; // valueDispose frees the string, blob or container, and valueCopy copies it deeply
};

// As the length of a string: it ends at its terminator.
inline constexpr size_t DATA_WHOLE_STRING = SIZE_MAX;

DataValue valueCreateBoolean(bool value);
DataValue valueCreateInt8(int8_t value);
DataValue valueCreateUInt8(uint8_t value);
DataValue valueCreateInt16(int16_t value);
DataValue valueCreateUInt16(uint16_t value);
DataValue valueCreateInt32(int32_t value);
DataValue valueCreateUInt32(uint32_t value);
DataValue valueCreateInt64(int64_t value);
DataValue valueCreateUInt64(uint64_t value);
DataValue valueCreateFloat(float value);
DataValue valueCreateDouble(double value);
DataValue valueCreatePointer(void *value);

// With both flags the value keeps a private copy, with `takeOwnership` alone it adopts the caller's allocation (from
// malloc or a create function), and with neither it borrows.
DataValue valueCreateString(const char *string, size_t length, bool takeOwnership, bool copy);
DataValue valueCreateBlob(const void *bytes, size_t length, bool takeOwnership, bool copy);
DataValue valueCreateHashTable(HashTable *table, bool takeOwnership, bool copy);
DataValue valueCreateArray(DataArray *array, bool takeOwnership, bool copy);
DataValue valueCreateAssociativeArray(AssociativeArray *array, bool takeOwnership, bool copy);

// What is owned is copied deeply; what is borrowed stays borrowed.
DataValue valueCopy(const DataValue *value);
// Does nothing to null or to a value that is not owned.
void valueDispose(DataValue *value);

// Any number or boolean converts as by a cast, except that a floating value saturates and NaN gives the integer 0.
// Null and the other types give 0.
bool valueGetBoolean(const DataValue *value);
int8_t valueGetInt8(const DataValue *value);
uint8_t valueGetUInt8(const DataValue *value);
int16_t valueGetInt16(const DataValue *value);
uint16_t valueGetUInt16(const DataValue *value);
int32_t valueGetInt32(const DataValue *value);
uint32_t valueGetUInt32(const DataValue *value);
int64_t valueGetInt64(const DataValue *value);
uint64_t valueGetUInt64(const DataValue *value);
float valueGetFloat(const DataValue *value);
double valueGetDouble(const DataValue *value);

// Null for null and for a value of another type. Strings, blobs and containers also pass as pointers, and strings as
// blobs. `outLength` may be null.
void *valueGetPointer(const DataValue *value);
const char *valueGetString(const DataValue *value);
const void *valueGetBlob(const DataValue *value, size_t *outLength);
HashTable *valueGetHashTable(const DataValue *value);
DataArray *valueGetArray(const DataValue *value);
AssociativeArray *valueGetAssociativeArray(const DataValue *value);

// The tag of each scalar type, for code that is written once for all of them.
template <typename Scalar>
inline constexpr DataValueType DATA_TYPE_OF = DATA_TYPE_NONE;
// clang-format off
template <> inline constexpr DataValueType DATA_TYPE_OF<bool> = DATA_TYPE_BOOLEAN;
template <> inline constexpr DataValueType DATA_TYPE_OF<int8_t> = DATA_TYPE_INT8;
template <> inline constexpr DataValueType DATA_TYPE_OF<uint8_t> = DATA_TYPE_UINT8;
template <> inline constexpr DataValueType DATA_TYPE_OF<int16_t> = DATA_TYPE_INT16;
template <> inline constexpr DataValueType DATA_TYPE_OF<uint16_t> = DATA_TYPE_UINT16;
template <> inline constexpr DataValueType DATA_TYPE_OF<int32_t> = DATA_TYPE_INT32;
template <> inline constexpr DataValueType DATA_TYPE_OF<uint32_t> = DATA_TYPE_UINT32;
template <> inline constexpr DataValueType DATA_TYPE_OF<int64_t> = DATA_TYPE_INT64;
template <> inline constexpr DataValueType DATA_TYPE_OF<uint64_t> = DATA_TYPE_UINT64;
template <> inline constexpr DataValueType DATA_TYPE_OF<float> = DATA_TYPE_FLOAT;
template <> inline constexpr DataValueType DATA_TYPE_OF<double> = DATA_TYPE_DOUBLE;
template <> inline constexpr DataValueType DATA_TYPE_OF<void *> = DATA_TYPE_POINTER;
// clang-format on

template <typename Scalar>
DataValue valueCreateScalar(Scalar scalar) {
    static_assert(DATA_TYPE_OF<Scalar> != DATA_TYPE_NONE);
    DataValue result;
    memset(&result, 0, sizeof(result));
    memcpy(&result.value, &scalar, sizeof(scalar));
    result.type = DATA_TYPE_OF<Scalar>;
    return result;
}
