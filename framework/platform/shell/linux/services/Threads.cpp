// These keep Windows' rules: any number of handles to a thread, each good for joining until it is released.

#include "framework/platform/shell/ShellThreads.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <pthread.h>

namespace {

// What remains of a thread for those who join it. The thread and its handles share ownership, so
// it outlives whichever goes first. The mutex guards both reached and exitCode.
struct ThreadEnd {
    std::mutex mutex;
    std::condition_variable changed;
    bool reached = false;
    int exitCode = 0;
};

using ThreadHandle = std::shared_ptr<ThreadEnd>;

// Announces the thread's end, however it comes about.
struct ThisThread {
    ThreadHandle end = std::make_shared<ThreadEnd>();
    int exitCode = 0;

    ~ThisThread() {
        std::scoped_lock lock(end->mutex);
        end->reached = true;
        end->exitCode = exitCode;
        end->changed.notify_all();
    }
};

// Its destructor runs as the thread ends, whether by return or through pthread_exit, and wakes the
// joiners. A thread not started by Shell_createThread gets a ThreadEnd of its own on first use.
thread_local ThisThread thisThread;

// Allocated by the creator and freed by the new thread, or by the creator if no thread starts.
struct ThreadStart {
    int (*function)(void *context);
    void *context;
    ThreadHandle end;
};

void *callThreadFunc(void *argument) {
    auto *start = static_cast<ThreadStart *>(argument);
    auto *function = start->function;
    void *context = start->context;
    thisThread.end = start->end;
    // Freed before the function runs, because Shell_exitThread would not come back here to do it.
    delete start;
    thisThread.exitCode = function(context);
    return nullptr;
}

struct Semaphore {
    unsigned count;
    std::mutex mutex;
    std::condition_variable posted;
};

} // namespace

ShellThread Shell_createThread(int (*function)(void *context), void *context) {
    auto end = std::make_shared<ThreadEnd>();
    auto *start = new ThreadStart{function, context, end};
    pthread_t thread;
    if (pthread_create(&thread, nullptr, callThreadFunc, start) != 0) {
        delete start;
        return nullptr;
    }
    // Joining waits on the ThreadEnd instead of pthread_join, which would allow a single join per
    // thread. The system can thus reclaim the thread by itself.
    pthread_detach(thread);
    return new ThreadHandle(end);
}

// Each call allocates a new handle, which the caller releases with Shell_detachThread.
ShellThread Shell_getCurrentThread() {
    return new ThreadHandle(thisThread.end);
}

int Shell_joinThread(ShellThread thread) {
    if (thread == nullptr) {
        return -1;
    }
    // The copy keeps the ThreadEnd alive if the handle is released during the wait. Joining does
    // not release the handle, and joining a finished thread returns its code at once.
    ThreadHandle end = *static_cast<ThreadHandle *>(thread);
    std::unique_lock lock(end->mutex);
    end->changed.wait(lock, [&] { return end->reached; });
    return end->exitCode;
}

// Releases this one handle; the thread runs on, and other handles stay good.
void Shell_detachThread(ShellThread thread) {
    delete static_cast<ThreadHandle *>(thread);
}

void Shell_exitThread(int exitCode) {
    // The code must be set first, since pthread_exit runs the destructor that publishes it.
    thisThread.exitCode = exitCode;
    pthread_exit(nullptr);
}

// Recursive, so the owning thread may lock it again, and must unlock it as many times.
ShellMutex Shell_createMutex() {
    return new std::recursive_mutex;
}

void Shell_disposeMutex(ShellMutex mutex) {
    delete static_cast<std::recursive_mutex *>(mutex);
}

void Shell_lockMutex(ShellMutex mutex) {
    static_cast<std::recursive_mutex *>(mutex)->lock();
}

bool Shell_tryLockMutex(ShellMutex mutex) {
    return static_cast<std::recursive_mutex *>(mutex)->try_lock();
}

void Shell_unlockMutex(ShellMutex mutex) {
    static_cast<std::recursive_mutex *>(mutex)->unlock();
}

ShellSemaphore Shell_createSemaphore(unsigned initialValue) {
    return new Semaphore{std::min(initialValue, SEMAPHORE_COUNT_MAX)};
}

void Shell_disposeSemaphore(ShellSemaphore semaphore) {
    delete static_cast<Semaphore *>(semaphore);
}

void Shell_postSemaphore(ShellSemaphore semaphore) {
    auto *self = static_cast<Semaphore *>(semaphore);
    std::scoped_lock lock(self->mutex);
    self->count = std::min(self->count + 1, SEMAPHORE_COUNT_MAX);
    self->posted.notify_one();
}

void Shell_waitSemaphore(ShellSemaphore semaphore) {
    auto *self = static_cast<Semaphore *>(semaphore);
    std::unique_lock lock(self->mutex);
    // The count is checked again after every wake-up, as another thread may have taken it first or
    // the wake-up may be spurious.
    self->posted.wait(lock, [self] { return self->count > 0; });
    self->count--;
}

// May wait briefly for the mutex, but not for a post.
bool Shell_tryWaitSemaphore(ShellSemaphore semaphore) {
    auto *self = static_cast<Semaphore *>(semaphore);
    std::scoped_lock lock(self->mutex);
    if (self->count == 0) {
        return false;
    }
    self->count--;
    return true;
}
