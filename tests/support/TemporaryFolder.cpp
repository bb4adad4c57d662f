/*
 * Makes a randomly named folder in the system's temporary directory, and lists folders.
 */
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <random>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    // A taken name makes create_directory return false, and another is tried; other errors throw.
    do {
        folder = fs::temp_directory_path() / ("drenchfall-" + std::to_string(random()));
    } while (!fs::create_directory(folder));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::vector<std::string> namesIn(const std::string &folder) {
    std::vector<std::string> found;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
        found.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order.
    std::ranges::sort(found);
    return found;
}
