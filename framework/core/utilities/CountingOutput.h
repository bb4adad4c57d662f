#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Counts every unit that it is given and stores those that fit. A conversion that runs once without a buffer so
// measures the buffer for its second run.
template <typename Unit>
struct CountingOutput {
    Unit *buffer = nullptr;
    size_t size = SIZE_MAX; // of the buffer, in units; the default trusts the caller to have measured
    size_t length = 0;

    // These two keep the low bits of what they are given.
    void store(size_t index, std::integral auto unit) const {
        if (buffer != nullptr && index < size) {
            buffer[index] = static_cast<Unit>(unit);
        }
    }
    void put(std::integral auto unit) { store(length++, unit); }

    void put(std::string_view text) {
        for (char unit : text) {
            put(unit);
        }
    }

    // A zero after the units, where there is room. It is not counted.
    void terminate() const { store(length, 0); }
};
