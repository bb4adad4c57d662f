#pragma once

#include <cmath>
#include <vector>

constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<float>; // full scale is 1
using Audio = std::vector<Samples>; // one channel, or left and right, of equal length

inline size_t framesIn(double seconds) {
    return std::lround(seconds * SAMPLE_RATE);
}

inline double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}
