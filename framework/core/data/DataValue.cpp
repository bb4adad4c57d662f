/*
 * Wraps numbers, pointers, strings, blobs and containers in one tagged record, whose owned flag
 * decides whether copying and disposing reach the payload. The numeric getters share getNumber,
 * which converts from whatever number is stored, while the other getters give null for a type that
 * does not fit. Copying and disposing a container call back into that container's code, which
 * calls valueCopy or valueDispose for its items, so both work through nested data.
 */
#include "framework/core/data/DataValue.h"

#include "framework/core/data/AssociativeArray.h"
#include "framework/core/data/DataArray.h"
#include "framework/core/data/HashTable.h"
#include "framework/core/utilities/Duplicate.h"
#include "framework/core/utilities/SaturatingCast.h"

namespace {

// Builds a plain pointer value first and then overwrites its type. The payload loses its const
// here because the record has one pointer field for both borrowed and owned data.
DataValue createReference(DataValueType type, const void *payload, bool owned) {
    DataValue result = valueCreatePointer(const_cast<void *>(payload));
    result.type = type;
    result.owned = owned;
    return result;
}

bool hasType(const DataValue *value, DataValueType type) {
    return value != nullptr && value->type == type;
}

template <typename To, typename From>
To convert(From number) {
    // Casting a floating-point number to an integer type that cannot hold it is undefined, hence
    // the saturating cast. Booleans are left out, so that 0.5 still becomes true. Between integer
    // types the plain cast wraps: 300 read as a uint8_t gives 44.
    if constexpr (std::floating_point<From> && std::integral<To> && !std::same_as<To, bool>) {
        return saturatingCast<To>(number);
    } else {
        return static_cast<To>(number);
    }
}

template <typename Number>
Number getNumber(const DataValue *value) {
    switch (value != nullptr ? value->type : DATA_TYPE_NONE) {
    case DATA_TYPE_BOOLEAN:
        return convert<Number>(value->value.boolean);
    case DATA_TYPE_INT8:
        return convert<Number>(value->value.int8);
    case DATA_TYPE_UINT8:
        return convert<Number>(value->value.uint8);
    case DATA_TYPE_INT16:
        return convert<Number>(value->value.int16);
    case DATA_TYPE_UINT16:
        return convert<Number>(value->value.uint16);
    case DATA_TYPE_INT32:
        return convert<Number>(value->value.int32);
    case DATA_TYPE_UINT32:
        return convert<Number>(value->value.uint32);
    case DATA_TYPE_INT64:
        return convert<Number>(value->value.int64);
    case DATA_TYPE_UINT64:
        return convert<Number>(value->value.uint64);
    case DATA_TYPE_FLOAT:
        return convert<Number>(value->value.float32);
    case DATA_TYPE_DOUBLE:
        return convert<Number>(value->value.float64);
    // Null, an empty value and every type that is not a number give 0 or false. A string is not
    // parsed, so "12" gives 0 as well.
    default:
        return {};
    }
}

} // namespace

DataValue valueCreateBoolean(bool value) {
    // The parameter's C++ type is what tells valueCreateScalar which type to record, here and in
    // the functions below, so changing a parameter type changes the stored tag.
    return valueCreateScalar(value);
}

DataValue valueCreateInt8(int8_t value) {
    return valueCreateScalar(value);
}

DataValue valueCreateUInt8(uint8_t value) {
    return valueCreateScalar(value);
}

DataValue valueCreateInt16(int16_t value) {
    return valueCreateScalar(value);
}

DataValue valueCreateUInt16(uint16_t value) {
    return valueCreateScalar(value);
}

DataValue valueCreateInt32(int32_t value) {
    return valueCreateScalar(value);
}

DataValue valueCreateUInt32(uint32_t value) {
    return valueCreateScalar(value);
}

DataValue valueCreateInt64(int64_t value) {
    return valueCreateScalar(value);
}

DataValue valueCreateUInt64(uint64_t value) {
    return valueCreateScalar(value);
}

DataValue valueCreateFloat(float value) {
    return valueCreateScalar(value);
}

DataValue valueCreateDouble(double value) {
    return valueCreateScalar(value);
}

DataValue valueCreatePointer(void *value) {
    return valueCreateScalar(value);
}

// The length counts only when copying, and is an upper limit: "abcdef" with 3 gives "abc", while
// "ab" with 10 gives "ab". Without a copy the whole string is referenced, whatever the length.
// Ownership is a separate choice, so a copy made without it is not freed by valueDispose.
DataValue valueCreateString(const char *string, size_t length, bool takeOwnership, bool copy) {
    if (copy && string != nullptr) {
        string = duplicateText({string, length == DATA_WHOLE_STRING ? strlen(string) : strnlen(string, length)});
    }
    return createReference(DATA_TYPE_STRING, string, takeOwnership);
}

DataValue valueCreateBlob(const void *bytes, size_t length, bool takeOwnership, bool copy) {
    if (copy) {
        bytes = duplicateItems(static_cast<const char *>(bytes), length);
    }
    DataValue result = createReference(DATA_TYPE_BLOB, bytes, takeOwnership);
    // Unlike a string, a blob has no terminator to find its end by, so valueCopy and valueGetBlob
    // rely on this length.
    result.blobLength = length;
    return result;
}

DataValue valueCreateHashTable(HashTable *table, bool takeOwnership, bool copy) {
    return createReference(DATA_TYPE_HASH_TABLE, copy ? hashCopy(table) : table, takeOwnership);
}

DataValue valueCreateArray(DataArray *array, bool takeOwnership, bool copy) {
    return createReference(DATA_TYPE_ARRAY, copy ? arrayCopy(array) : array, takeOwnership);
}

DataValue valueCreateAssociativeArray(AssociativeArray *array, bool takeOwnership, bool copy) {
    return createReference(DATA_TYPE_ASSOCIATIVE_ARRAY, copy ? associativeArrayCopy(array) : array, takeOwnership);
}

// The value must not be null. A borrowed payload is shared with the copy, and whoever owns it must
// outlive both. An owned one is duplicated, and the copy owns its duplicate, so each can be
// disposed on its own.
DataValue valueCopy(const DataValue *value) {
    if (!value->owned) {
        return *value;
    }
    switch (value->type) {
    case DATA_TYPE_STRING:
        return valueCreateString(value->value.string, DATA_WHOLE_STRING, true, true);
    case DATA_TYPE_BLOB:
        return valueCreateBlob(value->value.blob, value->blobLength, true, true);
    case DATA_TYPE_HASH_TABLE:
        return valueCreateHashTable(value->value.hashTable, true, true);
    case DATA_TYPE_ARRAY:
        return valueCreateArray(value->value.array, true, true);
    case DATA_TYPE_ASSOCIATIVE_ARRAY:
        return valueCreateAssociativeArray(value->value.associativeArray, true, true);
    default:
        return *value;
    }
}

void valueDispose(DataValue *value) {
    if (value == nullptr || !value->owned) {
        return;
    }
    switch (value->type) {
    case DATA_TYPE_STRING:
    case DATA_TYPE_BLOB:
        // An owned string or blob must come from malloc or a relative of it, even when it was
        // handed over without a copy.
        free(value->value.pointer);
        break;
    case DATA_TYPE_HASH_TABLE:
        hashDispose(value->value.hashTable);
        break;
    case DATA_TYPE_ARRAY:
        arrayDispose(value->value.array);
        break;
    case DATA_TYPE_ASSOCIATIVE_ARRAY:
        associativeArrayDispose(value->value.associativeArray);
        break;
    default:
        break;
    }
    // A second call on this record then does nothing, and the getters find no payload. Other
    // records copied from it by plain assignment are not reset and still hold the old pointer.
    value->type = DATA_TYPE_NONE;
    value->owned = false;
}

bool valueGetBoolean(const DataValue *value) {
    return getNumber<bool>(value);
}

int8_t valueGetInt8(const DataValue *value) {
    return getNumber<int8_t>(value);
}

uint8_t valueGetUInt8(const DataValue *value) {
    return getNumber<uint8_t>(value);
}

int16_t valueGetInt16(const DataValue *value) {
    return getNumber<int16_t>(value);
}

uint16_t valueGetUInt16(const DataValue *value) {
    return getNumber<uint16_t>(value);
}

int32_t valueGetInt32(const DataValue *value) {
    return getNumber<int32_t>(value);
}

uint32_t valueGetUInt32(const DataValue *value) {
    return getNumber<uint32_t>(value);
}

int64_t valueGetInt64(const DataValue *value) {
    return getNumber<int64_t>(value);
}

uint64_t valueGetUInt64(const DataValue *value) {
    return getNumber<uint64_t>(value);
}

float valueGetFloat(const DataValue *value) {
    return getNumber<float>(value);
}

double valueGetDouble(const DataValue *value) {
    return getNumber<double>(value);
}

void *valueGetPointer(const DataValue *value) {
    // This relies on the enumeration keeping the types with a pointer payload together, from the
    // plain pointer to the associative array. A type added between them would count as a pointer
    // too.
    bool isPointer = value != nullptr && value->type >= DATA_TYPE_POINTER && value->type <= DATA_TYPE_ASSOCIATIVE_ARRAY;
    return isPointer ? value->value.pointer : nullptr;
}

// Numbers are not turned into text but give null. The result is the stored pointer itself, so an
// owned string is gone once the value is disposed.
const char *valueGetString(const DataValue *value) {
    return hasType(value, DATA_TYPE_STRING) ? value->value.string : nullptr;
}

// A string passes as a blob as well, its length without the terminator, so "abc" gives 3. When the
// result is null, outLength keeps its former content.
const void *valueGetBlob(const DataValue *value, size_t *outLength) {
    const char *string = valueGetString(value);
    if (string == nullptr && !hasType(value, DATA_TYPE_BLOB)) {
        return nullptr;
    }
    if (outLength != nullptr) {
        *outLength = string != nullptr ? strlen(string) : value->blobLength;
    }
    return value->value.pointer;
}

// This and the two getters below hand out the container itself, not a copy, so changes to it show
// in the value.
HashTable *valueGetHashTable(const DataValue *value) {
    return hasType(value, DATA_TYPE_HASH_TABLE) ? value->value.hashTable : nullptr;
}

DataArray *valueGetArray(const DataValue *value) {
    return hasType(value, DATA_TYPE_ARRAY) ? value->value.array : nullptr;
}

AssociativeArray *valueGetAssociativeArray(const DataValue *value) {
    return hasType(value, DATA_TYPE_ASSOCIATIVE_ARRAY) ? value->value.associativeArray : nullptr;
}
