#pragma once

#include <gtest/gtest.h>
#include <string>

// What `action` writes to standard error, with the same line ends on every system.
template <typename Action>
std::string errorsOf(Action action) {
    testing::internal::CaptureStderr();
    action();
    std::string errors = testing::internal::GetCapturedStderr();
    std::erase(errors, '\r');
    return errors;
}
