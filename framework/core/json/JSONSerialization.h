#pragma once

// What the JSON writer and reader share.

#include "framework/core/json/JSONNode.h"

#include <bit>
#include <concepts>
#include <limits>

// Status codes beside those of SerializationError.
enum JSONSerializationError : int {
    JSON_SERIALIZATION_ERROR_DUPLICATE_STRUCTURE_KEY = 101,
    JSON_SERIALIZATION_ERROR_PARSE_FAILED,
    JSON_SERIALIZATION_ERROR_TOO_MANY_BITS,
    JSON_SERIALIZATION_ERROR_INCOMPLETE, // only in a JSONEmitFailure, never a status
    JSON_SERIALIZATION_ERROR_ARRAY_NOT_FULLY_READ,
};

// The message for a code of either family.
const char *JSONSerialization_errorString(int status);

// What a container was begun as. Structures and dictionaries are both JSON objects.
enum JSONContainerKind : int32_t {
    JSON_CONTAINER_ARRAY,
    JSON_CONTAINER_STRUCTURE,
    JSON_CONTAINER_DICTIONARY,
};

inline JSONNodeType JSONSerialization_nodeType(JSONContainerKind kind) {
    return kind == JSON_CONTAINER_ARRAY ? JSON_TYPE_ARRAY : JSON_TYPE_OBJECT;
}

// The index of an object's first member with the key, both taken as zero-terminated; the count when there is none.
size_t JSONSerialization_memberIndex(const JSONNode *object, const char *key);

template <typename Number>
concept Integer64 = std::integral<Number> && sizeof(Number) == sizeof(int64_t);

// A 64-bit integer travels as a number when a double holds it exactly, and otherwise as a string of digits.
// Its significant bits are counted, because on i386 a conversion to double and back may skip the rounding.
template <Integer64 Integer>
bool JSONSerialization_travelsAsNumber(Integer value) {
    const auto bits = static_cast<uint64_t>(value);
    const uint64_t magnitude = value > 0 ? bits : 0 - bits;
    const int significantBits = 64 - std::countl_zero(magnitude) - std::countr_zero(magnitude);
    return significantBits <= std::numeric_limits<double>::digits;
}
