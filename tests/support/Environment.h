#pragma once

#include <optional>
#include <string>

// Sets an environment variable, or with null removes it, until the object goes.
class ScopedVariable {
public:
    ScopedVariable(const char *variableName, const char *value);
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;
    ~ScopedVariable();

private:
    const char *name;
    std::optional<std::string> previous;
};
