#pragma once

#include <string>
#include <string_view>

// The bytes of a file; empty when it cannot be read.
std::string contentsOf(const std::string &path);

// Makes or replaces a file, and fails the running test when it cannot.
void putFile(const std::string &path, std::string_view contents);
