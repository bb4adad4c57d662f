#pragma once

#include "framework/core/data/DataValue.h"

// An ordered list of values, which it disposes. Pointers into it hold until it next gains or loses one.
struct DataArray {
    size_t count;
    size_t allocatedCount;
    DataValue *values;
};

inline constexpr DataValue DATA_ARRAY_END = {.type = DATA_TYPE_NONE};

DataArray *arrayCreate();
// Further values follow, up to DATA_ARRAY_END.
DataArray *_arrayCreateWithValues(DataValue first, ...); // NOLINT(bugprone-reserved-identifier)
DataArray *arrayCopy(const DataArray *array);
void arrayDispose(DataArray *array);

void arrayAppend(DataArray *array, DataValue value);

// With an index out of range these do nothing, and the value stays the caller's.
void arrayInsert(DataArray *array, size_t index, DataValue value);
void arrayReplace(DataArray *array, size_t index, DataValue value);
void arrayDelete(DataArray *array, size_t index);

// Null for an index out of range.
DataValue *arrayGet(const DataArray *array, size_t index);
