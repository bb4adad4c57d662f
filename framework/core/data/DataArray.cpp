/*
 * Keeps a growing list of values that belong to the array from the moment they are stored.
 * Creation from arguments, copying and insertion all go through arrayAppend, which stores the
 * value without copying its payload. Replacing, deleting and disposing release the old payloads
 * through valueDispose.
 */
#include "framework/core/data/DataArray.h"

#include "framework/core/utilities/Duplicate.h"
#include "framework/core/utilities/GrowingList.h"

#include <cstdarg>

DataArray *arrayCreate() {
    return duplicateRecord(DataArray{});
}

DataArray *_arrayCreateWithValues(DataValue first, ...) { // NOLINT(bugprone-reserved-identifier)
    DataArray *array = arrayCreate();
    va_list others;
    va_start(others, first);
    DataValue value = first;
    // The first value goes in untested. Each later one is tested before it is appended, so the end
    // marker is not stored.
    do {
        arrayAppend(array, value);
        value = va_arg(others, DataValue);
    } while (value.type != DATA_TYPE_NONE);
    va_end(others);
    return array;
}

DataArray *arrayCopy(const DataArray *array) {
    DataArray *copy = arrayCreate();
    for (size_t index = 0; index < array->count; index++) {
        arrayAppend(copy, valueCopy(&array->values[index]));
    }
    return copy;
}

void arrayDispose(DataArray *array) {
    for (size_t index = 0; index < array->count; index++) {
        valueDispose(&array->values[index]);
    }
    free(array->values);
    free(array);
}

void arrayAppend(DataArray *array, DataValue value) {
    appendToList(array->values, array->count, array->allocatedCount, value);
}

void arrayInsert(DataArray *array, size_t index, DataValue value) {
    if (index <= array->count) {
        arrayAppend(array, value);
        // The new value sits last and is rotated into place: 9 inserted at 1 into 5, 6, 7 goes
        // from 5, 6, 7, 9 to 5, 9, 6, 7.
        std::rotate(array->values + index, array->values + array->count - 1, array->values + array->count);
    }
}

void arrayReplace(DataArray *array, size_t index, DataValue value) {
    if (index < array->count) {
        // The old payload goes first, so the new value must not depend on it.
        valueDispose(&array->values[index]);
        array->values[index] = value;
    }
}

void arrayDelete(DataArray *array, size_t index) {
    if (index < array->count) {
        valueDispose(&array->values[index]);
        removeFromList(array->values, array->count, index);
    }
}

DataValue *arrayGet(const DataArray *array, size_t index) {
    return index < array->count ? &array->values[index] : nullptr;
}
