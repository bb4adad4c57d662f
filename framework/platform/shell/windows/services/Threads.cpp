/*
 * Wraps Windows threads, mutexes and semaphores as the shell's own handles. A new thread gets its
 * function and context through a small heap block that passes from creator to thread. Waiting
 * never closes a handle: threads are closed by detaching, mutexes and semaphores by disposing.
 */
#include "framework/platform/shell/ShellThreads.h"

#include <algorithm>
#include <windows.h>

namespace {

struct ThreadStart {
    int (*function)(void *context);
    void *context;
};

DWORD WINAPI callThreadFunc(void *argument) {
    // Copied and freed before the call, since the function may end the thread with
    // Shell_exitThread and never return here.
    ThreadStart start = *static_cast<ThreadStart *>(argument);
    delete static_cast<ThreadStart *>(argument);
    return start.function(start.context);
}

} // namespace

ShellThread Shell_createThread(int (*function)(void *context), void *context) {
    auto *start = new ThreadStart{function, context};
    HANDLE thread = CreateThread(nullptr, 0, callThreadFunc, start, 0, nullptr);
    if (thread == nullptr) {
        // No thread took the block over, so it is still ours to free. The caller gets null.
        delete start;
    }
    return thread;
}

ShellThread Shell_getCurrentThread() {
    HANDLE process = GetCurrentProcess();
    HANDLE thread = nullptr;
    // GetCurrentThread gives a pseudo handle that means whichever thread uses it. The duplicate
    // names this thread everywhere and has to be closed; it is null if duplication fails.
    DuplicateHandle(process, GetCurrentThread(), process, &thread, 0, TRUE, DUPLICATE_SAME_ACCESS);
    return thread;
}

int Shell_joinThread(ShellThread thread) {
    DWORD exitCode = 0;
    if (WaitForSingleObject(thread, INFINITE) != WAIT_OBJECT_0 || !GetExitCodeThread(thread, &exitCode)) {
        // A thread that itself returned -1 looks the same to the caller as a failed wait.
        return -1;
    }
    return static_cast<int>(exitCode);
}

void Shell_detachThread(ShellThread thread) {
    CloseHandle(thread);
}

void Shell_exitThread(int exitCode) {
    ExitThread(exitCode);
}

ShellMutex Shell_createMutex() {
    // Created unowned. The owner may lock it again without blocking, but must unlock it once for
    // each lock.
    return CreateMutexA(nullptr, FALSE, nullptr);
}

void Shell_disposeMutex(ShellMutex mutex) {
    CloseHandle(mutex);
}

void Shell_lockMutex(ShellMutex mutex) {
    WaitForSingleObject(mutex, INFINITE);
}

// A mutex whose owner has ended is handed over as abandoned, but is ours all the same.
bool Shell_tryLockMutex(ShellMutex mutex) {
    DWORD result = WaitForSingleObject(mutex, 0);
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

void Shell_unlockMutex(ShellMutex mutex) {
    ReleaseMutex(mutex);
}

ShellSemaphore Shell_createSemaphore(unsigned initialValue) {
    // Windows refuses a starting count above the maximum, so a larger one is lowered to it.
    auto count = static_cast<LONG>(std::min(initialValue, SEMAPHORE_COUNT_MAX));
    return CreateSemaphoreA(nullptr, count, SEMAPHORE_COUNT_MAX, nullptr);
}

void Shell_disposeSemaphore(ShellSemaphore semaphore) {
    CloseHandle(semaphore);
}

void Shell_postSemaphore(ShellSemaphore semaphore) {
    ReleaseSemaphore(semaphore, 1, nullptr);
}

void Shell_waitSemaphore(ShellSemaphore semaphore) {
    WaitForSingleObject(semaphore, INFINITE);
}

bool Shell_tryWaitSemaphore(ShellSemaphore semaphore) {
    return WaitForSingleObject(semaphore, 0) == WAIT_OBJECT_0;
}
