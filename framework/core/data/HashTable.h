#pragma once

#include "framework/core/data/DataValue.h"

struct HashTableEntry {
    char *key;
    DataValue value;
};

struct HashTableBucket {
    size_t count;
    size_t allocatedCount;
    HashTableEntry *entries; // in order of arrival
};

// One value for each string key. The table keeps copies of its keys and disposes its values.
// Pointers into it hold until it next gains or loses a key.
struct HashTable {
    size_t bucketCount;
    HashTableBucket *buckets;
    size_t keyCount;
};

HashTable *hashCreate();
// Further keys and values follow in turn, up to a null key.
HashTable *hashCreateWithKeysAndValues(const char *key, DataValue value, ...);
HashTable *hashCopy(const HashTable *table);
void hashDispose(HashTable *table);

bool hashHas(const HashTable *table, const char *key);
// Null when the key is absent.
DataValue *hashGet(const HashTable *table, const char *key);
void hashSet(HashTable *table, const char *key, DataValue value);
// False when the key is absent.
bool hashDelete(HashTable *table, const char *key);
size_t hashGetCount(const HashTable *table);

// The keys, bucket by bucket: an order that is the same on every build, and shows in saved files.
// The caller frees the list, but not the keys. `outCount` may be null.
const char **hashGetKeys(const HashTable *table, size_t *outCount);

// Calls `visit(key, value)` for each entry, in the order of hashGetKeys. It must not add or delete keys.
template <typename Visit>
void hashForEach(const HashTable *table, Visit visit) {
    for (size_t bucketIndex = 0; bucketIndex < table->bucketCount; bucketIndex++) {
        const HashTableBucket &bucket = table->buckets[bucketIndex];
        for (size_t index = 0; index < bucket.count; index++) {
            visit(bucket.entries[index].key, bucket.entries[index].value);
        }
    }
}
