/*
 * Installs counting lock functions in the atom table and the pool, then checks that they are
 * created once and that locks and unlocks balance.
 */
#include "framework/core/object/Atom.h"
#include "framework/core/object/AutoFreePool.h"

#include <gtest/gtest.h>

namespace {

struct CountingMutex {
    int created, locked, unlocked;
};

CountingMutex atomMutex, poolMutex;

// The creating function takes no argument, so the template parameter tells it which mutex to hand
// out.
template <CountingMutex &mutex>
void *create() {
    mutex.created++;
    return &mutex;
}

void lock(void *mutex) {
    static_cast<CountingMutex *>(mutex)->locked++;
}

void unlock(void *mutex) {
    static_cast<CountingMutex *>(mutex)->unlocked++;
}

} // namespace

TEST(LockHooks, AreInstalledOnceAndTakenInPairs) {
    for (int round = 0; round < 2; round++) {
        Atom_initMutex(create<atomMutex>, lock, unlock);
        AutoFreePool_initMutex(create<poolMutex>, lock, unlock);
        // The second round takes the path of a known text, which must unlock as well.
        Atom_fromString("new the first time, known the second");
        AutoFreePool_empty();
    }
    for (const CountingMutex &mutex : {atomMutex, poolMutex}) {
        EXPECT_EQ(mutex.created, 1);
        EXPECT_EQ(mutex.locked, 2);
        EXPECT_EQ(mutex.unlocked, 2);
    }
}
