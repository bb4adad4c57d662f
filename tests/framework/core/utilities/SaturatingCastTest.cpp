/*
 * Converts floating-point values to integers: fractions are cut off, values out of range stop at
 * the nearest limit, and NaN gives 0.
 */
#include "framework/core/utilities/SaturatingCast.h"

#include <cstdint>
#include <gtest/gtest.h>

TEST(SaturatingCast, TruncatesWhatFitsAndClampsTheRest) {
    EXPECT_EQ(saturatingCast<int8_t>(-127.9), -127);
    EXPECT_EQ(saturatingCast<uint8_t>(-0.5f), 0);
    // This is the largest float below 2^31; the next one is 2^31 itself, already out of range.
    EXPECT_EQ(saturatingCast<int32_t>(2147483520.0f), 2147483520);
    EXPECT_EQ(saturatingCast<int32_t>(2147483648.0f), INT32_MAX);
    EXPECT_EQ(saturatingCast<int64_t>(-INFINITY), INT64_MIN);
    EXPECT_EQ(saturatingCast<uint64_t>(18446744073709551616.0), UINT64_MAX);
    EXPECT_EQ(saturatingCast<int>(NAN), 0);
}
