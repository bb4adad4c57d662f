#pragma once

#include <bit>
#include <windows.h>

// A function of a library that was loaded at run time, or null.
template <typename Function>
Function entryPoint(HMODULE library, const char *name) {
    return std::bit_cast<Function>(GetProcAddress(library, name));
}
