/*
 * Keeps a process-wide hash table of texts and gives out one address for each. A lookup hashes the
 * text, picks a bucket and searches it, and a text that is not found is added to that same bucket.
 * Nothing is removed, which is what lets callers keep and compare the pointers freely.
 */
#include "framework/core/object/Atom.h"

#include "framework/core/object/LockHooks.h"
#include "framework/core/utilities/GrowingList.h"
#include "framework/core/utilities/Lookup3.h"

#include <cstdio>
#include <cstring>
#include <span>

namespace {

constexpr size_t BUCKET_COUNT = 1024;

struct AtomEntry {
    const char *string;
    uint32_t hash;
};

struct AtomBucket {
    size_t count;
    size_t allocatedCount;
    AtomEntry *entries;
};

AtomBucket atomBuckets[BUCKET_COUNT];
LockHooks registryLock;

uint32_t hashOf(const char *string) {
    return hashlittle(string, strlen(string), 0);
}

Atom findAtom(const char *string, uint32_t hash) {
    const AtomBucket &bucket = atomBuckets[hash % BUCKET_COUNT];
    for (const AtomEntry &entry : std::span(bucket.entries, bucket.count)) {
        // Comparing the full hash first spares a strcmp for most texts that merely share a bucket.
        if (entry.hash == hash && strcmp(entry.string, string) == 0) {
            return entry.string;
        }
    }
    return nullptr;
}

Atom addAtom(const char *string, uint32_t hash) {
    AtomBucket &bucket = atomBuckets[hash % BUCKET_COUNT];
    // Growing the list moves the entries but not the texts they point to, so atoms already given
    // out stay valid.
    return appendToList(bucket.entries, bucket.count, bucket.allocatedCount, {string, hash}).string;
}

} // namespace

Atom Atom_fromString(const char *string) {
    if (string == nullptr) {
        return nullptr;
    }
    uint32_t hash = hashOf(string);
    // Held across both the search and the addition, or two threads could each add the same text.
    HeldLock held(registryLock);
    Atom known = findAtom(string, hash);
    return known != nullptr ? known : addAtom(strdup(string), hash);
}

void Atom_registerStaticAddress(const char *string) {
    uint32_t hash = hashOf(string);
    HeldLock held(registryLock);
    // An atom already given out cannot be moved to the new address, and a second entry would give
    // equal texts different pointers.
    if (Atom known = findAtom(string, hash)) {
        fprintf(stderr,
                "ERROR: Atom_registerStaticAddress called with string \"%s\" at address %p, which is already "
                "registered at address %p\n",
                string, static_cast<const void *>(string), static_cast<const void *>(known));
        fflush(stderr); // Windows buffers it when it is redirected
        abort();
    }
    addAtom(string, hash);
}

void Atom_initMutex(void *(*create)(), void (*lock)(void *mutex), void (*unlock)(void *mutex)) {
    registryLock.install(create, lock, unlock);
}
