#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

constexpr uintmax_t SIZE_LIMIT = 5'000'000; // bytes: the game is downloaded whole, Resources/ and all

TEST(ShippedResources, FitTheSizeLimit) {
    uintmax_t total = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator("Resources")) {
        if (entry.is_regular_file()) {
            total += entry.file_size();
        }
    }
    EXPECT_GT(total, 0U);
    EXPECT_LE(total, SIZE_LIMIT);
}

} // namespace
