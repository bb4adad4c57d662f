#pragma once

// Threads, mutexes and semaphores. These may be called on any thread and need no window.

using ShellThread = void *;
using ShellMutex = void *;
using ShellSemaphore = void *;

// Null on failure. The function's result becomes the thread's exit code.
ShellThread Shell_createThread(int (*function)(void *context), void *context);
// A new handle, which the caller owns.
ShellThread Shell_getCurrentThread();
// Waits for the exit code, or gives -1 when waiting fails. The handle stays open.
int Shell_joinThread(ShellThread thread);
// Releases the handle; the thread runs on.
void Shell_detachThread(ShellThread thread);
[[noreturn]] void Shell_exitThread(int exitCode);

// The thread that owns a mutex may lock it again, and must then unlock it as many times.
ShellMutex Shell_createMutex();
void Shell_disposeMutex(ShellMutex mutex);
void Shell_lockMutex(ShellMutex mutex);
bool Shell_tryLockMutex(ShellMutex mutex);
void Shell_unlockMutex(ShellMutex mutex);

// A count neither starts nor rises above this.
constexpr unsigned SEMAPHORE_COUNT_MAX = 32767;

ShellSemaphore Shell_createSemaphore(unsigned initialValue);
void Shell_disposeSemaphore(ShellSemaphore semaphore);
void Shell_postSemaphore(ShellSemaphore semaphore);
void Shell_waitSemaphore(ShellSemaphore semaphore);
bool Shell_tryWaitSemaphore(ShellSemaphore semaphore);
