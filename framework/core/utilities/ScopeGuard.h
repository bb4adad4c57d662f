#pragma once

// Runs an action when its scope ends: `ScopeGuard closer([&] { fclose(file); });`
// A longjmp must not pass over one.
template <typename Action>
class ScopeGuard {
public:
    explicit ScopeGuard(Action onExit) : action(onExit) {}
    ScopeGuard(const ScopeGuard &) = delete;
    ScopeGuard &operator=(const ScopeGuard &) = delete;
    ~ScopeGuard() { action(); }

private:
    Action action;
};
