#pragma once

#include <cmath>
#include <concepts>
#include <limits>

// Truncates towards zero like a plain cast, but is defined for every value: one that does not fit gives the nearest
// limit, and NaN gives 0.
template <std::integral Integer, std::floating_point Float>
Integer saturatingCast(Float value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<Float>(Limits::min())) {
        return Limits::min();
    }
    if (value >= static_cast<Float>(Limits::max())) {
        return Limits::max();
    }
    return static_cast<Integer>(value);
}
