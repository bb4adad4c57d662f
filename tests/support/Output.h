#pragma once

#include <gtest/gtest.h>
#include <string>

// The same line ends on every system.
inline std::string withPlainLineEnds(std::string text) {
    std::erase(text, '\r');
    return text;
}

// What `action` writes to standard error.
template <typename Action>
std::string errorsOf(Action action) {
    testing::internal::CaptureStderr();
    action();
    return withPlainLineEnds(testing::internal::GetCapturedStderr());
}

// What `action` writes to standard output.
template <typename Action>
std::string outputOf(Action action) {
    testing::internal::CaptureStdout();
    action();
    return withPlainLineEnds(testing::internal::GetCapturedStdout());
}
