#pragma once

// An optional lock around a module's process-wide state. It does nothing until hooks are installed.
struct LockHooks {
    void *mutex;
    void (*lockMutex)(void *mutex);
    void (*unlockMutex)(void *mutex);

    // Only the first installation counts.
    void install(void *(*createHook)(), void (*lockHook)(void *), void (*unlockHook)(void *)) {
        if (mutex == nullptr) {
            *this = {createHook(), lockHook, unlockHook};
        }
    }
};

// Holds the lock for a scope.
class HeldLock {
public:
    explicit HeldLock(const LockHooks &lock) : hooks(lock) {
        if (hooks.mutex != nullptr) {
            hooks.lockMutex(hooks.mutex);
        }
    }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;
    ~HeldLock() {
        if (hooks.mutex != nullptr) {
            hooks.unlockMutex(hooks.mutex);
        }
    }

private:
    LockHooks hooks;
};
