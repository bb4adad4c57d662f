/*
 * Stores values under string keys in an array of buckets, each a list that is searched from front
 * to back. A key's hash modulo the bucket count picks its bucket, so a change of that count means
 * placing the entries anew. Insertion copies the key and takes the value over, while deletion and
 * disposal release both. The table grows but does not shrink, and keyCount has to match the
 * entries actually held.
 */
#include "framework/core/data/HashTable.h"

#include "framework/core/utilities/Duplicate.h"
#include "framework/core/utilities/GrowingList.h"
#include "framework/core/utilities/Lookup3.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <span>

namespace {

// Bucket counts. Entry k lies just above 2 to the power k + 3.
constexpr size_t primes[] = {11,       19,       37,       67,        131,       283,       521,
                             1033,     2053,     4099,     8219,      16427,     32771,     65581,
                             131101,   262147,   524309,   1048583,   2097169,   4194319,   8388617,
                             16777259, 33554467, 67108879, 134217757, 268435459, 536870923, 1073741909};

// The table grows once it holds more whole keys per bucket than this.
constexpr size_t MAX_LOAD = 5;

// The prime at each index lies above the limit tested there, so the result exceeds `wanted`: 12 is
// not below 8 but is below 16, which gives 19. Past the last prime, `wanted` itself serves as the
// count.
size_t bucketCountAbove(size_t wanted) {
    for (size_t index = 0; index < std::size(primes); index++) {
        if (wanted < size_t{8} << index) {
            return primes[index];
        }
    }
    fprintf(stderr, "Warning: Hash table grew too large; ran out of precomputed primes! size = %u\n",
            static_cast<unsigned>(wanted));
    return wanted;
}

HashTableBucket *createBuckets(size_t count) {
    HashTableBucket *buckets = nullptr;
    resizeList(buckets, count);
    std::fill_n(buckets, count, HashTableBucket{});
    return buckets;
}

void freeBuckets(const HashTable *table) {
    for (const HashTableBucket &bucket : std::span(table->buckets, table->bucketCount)) {
        free(bucket.entries);
    }
    free(table->buckets);
}

HashTableBucket &bucketFor(const HashTable *table, const char *key) {
    // The seed, the primes and the load limit together decide the order of the keys, so changing
    // one of them can reorder saved files.
    return table->buckets[hashlittle(key, strlen(key), 0) % table->bucketCount];
}

HashTableEntry *findEntry(const HashTableBucket &bucket, const char *key) {
    for (HashTableEntry &entry : std::span(bucket.entries, bucket.count)) {
        if (strcmp(entry.key, key) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

// Takes over the key pointer as it is and leaves keyCount alone, so that grow can use it for
// entries already counted. It does not look for duplicates; hashSet does that first.
void appendEntry(HashTable *table, HashTableEntry entry) {
    HashTableBucket &bucket = bucketFor(table, entry.key);
    appendToList(bucket.entries, bucket.count, bucket.allocatedCount, entry);
}

void disposeEntry(char *key, DataValue &value) {
    free(key);
    valueDispose(&value);
}

void grow(HashTable *table) {
    HashTable old = *table;
    table->bucketCount = bucketCountAbove(old.bucketCount + 1);
    table->buckets = createBuckets(table->bucketCount);
    // Keys and values move over as they are, so only the old bucket lists may be freed afterwards;
    // disposing the entries would destroy what the new buckets hold.
    hashForEach(&old, [table](char *key, DataValue value) { appendEntry(table, {key, value}); });
    freeBuckets(&old);
}

// Reports the first sign that the table's records disagree.
bool checkKeys(const HashTable *table) {
    size_t position = 0;
    for (const HashTableBucket &bucket : std::span(table->buckets, table->bucketCount)) {
        for (const HashTableEntry &entry : std::span(bucket.entries, bucket.count)) {
            // Stops at the first surplus entry, because hashGetKeys sizes its list by keyCount and
            // would write past the end.
            if (position == table->keyCount) {
                fputs("Internal error: Hash table's key count is less than its actual number of keys!\n", stderr);
                return false;
            }
            if (entry.key == nullptr) {
                fprintf(stderr, "Internal error: Key %zu is NULL!\n", position);
                return false;
            }
            position++;
        }
    }
    if (position < table->keyCount) {
        fputs("Internal error: Hash table's key count is greater than its actual number of keys!\n", stderr);
        return false;
    }
    return true;
}

} // namespace

HashTable *hashCreate() {
    HashTable *table = duplicateRecord(HashTable{.bucketCount = primes[0]});
    table->buckets = createBuckets(table->bucketCount);
    return table;
}

HashTable *hashCreateWithKeysAndValues(const char *key, DataValue value, ...) {
    HashTable *table = hashCreate();
    // The first key is not tested and must not be null; only a later one can end the list.
    hashSet(table, key, value);
    va_list others;
    va_start(others, value);
    while (const char *nextKey = va_arg(others, const char *)) {
        hashSet(table, nextKey, va_arg(others, DataValue));
    }
    va_end(others);
    return table;
}

HashTable *hashCopy(const HashTable *table) {
    HashTable *copy = hashCreate();
    hashForEach(table, [copy](const char *key, const DataValue &value) { hashSet(copy, key, valueCopy(&value)); });
    return copy;
}

void hashDispose(HashTable *table) {
    hashForEach(table, disposeEntry);
    freeBuckets(table);
    free(table);
}

bool hashHas(const HashTable *table, const char *key) {
    return hashGet(table, key) != nullptr;
}

DataValue *hashGet(const HashTable *table, const char *key) {
    HashTableEntry *entry = findEntry(bucketFor(table, key), key);
    return entry != nullptr ? &entry->value : nullptr;
}

void hashSet(HashTable *table, const char *key, DataValue value) {
    // An entry keeps its copy of the key, which may be the very pointer passed in.
    if (DataValue *stored = hashGet(table, key)) {
        // The new value must not rely on storage that the old one owns, since that is released
        // first.
        valueDispose(stored);
        *stored = value;
        return;
    }
    // The division drops the remainder: with 11 buckets, 65 keys give 5 and 66 give 6, so adding
    // the 67th key grows the table. This has to precede appendEntry, which picks the bucket by the
    // current count.
    if (table->keyCount / table->bucketCount > MAX_LOAD) {
        grow(table);
    }
    appendEntry(table, {duplicateText(key), value});
    table->keyCount++;
}

bool hashDelete(HashTable *table, const char *key) {
    HashTableBucket &bucket = bucketFor(table, key);
    HashTableEntry *entry = findEntry(bucket, key);
    if (entry == nullptr) {
        return false;
    }
    // The entry is disposed while it still stands at this address, before the removal. `key` is
    // not read again, so it may be the table's own pointer from hashGetKeys.
    disposeEntry(entry->key, entry->value);
    removeFromList(bucket.entries, bucket.count, entry - bucket.entries);
    table->keyCount--;
    return true;
}

size_t hashGetCount(const HashTable *table) {
    return table->keyCount;
}

const char **hashGetKeys(const HashTable *table, size_t *outCount) {
    // When the check fails, `outCount` is left untouched.
    if (!checkKeys(table)) {
        return nullptr;
    }
    const char **keys = nullptr;
    resizeList(keys, table->keyCount);
    size_t count = 0;
    hashForEach(table, [&](const char *key, const DataValue &) { keys[count++] = key; });
    if (outCount != nullptr) {
        *outCount = count;
    }
    return keys;
}
