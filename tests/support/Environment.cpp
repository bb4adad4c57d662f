/*
 * Sets one environment variable for the length of a scope, then puts back what the constructor
 * found, or removes the variable if it was unset.
 */
#include "tests/support/Environment.h"

#include <cstdlib>

namespace {

void setVariable(const char *name, const char *value) {
#ifdef _WIN32
    // An empty value removes the variable here.
    _putenv_s(name, value != nullptr ? value : "");
#else
    value != nullptr ? setenv(name, value, 1) : unsetenv(name);
#endif
}

} // namespace

ScopedVariable::ScopedVariable(const char *variableName, const char *value) : name(variableName) {
    if (const char *current = getenv(name)) {
        previous = current;
    }
    setVariable(name, value);
}

ScopedVariable::~ScopedVariable() {
    setVariable(name, previous ? previous->c_str() : nullptr);
}
