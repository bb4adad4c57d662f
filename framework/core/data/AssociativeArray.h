#pragma once

#include "framework/core/data/DataValue.h"

// An ordered list of pairs whose keys may repeat. It keeps copies of its keys and disposes its values.
// Pointers into it hold until it next gains or loses a pair.
struct AssociativeArray {
    size_t count;
    size_t allocatedCount;
    char **keys;
    DataValue *values;
};

inline constexpr size_t ASSOCIATIVE_ARRAY_KEY_NOT_FOUND = SIZE_MAX;

AssociativeArray *associativeArrayCreate();
// Further keys and values follow in turn, up to a null key.
AssociativeArray *associativeArrayCreateWithKeysAndValues(const char *key, DataValue value, ...);
AssociativeArray *associativeArrayCopy(const AssociativeArray *array);
void associativeArrayDispose(AssociativeArray *array);

// Returns the array's own copy of the key.
const char *associativeArrayAppend(AssociativeArray *array, const char *key, DataValue value);

// With an index out of range these do nothing, and the value stays the caller's.
void associativeArrayInsert(AssociativeArray *array, size_t index, const char *key, DataValue value);
void associativeArrayReplace(AssociativeArray *array, size_t index, const char *key, DataValue value);
void associativeArrayDelete(AssociativeArray *array, size_t index);

// Null, or ASSOCIATIVE_ARRAY_KEY_NOT_FOUND, when there is no such pair.
const char *associativeArrayGetKeyAtIndex(const AssociativeArray *array, size_t index);
DataValue *associativeArrayGetValueAtIndex(const AssociativeArray *array, size_t index);
size_t associativeArrayGetFirstIndexOfKey(const AssociativeArray *array, const char *key);
DataValue *associativeArrayGetFirstValueForKey(const AssociativeArray *array, const char *key);
