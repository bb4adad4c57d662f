/*
 * Keeps keys and values in two parallel lists, where one index names both halves of a pair and a
 * single count and capacity serve both. Whatever adds, moves or removes an entry must therefore do
 * the same to both lists. Insertion and both ways of creating a filled array go through
 * associativeArrayAppend, which duplicates the key but takes the value as it is. Lookup by key is
 * a linear scan.
 */
#include "framework/core/data/AssociativeArray.h"

#include "framework/core/utilities/Duplicate.h"
#include "framework/core/utilities/GrowingList.h"

#include <cstdarg>

namespace {

void disposePair(AssociativeArray *array, size_t index) {
    valueDispose(&array->values[index]);
    free(array->keys[index]);
}

} // namespace

AssociativeArray *associativeArrayCreate() {
    return duplicateRecord(AssociativeArray{});
}

AssociativeArray *associativeArrayCreateWithKeysAndValues(const char *key, DataValue value, ...) {
    AssociativeArray *array = associativeArrayCreate();
    associativeArrayAppend(array, key, value);
    va_list others;
    va_start(others, value);
    // A key is read before its value, so the closing null needs no value after it. The first key
    // is not tested.
    while (const char *nextKey = va_arg(others, const char *)) {
        associativeArrayAppend(array, nextKey, va_arg(others, DataValue));
    }
    va_end(others);
    return array;
}

AssociativeArray *associativeArrayCopy(const AssociativeArray *array) {
    AssociativeArray *copy = associativeArrayCreate();
    for (size_t index = 0; index < array->count; index++) {
        // Append duplicates the key by itself, but the value needs valueCopy, or both arrays would
        // dispose the same payload.
        associativeArrayAppend(copy, array->keys[index], valueCopy(&array->values[index]));
    }
    return copy;
}

void associativeArrayDispose(AssociativeArray *array) {
    for (size_t index = 0; index < array->count; index++) {
        disposePair(array, index);
    }
    free(array->keys);
    free(array->values);
    free(array);
}

const char *associativeArrayAppend(AssociativeArray *array, const char *key, DataValue value) {
    // The two lists share their counts, so only one of them may move the counts on.
    size_t count = array->count;
    // Both lists must see the same old capacity, or the second would not know that it has to grow
    // too.
    size_t allocatedCount = array->allocatedCount;
    appendToList(array->values, count, allocatedCount, value);
    return appendToList(array->keys, array->count, array->allocatedCount, duplicateText(key));
}

void associativeArrayInsert(AssociativeArray *array, size_t index, const char *key, DataValue value) {
    if (index <= array->count) {
        // The old count is the index at which the new pair lands. Inserting d at 1 into a, b, c
        // first gives a, b, c, d, and the rotation then gives a, d, b, c. With the index equal to
        // the count, the rotation moves nothing.
        size_t last = array->count;
        associativeArrayAppend(array, key, value);
        std::rotate(array->keys + index, array->keys + last, array->keys + array->count);
        std::rotate(array->values + index, array->values + last, array->values + array->count);
    }
}

void associativeArrayReplace(AssociativeArray *array, size_t index, const char *key, DataValue value) {
    if (index < array->count) {
        char *keyCopy = duplicateText(key); // first, as `key` may belong to the pair that goes
        disposePair(array, index);
        array->keys[index] = keyCopy;
        array->values[index] = value;
    }
}

void associativeArrayDelete(AssociativeArray *array, size_t index) {
    if (index < array->count) {
        disposePair(array, index);
        // The values are removed against a copy of the count, so that the keys' removal still
        // starts from the old count.
        size_t count = array->count;
        removeFromList(array->values, count, index);
        removeFromList(array->keys, array->count, index);
    }
}

const char *associativeArrayGetKeyAtIndex(const AssociativeArray *array, size_t index) {
    return index < array->count ? array->keys[index] : nullptr;
}

DataValue *associativeArrayGetValueAtIndex(const AssociativeArray *array, size_t index) {
    return index < array->count ? &array->values[index] : nullptr;
}

// Of several pairs with the same key, the one with the lowest index wins.
size_t associativeArrayGetFirstIndexOfKey(const AssociativeArray *array, const char *key) {
    for (size_t index = 0; index < array->count; index++) {
        if (strcmp(array->keys[index], key) == 0) {
            return index;
        }
    }
    return ASSOCIATIVE_ARRAY_KEY_NOT_FOUND;
}

DataValue *associativeArrayGetFirstValueForKey(const AssociativeArray *array, const char *key) {
    // The not-found index is SIZE_MAX, which is never below the count, so a missing key comes out
    // as null.
    return associativeArrayGetValueAtIndex(array, associativeArrayGetFirstIndexOfKey(array, key));
}
