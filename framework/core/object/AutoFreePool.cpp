/*
 * Puts off freeing memory and running callbacks until a pool is emptied or popped. The pools form
 * one stack for the whole process, not one for each thread, and additions go to the top pool.
 * `poolStackDepth` is the index of that pool, so it is NO_POOL when there is none.
 */
#include "framework/core/object/AutoFreePool.h"

#include "framework/core/object/LockHooks.h"
#include "framework/core/utilities/GrowingList.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr int POOL_COUNT_MAX = 16;
constexpr int NO_POOL = -1;

struct QueuedCall {
    void (*callback)(void *context);
    void *context;
};

struct Pool {
    uint32_t addressCount;
    uint32_t addressAllocatedCount;
    void **addresses;
    uint32_t callbackCount;
    uint32_t callbackAllocatedCount;
    QueuedCall *callbacks;
};

Pool poolStack[POOL_COUNT_MAX];
int poolStackDepth = NO_POOL;
LockHooks stackLock;

// Makes a first pool when there is none, so additions work without a push.
Pool &topPool() {
    if (poolStackDepth == NO_POOL) {
        poolStack[++poolStackDepth] = {};
    }
    return poolStack[poolStackDepth];
}

void emptyPool(Pool &pool) {
    // Addresses are freed before the callbacks run, so a callback must not use memory queued in
    // the same pool. Addresses that a callback adds wait for the next emptying.
    std::for_each_n(pool.addresses, pool.addressCount, free);
    pool.addressCount = 0;
    // By index: a call may queue more calls, which moves the list.
    for (uint32_t index = 0; index < pool.callbackCount; index++) {
        pool.callbacks[index].callback(pool.callbacks[index].context);
    }
    pool.callbackCount = 0;
}

} // namespace

void AutoFreePool_push() {
    HeldLock held(stackLock);
    if (poolStackDepth + 1 == POOL_COUNT_MAX) {
        fprintf(stderr,
                "Warning: AutoFreePool maximum stack depth (%d) exceeded; couldn't push another pool as requested\n",
                POOL_COUNT_MAX);
        return;
    }
    // A pop leaves freed list pointers in its slot, so the slot is cleared before it is used
    // again.
    poolStack[++poolStackDepth] = {};
}

void AutoFreePool_pop() {
    HeldLock held(stackLock);
    if (poolStackDepth == NO_POOL) {
        fprintf(stderr, "Warning: AutoFreePool stack underflow; you've popped more times than you've pushed\n");
        return;
    }
    Pool &pool = topPool();
    // What the last calls queue has no later emptying to wait for.
    while (pool.addressCount > 0 || pool.callbackCount > 0) {
        emptyPool(pool);
    }
    free(pool.addresses);
    free(pool.callbacks);
    poolStackDepth--;
}

void *AutoFreePool_add(void *address) {
    HeldLock held(stackLock);
    Pool &pool = topPool();
    return appendToList(pool.addresses, pool.addressCount, pool.addressAllocatedCount, address);
}

void AutoFreePool_addCallback(void (*callback)(void *context), void *context) {
    HeldLock held(stackLock);
    Pool &pool = topPool();
    appendToList(pool.callbacks, pool.callbackCount, pool.callbackAllocatedCount, {callback, context});
}

void AutoFreePool_empty() {
    HeldLock held(stackLock);
    if (poolStackDepth != NO_POOL) {
        // The lists keep their storage for reuse; only a pop frees it.
        emptyPool(topPool());
    }
}

// Callbacks run while the lock is held, and one that queues more work takes it again, so the same
// thread must be able to lock the mutex twice.
void AutoFreePool_initMutex(void *(*create)(), void (*lock)(void *mutex), void (*unlock)(void *mutex)) {
    stackLock.install(create, lock, unlock);
}
