/*
 * Runs the shell's threads, mutexes and semaphores for real. resultOf runs a function on a new
 * thread and hands back its exit code, which lets a test ask what another thread sees, as canLock
 * does with a mutex that the test itself holds.
 */
#include "framework/platform/shell/ShellThreads.h"

#include <gtest/gtest.h>

namespace {

int resultOf(int (*function)(void *), void *context) {
    ShellThread thread = Shell_createThread(function, context);
    int result = Shell_joinThread(thread);
    Shell_detachThread(thread);
    return result;
}

int canLock(void *mutex) {
    bool locked = Shell_tryLockMutex(mutex);
    if (locked) {
        Shell_unlockMutex(mutex);
    }
    return locked;
}

} // namespace

TEST(ShellThreadsTest, EveryHandleOfAThreadGivesItsExitCode) {
    ShellThread own = nullptr;
    auto leaveEarly = [](void *handle) -> int {
        *static_cast<ShellThread *>(handle) = Shell_getCurrentThread();
        Shell_exitThread(42);
    };
    EXPECT_EQ(resultOf(leaveEarly, &own), 42);
    // resultOf has already joined and detached the creator's handle, yet the handle that the
    // thread took of itself still gives 42, as often as it is asked.
    EXPECT_EQ(Shell_joinThread(own), 42);
    EXPECT_EQ(Shell_joinThread(own), 42);
    Shell_detachThread(own);
    EXPECT_EQ(Shell_joinThread(nullptr), -1);
}

TEST(ShellThreadsTest, AMutexKeepsOthersOutUntilEveryLockIsUndone) {
    ShellMutex mutex = Shell_createMutex();
    Shell_lockMutex(mutex);
    EXPECT_TRUE(Shell_tryLockMutex(mutex));
    Shell_unlockMutex(mutex);
    // Two locks less one unlock leave one, so the other thread must still fail.
    EXPECT_EQ(resultOf(canLock, mutex), 0);
    Shell_unlockMutex(mutex);
    EXPECT_EQ(resultOf(canLock, mutex), 1);
    Shell_disposeMutex(mutex);
}

TEST(ShellThreadsTest, ADetachedThreadWakesAWaiter) {
    ShellSemaphore semaphore = Shell_createSemaphore(0);
    EXPECT_FALSE(Shell_tryWaitSemaphore(semaphore));
    auto post = [](void *posted) {
        Shell_postSemaphore(posted);
        return 0;
    };
    Shell_detachThread(Shell_createThread(post, semaphore));
    // No handle is left to join, so the semaphore alone tells that the thread has run.
    Shell_waitSemaphore(semaphore);
    EXPECT_FALSE(Shell_tryWaitSemaphore(semaphore));
    Shell_disposeSemaphore(semaphore);
}

TEST(ShellThreadsTest, ASemaphoreCountsNoHigherThanItsLimit) {
    ShellSemaphore semaphore = Shell_createSemaphore(100000);
    Shell_postSemaphore(semaphore);
    int count = 0;
    while (Shell_tryWaitSemaphore(semaphore)) {
        count++;
    }
    // The 100000 asked for is cut to 32767, and the post adds nothing.
    EXPECT_EQ(count, 32767);
    Shell_disposeSemaphore(semaphore);
}
