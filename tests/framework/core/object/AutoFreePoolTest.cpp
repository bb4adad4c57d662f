/*
 * Exercises the stack of pools: what emptying and popping run, and what is printed when the stack
 * is full or has run out. The pools are shared by the whole process, so each test must cope with
 * what an earlier one left.
 */
#include "framework/core/object/AutoFreePool.h"

#include "tests/support/Output.h"

namespace {

void count(void *counter) {
    ++*static_cast<int *>(counter);
}

// Adds to the pool while it is being emptied; the new callback and the malloc block must go in the
// same pass.
void queueMore(void *counter) {
    AutoFreePool_addCallback(count, counter);
    AutoFreePool_add(malloc(1));
}

} // namespace

TEST(AutoFreePool, EmptiesOnlyTheTopPoolWithWhatItsCallbacksQueue) {
    int outer = 0;
    int inner = 0;
    AutoFreePool_addCallback(count, &outer);
    AutoFreePool_push();
    AutoFreePool_addCallback(queueMore, &inner);
    AutoFreePool_empty();
    EXPECT_EQ(inner, 1);

    AutoFreePool_addCallback(queueMore, &inner);
    AutoFreePool_pop();
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(outer, 0);

    AutoFreePool_empty();
    // A second pass proves that a callback runs once and is then forgotten.
    AutoFreePool_empty();
    EXPECT_EQ(outer, 1);
}

TEST(AutoFreePool, WarnsAtBothEndsOfItsStack) {
    errorsOf(AutoFreePool_pop); // the pool that an earlier test may have begun
    auto sixteenTimes = [](void (*operation)()) {
        return errorsOf([operation] {
            for (int time = 0; time < 16; time++) {
                operation();
            }
        });
    };
    // All sixteen pushes fit. The next one is refused and adds nothing, so sixteen pops balance
    // the stack and the seventeenth underflows.
    EXPECT_EQ(sixteenTimes(AutoFreePool_push), "");
    EXPECT_EQ(errorsOf(AutoFreePool_push),
              "Warning: AutoFreePool maximum stack depth (16) exceeded; couldn't push another pool as requested\n");
    EXPECT_EQ(sixteenTimes(AutoFreePool_pop), "");
    EXPECT_EQ(errorsOf(AutoFreePool_pop),
              "Warning: AutoFreePool stack underflow; you've popped more times than you've pushed\n");
}
