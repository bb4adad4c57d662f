/*
 * Reads and writes whole files in binary mode, so that line ends stay as they are.
 */
#include "tests/support/Files.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

std::string contentsOf(const std::string &path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

void putFile(const std::string &path, std::string_view contents) {
    std::ofstream file(path, std::ios::binary);
    // Without the flush a failed write could go unseen until the destructor.
    ASSERT_TRUE(file << contents << std::flush) << path;
}
