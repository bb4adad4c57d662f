/*
 * Builds data values in one expression and turns them into text, so that a test can compare a
 * whole tree with a single string. The builders return plain values that own their contents:
 * either another builder takes them as an item, or a HeldValue disposes them at the end of the
 * test.
 */
#pragma once

#include "framework/core/data/AssociativeArray.h"
#include "framework/core/data/DataArray.h"
#include "framework/core/data/HashTable.h"

#include <string>

// Disposes a value at the end of a test.
struct HeldValue : DataValue {
    // Left implicit so that a builder's result can initialize a held value directly.
    HeldValue(DataValue held) : DataValue(held) {}
    // Two holders of the same contents would dispose them twice.
    HeldValue(const HeldValue &) = delete;
    ~HeldValue() { valueDispose(this); }
};

inline DataValue ownedText(const char *text) {
    return valueCreateString(text, DATA_WHOLE_STRING, true, true);
}

// These take their arguments as the create functions do, without the terminator.
template <typename... Arguments>
DataValue structureOf(Arguments... arguments) {
    // Appends the null that ends the list of pairs. The new table is owned but not copied, so
    // disposing the value disposes the table.
    return valueCreateHashTable(hashCreateWithKeysAndValues(arguments..., nullptr), true, false);
}

template <typename... Arguments>
DataValue dictionaryOf(Arguments... arguments) {
    return valueCreateAssociativeArray(associativeArrayCreateWithKeysAndValues(arguments..., nullptr), true, false);
}

template <typename... Arguments>
DataValue arrayOf(Arguments... arguments) {
    // The items are passed as whole values, so a special value ends the list instead of a null
    // pointer.
    return valueCreateArray(_arrayCreateWithValues(arguments..., DATA_ARRAY_END), true, false);
}

// A whole tree as text, types included: {structure}, (dictionary), [array], <blob>, a bare string, u8:3.
inline std::string describe(const DataValue &value) {
    std::string items;
    auto add = [&](const std::string &label, const DataValue &item) {
        // Calls describe again for nested values, and puts a space before each item but the first.
        items += (items.empty() ? "" : " ") + label + describe(item);
    };
    switch (value.type) {
    case DATA_TYPE_HASH_TABLE:
        hashForEach(value.value.hashTable,
                    [&](const std::string &key, const DataValue &item) { add(key + "=", item); });
        return "{" + items + "}";
    case DATA_TYPE_ASSOCIATIVE_ARRAY:
        // An index past the end gives a null key, which ends the loop.
        for (size_t index = 0; const char *key = associativeArrayGetKeyAtIndex(value.value.associativeArray, index);
             index++) {
            add(std::string(key) + "=", *associativeArrayGetValueAtIndex(value.value.associativeArray, index));
        }
        return "(" + items + ")";
    case DATA_TYPE_ARRAY:
        for (size_t index = 0; const DataValue *item = arrayGet(value.value.array, index); index++) {
            add("", *item);
        }
        return "[" + items + "]";
    case DATA_TYPE_STRING:
        return value.value.string;
    case DATA_TYPE_BLOB:
        // Built with the length, as a blob may contain zero bytes and need not end in one.
        return "<" + std::string(static_cast<const char *>(value.value.blob), value.blobLength) + ">";
    case DATA_TYPE_BOOLEAN:
        return value.value.boolean ? "true" : "false";
    case DATA_TYPE_FLOAT:
    case DATA_TYPE_DOUBLE:
        // Floating values print with six decimals, so 0.25 as a double gives f64:0.250000.
        return (value.type == DATA_TYPE_FLOAT ? "f32:" : "f64:") + std::to_string(valueGetDouble(&value));
    case DATA_TYPE_UINT64:
        // Kept apart from the default case, which reads through a signed 64-bit integer that
        // cannot hold the upper half of this range.
        return "u64:" + std::to_string(value.value.uint64);
    case DATA_TYPE_POINTER:
    case DATA_TYPE_NONE:
        return "?";
    default:
        // Indexed by the distance from DATA_TYPE_INT8, so the order must match the enumeration:
        // one step further gives u8. A type added among these needs a name here.
        constexpr const char *NAMES[] = {"i8:", "u8:", "i16:", "u16:", "i32:", "u32:", "i64:"};
        return NAMES[value.type - DATA_TYPE_INT8] + std::to_string(valueGetInt64(&value));
    }
}
